#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Picture.h"

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

class BuildingMode;
class UIController;

namespace scenes {

/// How a painted button face sits: raised, or pushed down under a finger.
enum class FaceLook { Raised, Pressed };

/// A button face of `size` reference pixels in `colour` (0xRRGGBB): a rounded top with a soft gloss on a
/// darker lip, outlined. Pressed, the top sits down on the lip and loses its gloss. One picture for each set
/// of arguments, kept for the process and painted when first drawn.
platform::Picture ButtonFace(glm::ivec2 size, float cornerRadius, unsigned colour, FaceLook look);

/// The pixels of that button face, painted now (for pictures painted over a button face).
std::vector<std::uint8_t> PaintButtonFace(glm::ivec2 size, float cornerRadius, unsigned colour, FaceLook look);

/// Builds the building panel at the bottom of `canvas`, above the bottom bar: the group's name and count,
/// its progress bar, the picture slots of the group and the three after it, and the hold-to-build button
/// "BuildButton" with its price. Everything but the panel root lies under `Info`. The panel's hub is `ui`,
/// and the hub's `buildingMode` is set to it. The scene owns what is made.
BuildingMode& AddBuildingPanel(platform::Scene& scene, platform::SceneObject& canvas, UIController& ui);

} // namespace scenes
