#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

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
};

} // namespace platform
