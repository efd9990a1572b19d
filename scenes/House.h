#pragma once

#include "game/building/HouseData.h"

class GameController;

namespace platform {
class Scene;
}

namespace scenes {

/// Builds the house of `data` on the plot: the House node (child 0 the detailed groups, child 1 their
/// simplified forms, all hidden until the start-up shows what is built), its HouseController with the
/// group table and pictures, and the drop-in and grow-in templates, and hands them to `game`.
void AddHouse(platform::Scene& scene, GameController& game, const HouseData& data);

} // namespace scenes
