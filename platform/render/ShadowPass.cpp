#include "platform/render/ShadowPass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Node.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/LitShaders.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlProgram.h"

namespace platform {

namespace {

// Below this alpha an object no longer leaves a shadow while it fades.
constexpr float ShadowAlpha = 0.5f;

// The texels of a map of `size` across that a world sphere can darken, seen through the light's orthographic
// `lightViewProjection`, with a margin for the filter's reach.
PixelRect ShadowTexels(const glm::mat4& lightViewProjection, glm::vec4 sphere, int size)
{
    constexpr float Margin = 3.0f;
    const glm::vec4 centre = lightViewProjection * glm::vec4(glm::vec3(sphere), 1.0f);
    const glm::vec2 perUnit(
        glm::length(glm::vec3(lightViewProjection[0][0], lightViewProjection[1][0], lightViewProjection[2][0])),
        glm::length(glm::vec3(lightViewProjection[0][1], lightViewProjection[1][1], lightViewProjection[2][1])));
    const float half = 0.5f * static_cast<float>(size);
    const glm::vec2 middle = (glm::vec2(centre) * 0.5f + 0.5f) * static_cast<float>(size);
    const glm::vec2 reach = perUnit * sphere.w * half + Margin;
    return {static_cast<int>(std::floor(middle.x - reach.x)), static_cast<int>(std::floor(middle.y - reach.y)),
        static_cast<int>(std::ceil(middle.x + reach.x)), static_cast<int>(std::ceil(middle.y + reach.y))};
}

} // namespace

ShadowPass::ShadowPass() = default;
ShadowPass::~ShadowPass() = default;

std::unique_ptr<ShadowPass> ShadowPass::Create(int size, std::string& error)
{
    auto pass = std::unique_ptr<ShadowPass>(new ShadowPass());
    pass->m_depth = GlProgram::Create("the shadow pass", LitShaders::DepthVertex, LitShaders::DepthFragment, error);
    if (!pass->m_depth)
        return nullptr;
    pass->m_map = ShadowMap::Create(size, error);
    if (!pass->m_map)
        return nullptr;
    return pass;
}

void ShadowPass::Place(RenderFrame& frame, const ShadowSettings& settings, const Camera& camera) const
{
    WorldLook& look = frame.Look;
    if (frame.Light) {
        look.LightDirection = frame.Light->Direction();
        look.LightColour = frame.Light->Colour * frame.Light->Intensity;
        look.Ambient = frame.Light->Ambient;
        look.ShadowStrength = std::clamp(frame.Light->ShadowStrength, 0.0f, 1.0f);
    }
    look.Shadows = settings.Enabled && frame.Light && look.ShadowStrength > 0.0f && settings.Extent > 0.0f;
    if (!look.Shadows)
        return;

    // The light looks along its direction; the box sits where the settings or the camera fix it, else on
    // the camera's focus, moved in whole texels so that shadow edges hold still while the camera glides.
    const glm::vec3 direction = look.LightDirection;
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 turn = glm::lookAtLH(glm::vec3(0.0f), direction, up);
    const float e = settings.Centre || !camera.ShadowCentre ? settings.Extent : camera.ShadowExtent;
    const glm::vec3 centre = settings.Centre ? *settings.Centre
        : camera.ShadowCentre                ? *camera.ShadowCentre
                                             : look.CameraPosition + look.CameraForward * settings.FocusDistance;
    glm::vec3 focus = glm::vec3(turn * glm::vec4(centre, 1.0f));
    const float texel = 2.0f * e / static_cast<float>(m_map->Size());
    focus.x = std::floor(focus.x / texel) * texel;
    focus.y = std::floor(focus.y / texel) * texel;
    const float d = settings.Depth * 0.5f;
    look.LightViewProjection
        = glm::orthoLH_NO(focus.x - e, focus.x + e, focus.y - e, focus.y + e, focus.z - d, focus.z + d) * turn;
    look.ShadowTexelWorld = texel;
}

void ShadowPass::Draw(RenderFrame& frame, bool whole, RenderStats& stats)
{
    if (!frame.Look.Shadows)
        return;
    const glm::mat4& box = frame.Look.LightViewProjection;
    // The casters are taken in the order of their renderers, not of their distance from the camera,
    // which changes as the camera turns round a still world.
    std::vector<KeptItem<glm::vec4>> casters = KeptInRendererOrder<glm::vec4>(
        frame,
        [&](const FrameItem& item) {
            const Material& material = item.Drawn.Look;
            return material.CastShadows && material.Colour.a >= ShadowAlpha && InView(box, item.Bounds);
        },
        [](const FrameItem& item) { return KeptItem<glm::vec4>{item.Drawn, item.Bounds}; });
    // Drawn whole, the map forgets what it showed and is drawn anew.
    if (whole) {
        m_casters.clear();
        m_box = glm::mat4(0.0f);
    }
    const bool sameBox = box == m_box;
    if (sameBox && casters == m_casters)
        return;

    // With the box unchanged, only the texels round the casters that moved, came or went are drawn again:
    // a die tumbling over the still tray redraws a small square, not the whole map.
    const int size = m_map->Size();
    PixelRect dirty{0, 0, size, size};
    std::vector<PixelRect> marks{dirty};
    if (sameBox && !m_casters.empty()) {
        dirty = {size, size, 0, 0};
        marks.clear();
        EachChange(m_casters, casters, [&](glm::vec4 sphere) {
            marks.push_back(ShadowTexels(box, sphere, size).Clamped({size, size}));
            dirty = dirty.Union(marks.back());
        });
        dirty = dirty.Clamped({size, size});
    }
    m_casters = std::move(casters);
    m_box = box;
    if (dirty.Empty())
        return;
    frame.ShadowRedrawn = std::move(marks);

    m_map->BindForDrawing();
    glEnable(GL_SCISSOR_TEST);
    glScissor(dirty.X0, dirty.Y0, dirty.X1 - dirty.X0, dirty.Y1 - dirty.Y0);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Both sides are drawn so that open shapes such as planes also cast; the offset keeps the lit side clean.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    m_depth->Use();
    m_depth->Set("uLightViewProjection", box);
    for (const KeptItem<glm::vec4>& caster : m_casters) {
        if (!ShadowTexels(box, caster.Where, size).Overlaps(dirty))
            continue;
        m_depth->Set("uModel", caster.Drawn.Model);
        caster.Drawn.Gpu->Draw();
        ++stats.DrawCalls;
        stats.Triangles += static_cast<long long>(caster.Drawn.Gpu->IndexCount() / 3);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    // Handed to the rasteriser now rather than when the lit pass first reads it.
    glFlush();
}

} // namespace platform
