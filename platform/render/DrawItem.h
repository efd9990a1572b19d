#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Assert.h"
#include "platform/render/Material.h"

namespace platform {

class GlMesh;
class MeshRenderer;
struct Mesh;

/// One mesh as a frame draws it: all that its pixels and its shadow depend on, besides what the whole
/// frame shares (see WorldLook). The shadow map and the kept world keep these from one frame to the next
/// and draw again where one is no longer equal, so a field added here is compared without more ado.
struct DrawItem {
    const MeshRenderer* Renderer = nullptr; ///< by which items are matched from frame to frame
    std::shared_ptr<const platform::Mesh> Mesh; ///< held, so that no other mesh takes its place unseen
    const GlMesh* Gpu = nullptr;
    glm::mat4 Model{1.0f};
    Material Look;
    bool operator==(const DrawItem&) const = default;
};

/// A drawn item as kept for the next frame, with where it reached: its pixels in the window, or its
/// sphere in the world for the shadow map's texels.
template <class Reach>
struct KeptItem {
    DrawItem Drawn;
    Reach Where{};
    bool operator==(const KeptItem&) const = default;
};

/// Walks two lists of kept items, each in the order of their renderers, side by side: calls `changed`
/// with the reach of each item found in only one of them, and with both reaches of an item in both whose
/// snapshot differs.
template <class Reach, class Changed>
void EachChange(const std::vector<KeptItem<Reach>>& was, const std::vector<KeptItem<Reach>>& now, Changed&& changed)
{
    auto byRenderer = [](const KeptItem<Reach>& a, const KeptItem<Reach>& b) { return a.Drawn.Renderer < b.Drawn.Renderer; };
    RH_ASSERT(std::is_sorted(now.begin(), now.end(), byRenderer),
        "EachChange: the items are not in the order of their renderers; sort them by DrawItem::Renderer first");
    auto w = was.begin();
    auto n = now.begin();
    while (w != was.end() || n != now.end()) {
        if (n == now.end() || (w != was.end() && byRenderer(*w, *n)))
            changed((w++)->Where);
        else if (w == was.end() || byRenderer(*n, *w))
            changed((n++)->Where);
        else {
            if (!(w->Drawn == n->Drawn)) {
                changed(w->Where);
                changed(n->Where);
            }
            ++w;
            ++n;
        }
    }
}

} // namespace platform
