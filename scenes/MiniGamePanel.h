#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Picture.h"

namespace platform {
class Button;
class Camera;
class Scene;
} // namespace platform

class UITreasureHuntMode;

namespace scenes {

struct SceneCore;

/// The interface of a mini-game: its aim buttons and the caption over them, and the prize menu.
struct MiniGamePanel {
    UITreasureHuntMode* mode = nullptr;
    std::vector<platform::Button*> aims; ///< "Aim0", "Aim1", ...: each passes its own index to TapAim
};

/// Where the world points show through `camera` on the 1080 x 1920 canvas, in reference pixels from its
/// centre: the places for the aim buttons over the targets.
std::vector<glm::vec2> AimCentres(const platform::Camera& camera, const std::vector<glm::vec3>& worldPoints);

/// Builds the panel on the scene's canvas and wires it to the hub: one aim button per entry of
/// `aimCentres` (reference pixels from the canvas's centre, where the target shows on screen) with
/// `aimIcon` on it, the caption `choose`, and the prize menu "PrizeMenu" with the coins won and, for an
/// attack, the share destroyed. The choice starts hidden.
MiniGamePanel AddMiniGamePanel(platform::Scene& scene, SceneCore& core, const std::vector<glm::vec2>& aimCentres,
    const std::string& choose, platform::Pictogram aimIcon, const std::string& prizeTitle);

} // namespace scenes
