/*
 * Finds interface objects by name, tells whether a press would reach them, and queues pointer
 * events aimed at them. WindowPointOf links the two halves: the reachability test and the queued
 * events use the same window point, worked out from the current layout. Queued events go through
 * the engine's pointer queue rather than calling a handler directly.
 */
#include "platform/ui/UiQuery.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectNode.h"

namespace platform {

namespace {

void Queue(Engine& engine, PointerEvent::Kind kind, int pointerId, glm::vec2 windowPx)
{
    engine.QueuePointerEvent(PointerEvent{kind, pointerId, windowPx});
}

} // namespace

SceneObject* FindControl(Scene& scene, std::string_view name)
{
    return scene.Find(name);
}

std::vector<SceneObject*> NamedControls(Scene& scene)
{
    std::vector<SceneObject*> controls;
    for (SceneObject* object : scene.Objects()) {
        if (object->IsDestroyed())
            continue;
        // PointerHandler is a mix-in and not a Component, hence the cast on each component.
        // Stopping at the first match lists an object with several handlers once.
        for (const auto& component : object->Components())
            if (dynamic_cast<PointerHandler*>(component.get())) {
                controls.push_back(object);
                break;
            }
    }
    return controls;
}

bool WouldTakeATap(const SceneObject& control)
{
    if (!control.ActiveInHierarchy())
        return false;
    // With no pointer router, or one that is not a Canvas, the cast yields null and nothing counts
    // as reachable.
    const auto* canvas = dynamic_cast<const Canvas*>(control.GetScene().GetPointerRouter());
    if (!canvas)
        return false;
    const Graphic* hit = canvas->RaycastTarget(canvas->WindowToCanvas(WindowPointOf(control)));
    // Climbing from the graphic that was hit lets a label or picture nested inside the control
    // count as the control itself.
    for (const Node* node = hit ? &hit->GetNode() : nullptr; node; node = node->Parent())
        if (&node->Object() == &control)
            return true;
    return false;
}

SceneObject* ReachableControl(Scene& scene, std::string_view name)
{
    SceneObject* control = FindControl(scene, name);
    if (!control || !WouldTakeATap(*control))
        return nullptr;
    // The raycast test does not look at whether a button is interactable, so that is checked
    // separately; controls without a Button skip it.
    if (auto* button = control->GetComponent<Button>(); button && !button->Interactable())
        return nullptr;
    return control;
}

glm::vec2 WindowPointOf(const SceneObject& control)
{
    const Rect rect = RequireRectNode(control, "WindowPointOf").CanvasRect();
    // The rect is in reference pixels and events are in window pixels: at a scale of 0.5, a centre
    // of (540, 960) becomes (270, 480).
    return rect.Center() * Canvas::ScaleFor(control.GetScene().GetEngine().ScreenSize());
}

void QueueTap(Engine& engine, const SceneObject& control, int pointerId)
{
    QueuePress(engine, control, pointerId);
    QueueRelease(engine, control, pointerId);
}

void QueuePress(Engine& engine, const SceneObject& control, int pointerId)
{
    Queue(engine, PointerEvent::Kind::Down, pointerId, WindowPointOf(control));
}

void QueueRelease(Engine& engine, const SceneObject& control, int pointerId)
{
    Queue(engine, PointerEvent::Kind::Up, pointerId, WindowPointOf(control));
}

void QueueDrag(Engine& engine, const SceneObject& control, glm::vec2 deltaReferencePx, int pointerId, int steps)
{
    // The start is taken once, so the whole drag follows the layout as it was at the call.
    const glm::vec2 start = WindowPointOf(control);
    const glm::vec2 delta = deltaReferencePx * Canvas::ScaleFor(engine.ScreenSize());
    Queue(engine, PointerEvent::Kind::Down, pointerId, start);
    // At least one move is queued, even for zero or negative steps. With 4 steps and a delta of
    // 100 window pixels, the moves land at 25, 50, 75 and 100, the last one where the pointer goes
    // up.
    const int count = steps < 1 ? 1 : steps;
    for (int i = 1; i <= count; ++i)
        Queue(engine, PointerEvent::Kind::Move, pointerId, start + delta * (static_cast<float>(i) / count));
    Queue(engine, PointerEvent::Kind::Up, pointerId, start + delta);
}

} // namespace platform
