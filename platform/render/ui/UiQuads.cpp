/*
 * Walks a scene's canvases and turns their images and labels into a flat list of textured or plain
 * rectangles in drawable pixels, painted in list order. Build sets the pixel scale and refreshes
 * the canvas list, then hands each enabled image or label to AddImage or AddLabel, which append to
 * the shared quad list. Laid-out text and last shown sizes outlive a Build, stamped with its
 * number, and whatever the current one did not stamp is dropped at its end. Glyph quads point at
 * the font's atlas, while picture quads share ownership of their bitmap.
 */
#include "platform/render/ui/UiQuads.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/text/Font.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/Pictograms.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/ui/LabelFit.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"

namespace platform {

namespace {

// A canvas inside another canvas's hierarchy is drawn with the outer one, not a second time.
bool InsideAnotherCanvas(const Canvas& canvas)
{
    // Starts at the parent so a canvas does not find itself. A disabled outer canvas does not
    // count, so an enabled one inside it is still drawn in its own right.
    for (const Node* node = canvas.GetNode().Parent(); node; node = node->Parent())
        if (const auto* outer = node->Object().GetComponent<Canvas>(); outer && outer->IsActiveAndEnabled())
            return true;
    return false;
}

// Fits a source of `aspect` (width over height) inside `min`..`max`, centred.
void FitAspect(glm::vec2& min, glm::vec2& max, float aspect)
{
    const glm::vec2 size = max - min;
    if (size.x <= 0.0f || size.y <= 0.0f || aspect <= 0.0f)
        return;
    glm::vec2 fitted = size;
    // A 200 x 100 area with aspect 1 is too wide, so the width becomes 100 and the box moves in by
    // 50 on the left.
    if (size.x / size.y > aspect)
        fitted.x = size.y * aspect;
    else
        fitted.y = size.x / aspect;
    min += (size - fitted) * 0.5f;
    max = min + fitted;
}

} // namespace

int UiQuadBuilder::PictogramBucket(float sizePx)
{
    // The 0.01 absorbs float error: 48.005 stays 48 rather than becoming 49 and moving up a step.
    const int size = std::max(static_cast<int>(std::ceil(sizePx - 0.01f)), 1);
    // Steps widen with size: 50 gives 56, 70 gives 80 and 300 gives 320.
    const int step = size <= 64 ? 8 : size <= 256 ? 16 : 32;
    return std::min((size + step - 1) / step * step, 1024);
}

void UiQuadBuilder::Build(Scene& scene, glm::ivec2 drawableSize, const FontLibrary& fonts)
{
    m_quads.clear();
    // Layout is in reference pixels of a canvas fitted to the window; the drawable may have more pixels
    // than the window has screen coordinates on a high-DPI screen.
    const glm::ivec2 screen = glm::max(scene.GetEngine().ScreenSize(), glm::ivec2(1));
    // A window 800 wide with a drawable of 1600 doubles the canvas scale on that axis. The window
    // size was raised to at least 1, so this never divides by zero.
    m_pixelsPerReference = Canvas::ScaleFor(screen) * glm::vec2(drawableSize) / glm::vec2(screen);

    // Must advance before the walk, so that entries stamped during it differ from those left by
    // earlier Builds.
    ++m_builds;
    FindCanvases(scene);
    for (const Canvas* canvas : m_canvases) {
        // The list is refreshed only when components change, so state that can change in between
        // is tested on each Build.
        if (!canvas->IsActiveAndEnabled() || canvas->Object().IsDestroyed() || InsideAnotherCanvas(*canvas))
            continue;
        for (SceneObject* drawn : canvas->DrawOrder())
            for (const auto& component : drawn->Components()) {
                if (!component->Enabled())
                    continue;
                if (const auto* image = dynamic_cast<const Image*>(component.get()))
                    AddImage(*image);
                else if (const auto* label = dynamic_cast<const Label*>(component.get()))
                    AddLabel(*label, fonts);
            }
    }
    // Sweeping after the walk bounds both maps to what is on screen. A label that comes back later
    // counts as seen for the first time.
    std::erase_if(m_layouts, [this](const auto& kept) { return kept.second.usedIn != m_builds; });
    std::erase_if(m_sizes, [this](const auto& seen) { return seen.second.seenIn != m_builds; });
}

// Call it once per object in a Build: a second call would compare with the size just stored and
// report no change.
bool UiQuadBuilder::Resizing(const void* shown, float sizePx)
{
    auto [seen, first] = m_sizes.try_emplace(shown, SeenSize{sizePx, m_builds});
    const bool changed = !first && seen->second.sizePx != sizePx;
    // Stored even when ScaleWhileResizing is off, so switching it on compares against an
    // up-to-date size.
    seen->second = {sizePx, m_builds};
    return ScaleWhileResizing && changed;
}

std::size_t UiQuadBuilder::LayoutKeyHash::operator()(const LayoutKey& key) const
{
    const std::size_t text = std::hash<std::string>()(key.text);
    const std::size_t size = std::hash<float>()(key.sizePx);
    const std::size_t font = std::hash<const Font*>()(key.font);
    // Collisions only cost time, since key equality compares font, size and text.
    return text ^ (size * 0x9e3779b97f4a7c15ull) ^ (font << 1);
}

const TextLayout& UiQuadBuilder::LayoutOf(const Font& font, const std::string& text, float sizePx)
{
    // The returned reference stays valid while other layouts are added, because an unordered_map
    // does not move its elements; only the sweep in Build removes them.
    auto [found, made] = m_layouts.try_emplace(LayoutKey{&font, sizePx, text});
    if (made)
        found->second.layout = LayoutText(font, text, sizePx);
    found->second.usedIn = m_builds;
    return found->second.layout;
}

void UiQuadBuilder::FindCanvases(const Scene& scene)
{
    if (m_canvasesOf == &scene && m_canvasesAt == Scene::ComponentChanges())
        return;
    m_canvasesOf = &scene;
    m_canvasesAt = Scene::ComponentChanges();
    m_canvases.clear();
    for (SceneObject* object : scene.Objects())
        if (const auto* canvas = object->GetComponent<Canvas>())
            m_canvases.push_back(canvas);
}

void UiQuadBuilder::AddImage(const Image& image)
{
    const RectNode* layout = image.Object().GetComponent<RectNode>();
    const glm::vec4 colour = image.Colour();
    if (!layout || colour.a <= 0.0f)
        return;
    const Rect rect = layout->CanvasRect();
    UiQuad quad;
    quad.Min = rect.Min() * m_pixelsPerReference;
    quad.Max = rect.Max() * m_pixelsPerReference;
    quad.Colour = colour;
    const glm::vec2 size = quad.Max - quad.Min;
    if (size.x <= 0.0f || size.y <= 0.0f)
        return;

    const Picture& picture = image.Picture;
    if (picture.Glyph != Pictogram::None) {
        // A pictogram that keeps its aspect is shrunk to the shorter side, so that side sets its
        // resolution; a stretched one needs enough for the longer side.
        const auto side = [&](glm::vec2 of) { return image.PreserveAspect ? std::min(of.x, of.y) : std::max(of.x, of.y); };
        const float shown = side(size);
        const glm::vec2 scale = glm::abs(layout->LayoutFrame().scale);
        // Shown at 20 pixels under a scale of 0.5, it rests at 40. A scale of zero on either axis
        // cannot be divided out, so the shown size stands in.
        const float resting = scale.x > 0.0f && scale.y > 0.0f ? side(size / scale) : shown;
        quad.Image = RenderPictogram(picture.Glyph, PictogramBucket(Resizing(&image, shown) ? resting : shown));
        if (!quad.Image)
            return;
    } else if (picture.Image) {
        if (picture.Image->Width <= 0 || picture.Image->Height <= 0)
            return;
        quad.Image = picture.Image;
    }
    if (quad.Image) {
        quad.UvMax = glm::vec2(quad.Image->Width, quad.Image->Height);
        if (image.PreserveAspect)
            FitAspect(
                quad.Min, quad.Max, static_cast<float>(quad.Image->Width) / static_cast<float>(quad.Image->Height));
    }

    const glm::vec2 scale = glm::abs(layout->LayoutFrame().scale) * m_pixelsPerReference;
    const glm::vec2 half = (quad.Max - quad.Min) * 0.5f;
    // Taken after the aspect fit, so the limit is half the shorter side of the final quad: a
    // radius of 30 on 40 x 100 becomes 20.
    quad.CornerRadius = std::clamp(image.CornerRadius * std::min(scale.x, scale.y), 0.0f, std::min(half.x, half.y));
    m_quads.push_back(std::move(quad));
}

void UiQuadBuilder::AddLabel(const Label& label, const FontLibrary& fonts)
{
    const RectNode* layout = label.Object().GetComponent<RectNode>();
    const glm::vec4 colour = label.Colour();
    if (!layout || colour.a <= 0.0f || label.Text.empty())
        return;
    const Rect rect = layout->CanvasRect();
    const glm::vec2 min = rect.Min() * m_pixelsPerReference;
    const glm::vec2 max = rect.Max() * m_pixelsPerReference;
    Font& font = fonts.Text(label.Bold ? FontWeight::Bold : FontWeight::Regular);
    const FittedText fitted = FitLabel(label, font);
    // The text scales with the rect, so an animated label grows with its panel.
    const float sizePx = fitted.FontSize * std::fabs(layout->LayoutFrame().scale.y) * m_pixelsPerReference.y;
    // Leaving before Resizing records no size, so a label growing from nothing is new once it
    // reaches one pixel.
    if (sizePx < 1.0f)
        return;

    const float resting = fitted.FontSize * m_pixelsPerReference.y;
    // Resizing comes first in the condition so the size is recorded whatever the resting size is.
    // With font size 20, 2 pixels per reference pixel and scale 0.5, a changing label is laid out
    // at 40 and shown at 20, making toScreen 0.5.
    const float drawnPx = Resizing(&label, sizePx) && resting >= 1.0f ? resting : sizePx;
    const float toScreen = sizePx / drawnPx;
    const TextLayout& text = LayoutOf(font, fitted.Text, drawnPx);
    GlyphAtlas& atlas = font.AtlasFor(drawnPx);
    // Kept apart from toScreen because the atlas has a whole pixel size while drawnPx may be
    // fractional: glyph boxes scale by this, pen positions by toScreen.
    const float atlasToScreen = sizePx / static_cast<float>(atlas.PixelSize());
    // At the atlas's own size each glyph lands on whole pixels, exactly as rasterised.
    const bool snap = std::fabs(atlasToScreen - 1.0f) < 0.001f;

    const float height = text.Height * toScreen;
    float top = min.y;
    if (label.Vertical == VerticalAlignment::Middle)
        top = (min.y + max.y - height) * 0.5f;
    else if (label.Vertical == VerticalAlignment::Bottom)
        top = max.y - height;
    top = std::round(top);

    for (const PlacedGlyph& placed : text.Glyphs) {
        const AtlasGlyph glyph = font.Glyph(atlas, placed.GlyphIndex);
        // Skipping a space loses no room, as the layout has already advanced the pens after it.
        if (glyph.Size.x <= 0 || glyph.Size.y <= 0)
            continue;
        // Uses the width of the glyph's own line, so each line of a multi-line label is aligned
        // separately.
        const float lineWidth = text.LineWidths[static_cast<std::size_t>(placed.Line)] * toScreen;
        float left = min.x;
        if (label.Horizontal == HorizontalAlignment::Center)
            left = (min.x + max.x - lineWidth) * 0.5f;
        else if (label.Horizontal == HorizontalAlignment::Right)
            left = max.x - lineWidth;
        glm::vec2 pen = glm::vec2(std::round(left), top) + placed.Pen * toScreen;
        if (snap)
            pen = glm::round(pen);

        UiQuad quad;
        quad.Min = pen + glyph.Offset * atlasToScreen;
        quad.Max = quad.Min + glm::vec2(glyph.Size) * atlasToScreen;
        quad.UvMin = glm::vec2(glyph.Position);
        quad.UvMax = glm::vec2(glyph.Position + glyph.Size);
        quad.Colour = colour;
        quad.CornerRadius = -1.0f;
        quad.Atlas = &atlas;
        m_quads.push_back(quad);
    }
}

} // namespace platform
