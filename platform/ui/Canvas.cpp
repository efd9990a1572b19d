#include "platform/ui/Canvas.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectNode.h"

namespace platform {

namespace {

void CollectDrawn(SceneObject& object, std::vector<SceneObject*>& out)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyed())
        return;
    out.push_back(&object);
    const Node& node = object.GetNode();
    for (int i = 0; i < node.ChildCount(); ++i)
        CollectDrawn(node.Child(i).Object(), out);
}

} // namespace

Canvas::~Canvas() = default;

float Canvas::ScaleFor(glm::ivec2 screenSize)
{
    // A minimised window reports an empty drawable; keep the scale positive so nothing divides by zero.
    const float width = static_cast<float>(std::max(screenSize.x, 1));
    const float height = static_cast<float>(std::max(screenSize.y, 1));
    return std::min(width / ReferenceWidth, height / ReferenceHeight);
}

Rect Canvas::RootRectFor(glm::ivec2 screenSize)
{
    const float scale = ScaleFor(screenSize);
    return Rect{0.0f, 0.0f, static_cast<float>(std::max(screenSize.x, 1)) / scale,
        static_cast<float>(std::max(screenSize.y, 1)) / scale};
}

Rect Canvas::InsetAreaFor(glm::ivec2 screenSize, ScreenInsets insets)
{
    const float scale = ScaleFor(screenSize);
    const Rect root = RootRectFor(screenSize);
    const float left = insets.left / scale;
    const float top = insets.top / scale;
    // Insets wider than the window leave an empty area at their meeting, never a negative one.
    return Rect{left, top, std::max(root.width - left - insets.right / scale, 0.0f),
        std::max(root.height - top - insets.bottom / scale, 0.0f)};
}

float Canvas::Scale() const
{
    return ScaleFor(GetEngine().ScreenSize());
}

Rect Canvas::RootRect() const
{
    return RootRectFor(GetEngine().ScreenSize());
}

Rect Canvas::SafeArea() const
{
    const Rect root = RootRect();
    return Rect{
        (root.width - ReferenceWidth) * 0.5f, (root.height - ReferenceHeight) * 0.5f, ReferenceWidth, ReferenceHeight};
}

Rect Canvas::InsetArea() const
{
    return InsetAreaFor(GetEngine().ScreenSize(), GetEngine().GetScreenInsets());
}

glm::vec2 Canvas::WindowToCanvas(glm::vec2 windowPx) const
{
    return windowPx / Scale();
}

glm::vec2 Canvas::CanvasToWindow(glm::vec2 canvasPoint) const
{
    return canvasPoint * Scale();
}

std::vector<SceneObject*> Canvas::DrawOrder() const
{
    std::vector<SceneObject*> order;
    CollectDrawn(Object(), order);
    return order;
}

Graphic* Canvas::RaycastTarget(glm::vec2 canvasPoint) const
{
    const std::vector<SceneObject*> order = DrawOrder();
    for (auto object = order.rbegin(); object != order.rend(); ++object) {
        const auto& components = (*object)->Components();
        // Within one object the later component draws on top.
        for (auto component = components.rbegin(); component != components.rend(); ++component) {
            auto* graphic = dynamic_cast<Graphic*>(component->get());
            if (graphic && graphic->RaycastTarget && graphic->Enabled() && graphic->Layout().Contains(canvasPoint))
                return graphic;
        }
    }
    return nullptr;
}

Canvas::HandlerHit Canvas::HandlerAt(glm::vec2 canvasPoint) const
{
    Graphic* target = RaycastTarget(canvasPoint);
    if (!target)
        return {};
    // The press belongs to the nearest handler at or above the target, within this canvas.
    for (const Node* node = &target->GetNode(); node; node = node->Parent()) {
        for (const auto& component : node->Object().Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && component->IsActiveAndEnabled())
                return {component.get(), handler};
        }
        if (&node->Object() == &Object())
            break;
    }
    return {};
}

bool Canvas::IsLive(const Press& press)
{
    return !press.alive.expired() && press.component->IsActiveAndEnabled() && !press.component->Object().IsDestroyed();
}

PointerData Canvas::DataFor(int pointerId, const Press& press, glm::vec2 position) const
{
    PointerData data;
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = press.pressPosition;
    data.delta = position - press.lastPosition;
    data.overPressTarget = HandlerAt(position).handler == press.handler;
    return data;
}

void Canvas::Route(Scene& scene, const std::vector<PointerEvent>& events)
{
    (void)scene;
    for (const PointerEvent& event : events) {
        // A click may hide the interface itself; the rest of the frame's events then reach nothing.
        if (!IsActiveAndEnabled() || Object().IsDestroyed())
            return;
        // The handlers below read the pointer position as of their own event.
        m_pointer.Apply(event);
        const glm::vec2 position = WindowToCanvas(event.position);
        switch (event.kind) {
        case PointerEvent::Kind::Down:
            Down(event.pointerId, position);
            break;
        case PointerEvent::Kind::Move:
            Move(event.pointerId, position);
            break;
        case PointerEvent::Kind::Up:
            Up(event.pointerId, position);
            break;
        }
    }
}

void Canvas::Down(int pointerId, glm::vec2 position)
{
    // One press per pointer: a down without its up (a lost window, a dropped event) ends the old press first.
    if (m_presses.contains(pointerId))
        Up(pointerId, position);
    const HandlerHit hit = HandlerAt(position);
    if (!hit.handler)
        return;
    Press press{hit.component, hit.handler, hit.handler->LifeToken(), position, position};
    m_presses[pointerId] = press;
    PointerData data = DataFor(pointerId, press, position);
    data.overPressTarget = true;
    hit.handler->OnPointerDown(data);
}

void Canvas::Move(int pointerId, glm::vec2 position)
{
    auto found = m_presses.find(pointerId);
    if (found == m_presses.end())
        return;
    if (!IsLive(found->second)) {
        m_presses.erase(found);
        return;
    }
    const PointerData data = DataFor(pointerId, found->second, position);
    found->second.lastPosition = position;
    PointerHandler* handler = found->second.handler;
    handler->OnDrag(data);
}

void Canvas::Up(int pointerId, glm::vec2 position)
{
    auto found = m_presses.find(pointerId);
    if (found == m_presses.end())
        return;
    const Press press = found->second;
    // The press ends before the handler runs, so a handler that presses again or hides the canvas is safe.
    m_presses.erase(found);
    if (!IsLive(press))
        return;
    press.handler->OnPointerUp(DataFor(pointerId, press, position));
}

void Canvas::OnEnable()
{
    m_registeredIn = &GetScene();
    m_registeredIn->SetPointerRouter(this);
}

void Canvas::OnDisable()
{
    // The ups of pointers held now will not come here.
    m_pointer.ReleaseAll();
    CancelPresses();
    Unregister();
}

void Canvas::CancelPresses()
{
    // Every held press ends as if released away from its control, so no button is left looking pressed.
    std::map<int, Press> presses = std::exchange(m_presses, {});
    for (const auto& [pointerId, press] : presses) {
        if (!IsLive(press))
            continue;
        PointerData data;
        data.pointerId = pointerId;
        data.position = press.lastPosition;
        data.pressPosition = press.pressPosition;
        press.handler->OnPointerUp(data);
    }
}

void Canvas::Update()
{
    // A control that was hidden or removed while held loses its press for good, even if it comes back.
    std::erase_if(m_presses, [](const auto& entry) { return !IsLive(entry.second); });
}

void Canvas::OnDestroy()
{
    Unregister();
}

void Canvas::Unregister()
{
    if (!m_registeredIn)
        return;
    // Another canvas enabled later owns the router now; leave it.
    if (m_registeredIn->GetPointerRouter() == this)
        m_registeredIn->SetPointerRouter(nullptr);
    m_registeredIn = nullptr;
}

} // namespace platform
