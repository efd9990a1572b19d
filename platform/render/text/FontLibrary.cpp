/*
 * Locates, loads and checks the game's three font files and keeps one installed set for the whole
 * process. Load hands out a library only when all three faces pass. Install stores a copy and
 * throws away what belonged to the earlier state: the remembered load error and the rendered
 * pictograms. InstalledOrDefault joins the two on first use, and after a failure it repeats the
 * kept error until something is installed.
 */
#include "platform/render/text/FontLibrary.h"

#include <cstdio>
#include <cstdlib>

#include "platform/render/text/Font.h"
#include "platform/render/text/Pictograms.h"

namespace platform {

namespace {

std::optional<FontLibrary>& InstalledLibrary()
{
    static std::optional<FontLibrary> installed;
    return installed;
}

// Why the default fonts could not be loaded, kept so a missing font is read from disk once, not every frame.
std::optional<std::string>& DefaultLoadError()
{
    static std::optional<std::string> error;
    return error;
}

std::string CodePointName(char32_t codePoint)
{
    // The longest result, "U+" with eight hex digits and the terminator, takes 11 bytes. Short
    // values are padded to four digits, so 'A' gives U+0041.
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

// A font file of the wrong kind loads fine but draws boxes; catch that at start, naming what is missing.
bool CheckTextFont(const Font& font, std::string& error)
{
    for (const char32_t codePoint : std::u32string_view(U"Aa0"))
        if (!font.HasGlyph(codePoint)) {
            error = "The font file " + font.Name() + " has no glyph for " + CodePointName(codePoint)
                + ", so it is not a text font.";
            return false;
        }
    return true;
}

} // namespace

FontPaths FontPaths::Debian()
{
    return FontPaths{"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
        "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"};
}

FontPaths FontPaths::InFolder(const std::string& folder)
{
    // Both "fonts" and "fonts/" give the prefix "fonts/"; an empty folder adds nothing, so the
    // names are then relative to the working directory.
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    return FontPaths{
        prefix + "Comfortaa-Regular.ttf", prefix + "Comfortaa-Bold.ttf", prefix + "fontawesome-webfont.ttf"};
}

FontPaths FontPaths::FromEnvironment()
{
    const char* folder = std::getenv("ROLLHOUSE_FONT_DIR");
    return folder && *folder ? InFolder(folder) : Debian();
}

std::optional<FontLibrary> FontLibrary::Load(const FontPaths& paths, std::string& error)
{
    FontLibrary library;
    library.m_paths = paths;
    std::unique_ptr<Font> regular = Font::Load(paths.Regular, error);
    if (!regular || !CheckTextFont(*regular, error))
        return std::nullopt;
    std::unique_ptr<Font> bold = Font::Load(paths.Bold, error);
    if (!bold || !CheckTextFont(*bold, error))
        return std::nullopt;
    std::unique_ptr<Font> pictograms = Font::Load(paths.Pictograms, error);
    if (!pictograms)
        return std::nullopt;
    // Starts at 1 to pass over Pictogram::None. A code point of 0, as the diamond has, means a
    // shape drawn without the font, so no glyph is demanded for it.
    for (int i = 1; i < PictogramCount; ++i) {
        const char32_t codePoint = PictogramCodePoint(static_cast<Pictogram>(i));
        if (codePoint != 0 && !pictograms->HasGlyph(codePoint)) {
            error = "The font file " + paths.Pictograms + " has no glyph for the pictogram "
                + std::string(PictogramName(static_cast<Pictogram>(i))) + " (" + CodePointName(codePoint)
                + "), so it is not the pictogram font.";
            return std::nullopt;
        }
    }
    library.m_regular = std::move(regular);
    library.m_bold = std::move(bold);
    library.m_pictograms = std::move(pictograms);
    return library;
}

Font& FontLibrary::Text(FontWeight weight) const
{
    return weight == FontWeight::Bold ? *m_bold : *m_regular;
}

Font& FontLibrary::Pictograms() const
{
    return *m_pictograms;
}

void FontLibrary::Install(const FontLibrary& library)
{
    InstalledLibrary() = library;
    DefaultLoadError().reset();
    // The cached bitmaps were drawn with the previous pictogram font and would otherwise still be
    // handed out.
    ForgetRenderedPictograms();
}

// The pointer leads into static storage that a later Install assigns over, so it then shows the
// new fonts. A Font reference taken earlier lives only as long as some library copy still holds
// that font.
const FontLibrary* FontLibrary::Installed()
{
    return InstalledLibrary() ? &*InstalledLibrary() : nullptr;
}

const FontLibrary* FontLibrary::InstalledOrDefault(std::string& error)
{
    if (!InstalledLibrary()) {
        if (DefaultLoadError()) {
            error = *DefaultLoadError();
            return nullptr;
        }
        auto library = Load(FontPaths::FromEnvironment(), error);
        if (!library) {
            DefaultLoadError() = error;
            return nullptr;
        }
        // Install copies into the static, so the pointer returned below does not depend on the
        // local library.
        Install(*library);
    }
    return &*InstalledLibrary();
}

} // namespace platform
