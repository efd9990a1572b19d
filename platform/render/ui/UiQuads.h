#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Picture.h"
#include "platform/render/text/TextLayout.h"

namespace platform {

class FontLibrary;
class GlyphAtlas;
class Canvas;
class Font;
class Image;
class Label;
class Scene;

/// One rectangle of the interface as the GPU draws it, in drawable pixels with y down.
struct UiQuad {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};
    glm::vec2 UvMin{0.0f}; ///< in texels of the source, (0, 0) its top left
    glm::vec2 UvMax{0.0f};
    glm::vec4 Colour{1.0f}; ///< straight alpha; multiplies the source
    /// Corners rounded by this many pixels, with edges smoothed; negative for a glyph, drawn as rasterised.
    float CornerRadius = 0.0f;
    const GlyphAtlas* Atlas = nullptr;   ///< the source when a glyph
    std::shared_ptr<const Bitmap> Image; ///< the source when a picture; neither means a plain colour

    /// True when the quad samples a texture.
    bool Textured() const { return Atlas != nullptr || Image != nullptr; }
};

/// Turns the interface of a scene into quads, back to front: every active, enabled canvas in creation
/// order (one inside another draws as part of the outer), its objects depth first in child order, each
/// object's images and labels in component order. CPU-side only; the quad list is kept between frames.
class UiQuadBuilder {
public:
    /// Rebuilds Quads() for a drawable of `drawableSize` pixels, with text in `fonts`. Rasterises glyphs
    /// and pictograms the scene needs for the first time.
    void Build(Scene& scene, glm::ivec2 drawableSize, const FontLibrary& fonts);
    /// The quads of the last Build, back to front.
    const std::vector<UiQuad>& Quads() const { return m_quads; }

    /// The pixel size a pictogram shown `sizePx` pixels wide is rasterised at: rounded up to a step so a
    /// pulsing icon does not rasterise every frame, capped where the bitmap would grow needlessly large.
    static int PictogramBucket(float sizePx);

    /// Whether a label or pictogram whose size changed since the last Build (a panel that pops or grows) is
    /// drawn, while it changes, from the glyphs of the size it rests at, its scale taken out, scaled to the
    /// size it has: rasterising every size an animation passes through cost each of its frames a new atlas.
    /// Once its size holds from one Build to the next, it is drawn at its own size again.
    bool ScaleWhileResizing = true;

private:
    void AddImage(const Image& image);
    void AddLabel(const Label& label, const FontLibrary& fonts);

    void FindCanvases(const Scene& scene);
    // Whether `shown` (a label or an image) was in the last Build at another size; keeps `sizePx` for the next.
    bool Resizing(const void* shown, float sizePx);
    const TextLayout& LayoutOf(const Font& font, const std::string& text, float sizePx);

    // A label's text laid out in one font at one size: most labels show the same words frame after frame.
    struct LayoutKey {
        const Font* font;
        float sizePx;
        std::string text;
        bool operator==(const LayoutKey&) const = default;
    };
    struct LayoutKeyHash {
        std::size_t operator()(const LayoutKey& key) const;
    };
    struct KeptLayout {
        TextLayout layout;
        std::uint64_t usedIn = 0; // the Build that last showed it; the others are let go after each Build
    };

    std::vector<UiQuad> m_quads;
    struct SeenSize {
        float sizePx = 0.0f;
        std::uint64_t seenIn = 0; // the Build that last showed it; the others are let go after each Build
    };
    std::unordered_map<const void*, SeenSize> m_sizes;
    glm::vec2 m_pixelsPerReference{1.0f}; // canvas reference pixels to drawable pixels, per axis
    // The canvases of the scene last built, in the order its objects were made: found again only when a
    // scene gains or loses a component, not by looking through every object each frame.
    const Scene* m_canvasesOf = nullptr;
    std::uint64_t m_canvasesAt = 0;
    std::vector<const Canvas*> m_canvases;
    std::unordered_map<LayoutKey, KeptLayout, LayoutKeyHash> m_layouts;
    std::uint64_t m_builds = 0;
};

} // namespace platform
