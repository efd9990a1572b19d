/*
 * Turns anchors, pivot, size and the node's local position and scale into a rect on the canvas.
 * Each layout query starts at ParentFrame, which recurses through the RectNode ancestors up to the
 * canvas root, and LayoutFrameIn then places this rect in the frame it gets back. Frames are
 * computed afresh on each call; only the pointer to the parent RectNode is cached. Placement runs
 * the same mapping backwards and writes the result into the node's local position.
 */
#include "platform/ui/RectNode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/common.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {

// The nearest ancestor that has a RectNode; objects without one in between only group.
const RectNode* ParentRectNode(const SceneObject& object)
{
    // The walk starts at the parent, so an object's own RectNode is not taken as its parent.
    for (const Node* node = object.GetNode().Parent(); node; node = node->Parent())
        if (const auto* rect = node->Object().GetComponent<RectNode>())
            return rect;
    return nullptr;
}

// One axis of `frame` moved in, in its own unscaled space, off the canvas span [clearMin, clearMax); only the sides
// whose inset is there (`fromMin`, `fromMax`, canvas sides) move, so a window without insets lays out as before.
void ClearAxis(float& origin, float scale, float& size, float clearMin, float clearMax, bool fromMin, bool fromMax)
{
    float low = 0.0f;
    float high = size;
    // A mirrored rect meets the canvas's low side with its own high one.
    const bool mirrored = scale < 0.0f;
    // The canvas bounds are brought into the frame's local units by undoing canvas = origin +
    // scale * local. With origin 0, scale 1, size 1000 and a clear span from 50, the low side
    // moves to 50, leaving origin 50 and size 950.
    const float localOfMin = (clearMin - origin) / scale;
    const float localOfMax = (clearMax - origin) / scale;
    if (mirrored ? fromMax : fromMin)
        low = std::max(low, mirrored ? localOfMax : localOfMin);
    // Mirrored example: origin 1000, scale -1, size 1000 and clearMin 50 give a local 950, which
    // cuts the high side; the origin stays and the rect covers 50 to 1000.
    if (mirrored ? fromMin : fromMax)
        high = std::min(high, mirrored ? localOfMin : localOfMax);
    origin += scale * low;
    // A frame lying wholly under an inset collapses to size 0 rather than turning negative.
    size = std::max(high - low, 0.0f);
}

} // namespace

// The node's position is left alone, so an offset it already has still shifts the rect from the
// anchor.
void RectNode::AnchorAt(glm::vec2 anchor, glm::vec2 size)
{
    AnchorMin = anchor;
    AnchorMax = anchor;
    Pivot = anchor;
    Size = size;
}

void RectNode::Stretch(float inset)
{
    AnchorMin = glm::vec2(0.0f);
    AnchorMax = glm::vec2(1.0f);
    Pivot = glm::vec2(0.5f);
    // Size is added to the anchor span, so both sides' insets come off it: in a parent 400 wide,
    // an inset of 10 gives 380. The centred pivot and zeroed offset split that evenly, 10 on each
    // side.
    Size = glm::vec2(-2.0f * inset);
    GetNode().SetLocalPosition(glm::vec3(0.0f, 0.0f, GetNode().LocalPosition().z));
}

const RectNode* RectNode::ParentRect() const
{
    const std::uint64_t hierarchy = Node::HierarchyChanges();
    const std::uint64_t components = Scene::ComponentChanges();
    // Both counters are shared by all nodes and scenes, so a change anywhere causes a new lookup.
    // The stamps, not the pointer, mark the cache as valid, so a null result is remembered too.
    if (m_parentRectAt[0] != hierarchy || m_parentRectAt[1] != components) {
        m_parentRect = ParentRectNode(Object());
        m_parentRectAt[0] = hierarchy;
        m_parentRectAt[1] = components;
    }
    return m_parentRect;
}

RectNode::Frame RectNode::ParentFrame() const
{
    Frame parent;
    if (const RectNode* above = ParentRect()) {
        parent = above->LayoutFrame();
    } else {
        const Rect root = Canvas::RootRectFor(GetEngine().ScreenSize());
        parent.origin = root.Min();
        parent.size = {root.width, root.height};
    }
    // Applied to a local copy of the parent's frame, so siblings without the flag keep the full
    // rect. The insets are canvas spans, whereas anchors work in the parent's unscaled space;
    // ClearAxis converts between them.
    if (ClearOfInsets) {
        const Engine& engine = GetEngine();
        const ScreenInsets insets = engine.GetScreenInsets();
        const Rect clear = Canvas::InsetAreaFor(engine.ScreenSize(), insets);
        ClearAxis(parent.origin.x, parent.scale.x, parent.size.x, clear.x, clear.x + clear.width, insets.left > 0.0f,
            insets.right > 0.0f);
        ClearAxis(parent.origin.y, parent.scale.y, parent.size.y, clear.y, clear.y + clear.height, insets.top > 0.0f,
            insets.bottom > 0.0f);
    }
    return parent;
}

glm::vec2 RectNode::CanvasPivot() const
{
    return CanvasPivotOf(LayoutFrame());
}

glm::vec2 RectNode::CanvasPivotOf(const Frame& frame) const
{
    return frame.origin + frame.scale * Pivot * frame.size;
}

void RectNode::PlacePivotAt(glm::vec2 canvasPoint)
{
    PlacePivotIn(ParentFrame(), canvasPoint);
}

// The inverse of LayoutFrameIn for the pivot. Own scale and size cancel out at the pivot, so only
// the parent's frame and the anchor point are needed.
void RectNode::PlacePivotIn(const Frame& parent, glm::vec2 canvasPoint)
{
    const glm::vec2 spanMin = AnchorMin * parent.size;
    const glm::vec2 spanMax = AnchorMax * parent.size;
    const glm::vec2 anchorPoint = spanMin + (spanMax - spanMin) * Pivot;
    const glm::vec2 offset = (canvasPoint - parent.origin) / parent.scale - anchorPoint;
    GetNode().SetLocalPosition({offset.x, offset.y, GetNode().LocalPosition().z});
}

RectNode::Frame RectNode::LayoutFrame() const
{
    return LayoutFrameIn(ParentFrame());
}

RectNode::Frame RectNode::LayoutFrameIn(const Frame& parent) const
{
    // In the parent's unscaled space: the anchor span, the size added to it, and the pivot placed at
    // the matching point of the span plus the node's offset.
    const glm::vec2 spanMin = AnchorMin * parent.size;
    const glm::vec2 spanMax = AnchorMax * parent.size;
    const glm::vec2 size = spanMax - spanMin + Size;
    const glm::vec3 position = GetNode().LocalPosition();
    const glm::vec3 scale = GetNode().LocalScale();
    // Example on one axis: parent 1000 wide at scale 1, anchors and pivot 0.5, Size 200, position
    // 30, own scale 2. The pivot lands at 530, the left edge at 530 - 2 * 0.5 * 200 = 330, and the
    // rect covers 330 to 730.
    const glm::vec2 pivotPoint = spanMin + (spanMax - spanMin) * Pivot + glm::vec2(position.x, position.y);
    const glm::vec2 ownScale{scale.x, scale.y};
    const glm::vec2 topLeft = pivotPoint - ownScale * Pivot * size;

    Frame frame;
    frame.origin = parent.origin + parent.scale * topLeft;
    frame.scale = parent.scale * ownScale;
    // The size stays unscaled because children resolve their anchors against it; the accumulated
    // scale travels separately.
    frame.size = size;
    return frame;
}

Rect RectNode::CanvasRect() const
{
    return CanvasRectOf(LayoutFrame());
}

Rect RectNode::CanvasRectOf(const Frame& frame)
{
    const glm::vec2 a = frame.origin;
    const glm::vec2 b = frame.origin + frame.scale * frame.size;
    // A negative scale mirrors the rect; it still covers the same area.
    return Rect{std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

glm::vec2 RectNode::MoveCentreTowards(glm::vec2 canvasPoint, float fraction)
{
    const Frame parent = ParentFrame();
    const Frame frame = LayoutFrameIn(parent);
    const glm::vec2 centre = CanvasRectOf(frame).Center();
    const glm::vec2 at = glm::mix(centre, canvasPoint, fraction);
    // The pivot need not be the centre, so its present distance from the centre is added to the
    // target. Moving the node changes neither size nor scale, so that distance still holds
    // afterwards.
    PlacePivotIn(parent, at + CanvasPivotOf(frame) - centre);
    return at;
}

bool RectNode::Contains(glm::vec2 canvasPoint) const
{
    return CanvasRect().Contains(canvasPoint);
}

RectNode& RequireRectNode(const SceneObject& object, const char* user)
{
    RectNode* rect = object.GetComponent<RectNode>();
    RH_ASSERT(rect,
        (std::string(user) + " on '" + object.Name()
            + "' has no RectNode to place it: add a RectNode to that object first")
            .c_str());
    return *rect;
}

} // namespace platform
