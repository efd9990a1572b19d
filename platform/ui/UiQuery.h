#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

class Engine;
class Scene;
class SceneObject;

/// The first object named `name` that is not destroyed, active or not, or null.
SceneObject* FindControl(Scene& scene, std::string_view name);
/// Every object that is not destroyed and has a Button or another PointerHandler component, in creation order.
std::vector<SceneObject*> NamedControls(Scene& scene);
/// Whether a finger put down at the control's centre now would reach it: the topmost raycast target there is the
/// control or lies inside it. False under a blocker or a menu, and when the control or its scene's canvas is not
/// active.
bool WouldTakeATap(const SceneObject& control);
/// The control named `name` when a finger could press it now: shown, on top where it would be touched (as
/// WouldTakeATap), and, when it is a button, one that takes presses; null otherwise.
SceneObject* ReachableControl(Scene& scene, std::string_view name);
/// The window pixel at the centre of the object's rect; the object must have a RectNode.
glm::vec2 WindowPointOf(const SceneObject& control);

// The helpers below queue real pointer events for the next frame, at the control's centre, so a control
// hidden under a blocker loses the tap exactly as it would to a finger. `pointerId` 0 is the mouse.

/// Queues a down and an up at the control's centre.
void QueueTap(Engine& engine, const SceneObject& control, int pointerId = 0);
/// Queues a down at the control's centre.
void QueuePress(Engine& engine, const SceneObject& control, int pointerId = 0);
/// Queues an up at the control's centre.
void QueueRelease(Engine& engine, const SceneObject& control, int pointerId = 0);
/// Queues a down at the control's centre, `steps` moves along a straight line to the centre plus
/// (dx, dy) reference pixels, and an up there.
void QueueDrag(
    Engine& engine, const SceneObject& control, glm::vec2 deltaReferencePx, int pointerId = 0, int steps = 4);

} // namespace platform
