#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/building/HouseData.h"
#include "platform/render/Picture.h"

class GameController;
class HouseController;

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

namespace scenes {

/// What AddHouse made: the house built group by group and its finished form.
struct BuiltHouse {
    platform::SceneObject* house;      ///< child 0 the detailed groups, child 1 their simplified forms
    HouseController* controller;       ///< on `house`, with the group table
    platform::SceneObject* finished;   ///< the whole house as one mesh, inactive
};

/// Builds the house of `data` named `name` on the plot whose middle is `plotCentre`: the house node (child 0
/// the detailed groups, child 1 their simplified forms, all hidden until the start-up shows what is built)
/// with its HouseController, whose table entry e shows `pictures[e]`, and beside it the whole house merged
/// into one mesh, inactive, for when it is finished.
BuiltHouse AddHouse(platform::Scene& scene, const std::string& name, const HouseData& data, glm::vec3 plotCentre,
    const std::vector<platform::Picture>& pictures);

/// Builds the whole house of `data` as one mesh on the plot whose middle is `plotCentre`, inactive: the
/// finished form AddHouse makes beside the house, alone.
platform::SceneObject& AddFinishedHouse(
    platform::Scene& scene, const std::string& name, const HouseData& data, glm::vec3 plotCentre);

/// The camera's height that shows the whole of house `data`: its group table's entry after the last group.
float WholeHouseHeight(const HouseData& data);

/// Lets go of the meshes AddHouse made for every house but those in `kept`: the houses no longer near the
/// camera. A house added again later has them made again.
void LetGoHouseMeshesBut(const std::vector<HouseData>& kept);

/// Gives `game` the drop-in and grow-in templates that every built object is animated by.
void AddSpawnTemplates(GameController& game);

} // namespace scenes
