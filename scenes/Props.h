#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/Picture.h"

namespace platform {
class Button;
class Camera;
class Image;
class Label;
class MeshRenderer;
class Scene;
class SceneObject;
} // namespace platform

/// Small builders shared by the scenes: 3D props, the camera and sun, and interface pieces.
namespace scenes {

/// A colour from 0xRRGGBB, fully opaque.
glm::vec4 Rgb(unsigned hex, float alpha = 1.0f);

/// An object drawing `mesh` in `colour` at `position` (local to `parent` when given).
platform::MeshRenderer& AddMesh(platform::Scene& scene, const std::string& name, platform::SceneObject* parent,
    std::shared_ptr<const platform::Mesh> mesh, glm::vec4 colour, glm::vec3 position,
    glm::vec3 eulerDegrees = glm::vec3(0.0f));

/// A camera on `object` at `position` looking at `target`.
platform::Camera& AddCamera(platform::SceneObject& object, glm::vec3 position, glm::vec3 target, float fieldOfView);

/// The sun: a soft directional light from the upper left with a cool fill.
void AddSun(platform::Scene& scene, glm::vec3 eulerDegrees = glm::vec3(52.0f, 35.0f, 0.0f));

/// A wide lawn with a few trees and rocks around the middle, leaving a clearing of `clearing` radius.
void AddLandscape(platform::Scene& scene, glm::vec4 groundColour, float clearing);

/// The root of a scene's interface.
platform::SceneObject& AddCanvas(platform::Scene& scene);

/// A rectangle anchored at `anchor` of its parent, `size` reference pixels, drawn in `colour`.
platform::Image& AddPanel(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, glm::vec4 colour, float cornerRadius = 0.0f);

/// A text anchored at `anchor` of its parent.
platform::Label& AddLabel(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, const std::string& text, float fontSize, glm::vec4 colour,
    bool bold = false);

/// A rounded button with a caption; its object has the given name, for scripts and tests.
platform::Button& AddButton(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, const std::string& caption, glm::vec4 colour);

/// A picture (a pictogram or a bitmap) anchored at `anchor` of its parent, tinted with `colour`.
platform::Image& AddPicture(platform::Scene& scene, const std::string& name, platform::SceneObject& parent,
    glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, platform::Picture picture, glm::vec4 colour);

} // namespace scenes
