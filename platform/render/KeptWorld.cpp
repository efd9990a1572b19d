#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <glm/matrix.hpp>

#include "platform/render/DirtyRegion.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShadowPass.h"
#include "platform/render/WorldBuffer.h"

// The renderer's kept world: the window's world drawn again only where it changed since the last frame.
namespace platform {

bool Renderer::DrawKeptWorld(RenderFrame& frame, glm::ivec2 drawableSize)
{
    if (m_worldBufferRefused)
        return false;
    if (!m_worldBuffer)
        m_worldBuffer = std::make_unique<WorldBuffer>();
    const WorldLook& look = frame.Look;
    // A world drawn smaller than the window goes through the buffer in every frame, drawn whole there when
    // it changed throughout, since only the buffer scales it up.
    const bool scaled = look.Size != drawableSize;
    if (!m_worldBuffer->Worthwhile(look)) {
        m_worldBuffer->Invalidate();
        if (!scaled)
            return false;
    }
    std::string error;
    if (!m_worldBuffer->Ready(drawableSize, error)) {
        // Drawn straight into the window from now on, as before there was a kept world.
        m_worldBufferRefused = true;
        m_worldBuffer.reset();
        return false;
    }

    // What changed since the last frame: meshes that moved, came, went or changed their look, the shadows
    // that fell differently, and the effects drawn over the world last frame.
    for (auto* list : {&frame.Opaque, &frame.Transparent})
        for (FrameItem& item : *list)
            item.Screen = ScreenRectOf(look.ViewProjection, item.Corners, look.Size);
    std::vector<WorldItem> items = KeptInRendererOrder<PixelRect>(
        frame, [](const FrameItem&) { return true; },
        [](const FrameItem& item) { return WorldItem{item.Drawn, item.Screen}; });
    DirtyRegion dirty = m_worldBuffer->Changes(look, std::move(items));
    AddShadowChanges(frame, dirty);

    // Nothing of the world changed and no effect runs: when the interface holds too, the window keeps its picture.
    if (ShowsTheSame(dirty.Empty() && !frame.HasEffects(), drawableSize, look.Clear)) {
        m_stats.WorldRedrawn = 0.0;
        m_stats.Drawn = false;
        return true;
    }

    // Each dirty rectangle is cleared and drawn again with every mesh that reaches into it, in the same
    // order as a whole frame, so its pixels come out as a whole frame's would.
    m_worldBuffer->Bind(look.Size);
    if (!dirty.Empty()) {
        glEnable(GL_SCISSOR_TEST);
        glClearColor(look.Clear.r, look.Clear.g, look.Clear.b, look.Clear.a);
        for (const PixelRect& rect : dirty.Rects()) {
            glScissor(rect.X0, rect.Y0, rect.X1 - rect.X0, rect.Y1 - rect.Y0);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            if (frame.HasMeshes())
                DrawLit(frame, &rect);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    m_stats.WorldRedrawn = static_cast<double>(dirty.Area()) / (static_cast<double>(look.Size.x) * look.Size.y);

    // The effects go over the whole world each frame, and where they were is drawn again the next.
    std::vector<PixelRect> effects;
    DrawEffects(frame, &effects);
    m_worldBuffer->KeepEffects(std::move(effects));
    m_worldBuffer->CopyTo(look.Size, 0, drawableSize);
    return true;
}

void Renderer::AddShadowChanges(const RenderFrame& frame, DirtyRegion& dirty) const
{
    if (!frame.Look.Shadows || frame.ShadowRedrawn.empty())
        return;
    // A fragment looks its shadow up a little off its surface, across the filter's taps and their
    // neighbours: texels this far from those drawn again may change what it shows.
    const int size = m_shadows->Size();
    const WorldLook& look = frame.Look;
    const int reach = static_cast<int>(std::ceil(3.5f + 0.75f * std::max(look.ShadowSoftness, 0.0f)));
    const glm::mat4 toWorld = glm::inverse(look.LightViewProjection);
    const float texels = static_cast<float>(size);
    // Of each receiver, only the part in the light's column over the texels round each change, between its
    // nearest and farthest point along the light.
    for (const auto* list : {&frame.Opaque, &frame.Transparent})
        for (const FrameItem& item : *list) {
            const Material& material = item.Drawn.Look;
            if (material.Unlit || !material.ReceiveShadows)
                continue;
            glm::vec3 low(std::numeric_limits<float>::max());
            glm::vec3 high(std::numeric_limits<float>::lowest());
            for (const glm::vec3& corner : item.Corners) {
                const glm::vec3 light = glm::vec3(look.LightViewProjection * glm::vec4(corner, 1.0f));
                low = glm::min(low, light);
                high = glm::max(high, light);
            }
            low.z = std::max(low.z, -1.0f);
            high.z = std::min(high.z, 1.0f);
            if (low.z > high.z)
                continue;
            const glm::vec2 from = (glm::vec2(low) * 0.5f + 0.5f) * texels;
            const glm::vec2 to = (glm::vec2(high) * 0.5f + 0.5f) * texels;
            const PixelRect footprint{static_cast<int>(std::floor(from.x)), static_cast<int>(std::floor(from.y)),
                static_cast<int>(std::ceil(to.x)), static_cast<int>(std::ceil(to.y))};
            for (const PixelRect& redrawn : frame.ShadowRedrawn) {
                const PixelRect column = footprint.Intersection(redrawn.Grown(reach));
                if (column.Empty())
                    continue;
                // The column's box in the light's clip space, carried back into the world.
                std::array<glm::vec3, 8> corners = BoxCorners(
                    glm::vec3(glm::vec2(column.X0, column.Y0) / texels * 2.0f - 1.0f, low.z),
                    glm::vec3(glm::vec2(column.X1, column.Y1) / texels * 2.0f - 1.0f, high.z));
                for (glm::vec3& corner : corners) {
                    const glm::vec4 world = toWorld * glm::vec4(corner, 1.0f);
                    corner = glm::vec3(world) / world.w;
                }
                dirty.Add(ScreenRectOf(look.ViewProjection, corners, look.Size));
            }
        }
}

} // namespace platform
