#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace platform {

/// The layout of one interface object inside its parent's rect: the nearest ancestor's RectNode, or the
/// canvas rect when there is none. The object's node supplies the rest, so animations of the node move and
/// scale the interface too: LocalPosition().x/y is the offset of the pivot from its anchor point (reference
/// pixels, y down) and LocalScale().x/y scales the rect, and everything inside it, about the pivot.
/// Node rotation and z are ignored.
class RectNode : public Component {
public:
    /// The corners of the anchor span in the parent rect, each in [0, 1], y down.
    glm::vec2 AnchorMin{0.5f, 0.5f};
    glm::vec2 AnchorMax{0.5f, 0.5f};
    /// The point of the rect's own area that the position and scale refer to, in [0, 1] of the rect.
    glm::vec2 Pivot{0.5f, 0.5f};
    /// The size in reference pixels when the anchors are equal; added to the anchor span when they differ.
    glm::vec2 Size{100.0f, 100.0f};
    /// When true the rect is laid out in the part of its parent's rect that the screen's insets leave clear (a
    /// phone's notch, its rounded corners, the bar that goes home): for the bars and cards a finger must reach
    /// and the counters that must be read. Sides without an inset stay as the parent has them.
    bool ClearOfInsets = false;

    /// Anchors at one point of the parent, e.g. {0.5, 0} for top centre, with the pivot there too.
    void AnchorAt(glm::vec2 anchor, glm::vec2 size);
    /// Anchors to the whole parent rect, inset by `inset` reference pixels on every side.
    void Stretch(float inset = 0.0f);

    /// The rect on the canvas, in reference pixels, with the scales of this node and its RectNode ancestors applied.
    Rect CanvasRect() const;
    /// Where the pivot lies on the canvas, in reference pixels.
    glm::vec2 CanvasPivot() const;
    /// Moves the node so that its pivot lies on `canvasPoint` (reference pixels), whatever its anchors and its
    /// ancestors' scales; z is kept.
    void PlacePivotAt(glm::vec2 canvasPoint);
    /// True when `canvasPoint` (reference pixels) is inside CanvasRect().
    bool Contains(glm::vec2 canvasPoint) const;
    /// Moves the node so that the centre of its rect covers `fraction` of the way to `canvasPoint` (reference
    /// pixels), keeping its size; returns the centre reached. The ancestors are laid out once for all of it.
    glm::vec2 MoveCentreTowards(glm::vec2 canvasPoint, float fraction);

    /// How the rect's own unscaled space maps onto the canvas: canvas = origin + scale * local, with local
    /// (0, 0) the rect's top left corner and `size` its unscaled size. Children are laid out in this space.
    struct Frame {
        glm::vec2 origin{0.0f};
        glm::vec2 scale{1.0f};
        glm::vec2 size{0.0f};
    };
    /// The frame of this rect, as described above.
    Frame LayoutFrame() const;

private:
    // The frame this rect is laid out in: its nearest RectNode ancestor's, or the canvas rect's.
    Frame ParentFrame() const;
    // The nearest RectNode ancestor, or null, looked up again only after a change of parents or components.
    const RectNode* ParentRect() const;
    // This rect's frame, its canvas rect and its pivot, and a placement, given the frame it is laid out in.
    Frame LayoutFrameIn(const Frame& parent) const;
    static Rect CanvasRectOf(const Frame& frame);
    glm::vec2 CanvasPivotOf(const Frame& frame) const;
    void PlacePivotIn(const Frame& parent, glm::vec2 canvasPoint);

    mutable const RectNode* m_parentRect = nullptr;
    mutable std::uint64_t m_parentRectAt[2] = {~std::uint64_t(0), ~std::uint64_t(0)}; // hierarchy, components
};

/// The RectNode that lays out `object`, asserting with a sentence that names the object and `user` (the
/// component that needs it) when it has none.
RectNode& RequireRectNode(const SceneObject& object, const char* user);

} // namespace platform
