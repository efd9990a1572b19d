#pragma once

#include "game/building/StreetData.h"

class StreetController;

namespace platform {
class Scene;
}

namespace scenes {

struct SceneCore;

/// The length of the street in world units, from the middle of its first plot to the middle of its last.
float StreetLength(const StreetData& street);

/// Builds the street of `street` along x from the origin: a plot for each house with the house on it (see
/// AddHouse), the road in front, the confetti, and the StreetController that knows them all, handed to the
/// scene's game controller. The camera, the building panel and the card are wired in by the caller.
StreetController& AddStreet(platform::Scene& scene, SceneCore& core, const StreetData& street);

/// The card of a finished house, "HouseCompleteMenu": it names the next house, whose `NextHouseButton` starts
/// it; after the last house its "HouseCompleteMenuClose" only closes it. Add it above the panels.
void AddHouseCompleteMenu(platform::Scene& scene, SceneCore& core, StreetController& street);

} // namespace scenes
