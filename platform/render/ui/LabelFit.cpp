#include "platform/render/ui/LabelFit.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/text/TextLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"

namespace platform {

namespace {

// Glyphs drawn at the window's pixel size run a little wider than at the reference size; keep that room.
constexpr float Margin = 0.97f;

// The largest size up to `size` at which `text` is no wider than `room`.
float SizeThatFits(const Font& font, const std::string& text, float size, float room)
{
    const float width = MeasureText(font, text, size).x;
    return width <= room || width <= 0.0f ? size : size * room / width;
}

} // namespace

FittedText FitLabel(const Label& label, const Font& font)
{
    FittedText fitted{label.Text, label.FontSize};
    const RectNode* layout = label.Object().GetComponent<RectNode>();
    if (label.Fit == TextFit::None || !layout || label.Text.empty() || label.FontSize <= 0.0f)
        return fitted;
    const float room = layout->LayoutFrame().size.x * Margin;
    fitted.FontSize = SizeThatFits(font, fitted.Text, label.FontSize, room);
    if (fitted.FontSize < label.MinFontSize && label.ShortForm) {
        fitted.Text = label.ShortForm(label.Text);
        fitted.FontSize = SizeThatFits(font, fitted.Text, label.FontSize, room);
    }
    fitted.FontSize = std::max(fitted.FontSize, std::min(label.MinFontSize, label.FontSize));
    return fitted;
}

} // namespace platform
