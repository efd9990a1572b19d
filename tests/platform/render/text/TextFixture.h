#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/text/Font.h"
#include "platform/render/text/FontLibrary.h"

namespace platform {

// The installed fonts, loaded once for every text test; a test that cannot load them fails with the reason.
inline const FontLibrary& TestFonts()
{
    static const FontLibrary fonts = [] {
        std::string error;
        const FontLibrary* installed = FontLibrary::InstalledOrDefault(error);
        if (!installed) {
            ADD_FAILURE() << error;
            std::abort();
        }
        return *installed;
    }();
    return fonts;
}

} // namespace platform
