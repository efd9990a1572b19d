#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/Picture.h"
#include "scenes/Palette.h"

namespace platform {
class Button;
class Camera;
class Image;
class Label;
class MeshRenderer;
class Scene;
class SceneObject;
class Slider;
} // namespace platform

/// Small builders shared by the scenes: 3D props, the camera and sun, and interface pieces.
namespace scenes {

/// A colour from 0xRRGGBB, fully opaque.
glm::vec4 Rgb(unsigned hex, float alpha = 1.0f);

/// `mesh` made shareable, for objects that draw the same shape.
std::shared_ptr<const platform::Mesh> Share(platform::Mesh mesh);

/// An object drawing `mesh` in `colour` at `position` (local to `parent` when given).
platform::MeshRenderer& AddMesh(platform::Scene& scene, const std::string& name, platform::SceneObject* parent,
    std::shared_ptr<const platform::Mesh> mesh, glm::vec4 colour, glm::vec3 position,
    glm::vec3 eulerDegrees = glm::vec3(0.0f));

/// A camera on `object` at `position` looking at `target`.
platform::Camera& AddCamera(platform::SceneObject& object, glm::vec3 position, glm::vec3 target, float fieldOfView);

/// The sun: a soft directional light from the upper left with a cool fill.
void AddSun(platform::Scene& scene, glm::vec3 eulerDegrees = glm::vec3(52.0f, 35.0f, 0.0f));

/// A wide lawn with a few trees and rocks round the middle, leaving a clearing of `clearing` radius; with a
/// `streetLength`, the clearing runs that far along +x, `clearing` wide on either side of the street.
platform::SceneObject& AddLandscape(
    platform::Scene& scene, glm::vec4 groundColour, float clearing, float streetLength = 0.0f);

/// The root of a scene's interface.
platform::SceneObject& AddCanvas(platform::Scene& scene);

/// A rectangle anchored at `anchor` of its parent, `size` reference pixels, drawn in `colour`.
platform::Image& AddPanel(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, glm::vec4 colour, float cornerRadius = 0.0f);

/// The weight of a label's font.
enum class Weight { Regular, Bold };

/// A text anchored at `anchor` of its parent.
platform::Label& AddLabel(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, const std::string& text, float fontSize, glm::vec4 colour,
    Weight weight = Weight::Regular);

/// The smallest text size, in reference pixels: at the smallest window a capital letter of it stands 12 window pixels.
constexpr float ReadableFontSize = 46.0f;

/// Makes `label` a counter that fits its width at any amount: the text shrinks down to ReadableFontSize, and an
/// amount still too wide is shown cut to K, M or B ("68.7M").
void FitCount(platform::Label& label);

/// The short form of an amount shown in full ("68,704,239" gives "68.7M"); a text that is not an amount as it is.
std::string ShortCount(const std::string& text);

/// A rounded button with a caption; its object has the given name, for scripts and tests.
platform::Button& AddButton(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, const std::string& caption, glm::vec4 colour);

/// A rounded progress bar at `offset` from the top left of `parent`: a track in `trackColour` and a fill in
/// `fillColour` whose right edge follows the value, from 0 to 1 until the caller sets a range.
platform::Slider& AddBar(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 offset, glm::vec2 size, glm::vec4 trackColour, glm::vec4 fillColour);

/// Gives `object` (an interface object placed where it rests) an Animator state "Shake": a quick shake from
/// side to side that ends where it started. It plays only when asked to.
void AddShake(platform::SceneObject& object);

/// A picture (a pictogram or a bitmap) anchored at `anchor` of its parent, tinted with `colour`.
platform::Image& AddPicture(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, platform::Picture picture, glm::vec4 colour);

} // namespace scenes
