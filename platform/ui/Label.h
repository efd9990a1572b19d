#pragma once

#include <functional>
#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
/// Whether a text too wide for its rect is drawn smaller until it fits.
enum class TextFit { None, ShrinkToWidth };

/// A line or block of text laid out in its object's rect. Labels let pointers through unless told otherwise.
class Label : public Graphic {
public:
    Label() : Graphic(false, "Label") {}

    /// The text shown, UTF-8.
    std::string Text;
    /// The height of the font in reference pixels.
    float FontSize = 48.0f;
    /// Where the lines sit across and down the rect.
    HorizontalAlignment Horizontal = HorizontalAlignment::Center;
    VerticalAlignment Vertical = VerticalAlignment::Middle;
    /// Drawn in the bold weight of the font.
    bool Bold = false;

    /// With ShrinkToWidth, a text wider than the rect is drawn at the size that fits, down to MinFontSize.
    TextFit Fit = TextFit::None;
    /// The smallest size a fitted text is drawn at, in reference pixels.
    float MinFontSize = 0.0f;
    /// A shorter form of a text still too wide at MinFontSize ("68.7M" for "68,704,239"); drawn in its place
    /// when set, shrunk in turn if it must be.
    std::function<std::string(const std::string&)> ShortForm;
};

} // namespace platform
