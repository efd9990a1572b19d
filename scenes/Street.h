#pragma once

#include <glm/vec4.hpp>

#include "game/building/StreetData.h"

class StreetController;

namespace platform {
class Scene;
}

namespace scenes {

struct SceneCore;

/// Adds the street that begins with the hand-made houses of `street` (which must outlive the scene) and goes
/// on without end: the StreetController, handed to the scene's game controller, which builds the kept
/// stretch of plots along x at the scene's start (their houses, see AddHouse, the road in front and the land
/// of `landColour` round them), and the confetti. The camera, the building panel and the card are wired in
/// by the caller.
StreetController& AddStreet(
    platform::Scene& scene, SceneCore& core, const StreetData& street, glm::vec4 landColour);

/// The card of a finished house, "HouseCompleteMenu": it names the next house, whose `NextHouseButton` starts
/// it. Add it above the panels.
void AddHouseCompleteMenu(platform::Scene& scene, SceneCore& core, StreetController& street);

} // namespace scenes
