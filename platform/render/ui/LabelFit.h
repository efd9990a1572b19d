#pragma once

#include <string>

namespace platform {

class Font;
class Label;

/// What a label draws once fitted to its width: the text, or its short form, and the size.
struct FittedText {
    std::string Text;
    float FontSize = 0.0f; ///< reference pixels, before the label's own scale
};

/// The text and size `label` is drawn at in `font`: its own, or for a ShrinkToWidth label wider than its rect,
/// the size that fits, no smaller than MinFontSize, switching to the short form once the floor is reached.
FittedText FitLabel(const Label& label, const Font& font);

} // namespace platform
