#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Font;

/// Which face of the text font a label uses.
enum class FontWeight { Regular, Bold };

/// Where the three font files are.
struct FontPaths {
    std::string Regular;    ///< Comfortaa-Regular.ttf
    std::string Bold;       ///< Comfortaa-Bold.ttf
    std::string Pictograms; ///< fontawesome-webfont.ttf

    /// The paths the Debian packages fonts-comfortaa and fonts-font-awesome install to.
    static FontPaths Debian();
    /// The three files by their usual names directly inside `folder`.
    static FontPaths InFolder(const std::string& folder);
    /// InFolder of the folder in ROLLHOUSE_FONT_DIR when that is set and not empty, else Debian().
    static FontPaths FromEnvironment();
};

/// The game's fonts: Comfortaa regular and bold for text, Font Awesome for pictograms. Copies share the
/// same fonts and their atlases.
class FontLibrary {
public:
    /// Loads and checks the three fonts; returns nothing and sets `error` to one sentence naming the file
    /// and the fault when one is missing, unreadable, damaged, or lacks the glyphs the game draws.
    [[nodiscard]] static std::optional<FontLibrary> Load(const FontPaths& paths, std::string& error);

    /// The text font of `weight`.
    Font& Text(FontWeight weight = FontWeight::Regular) const;
    /// The pictogram font.
    Font& Pictograms() const;
    /// Where the fonts were loaded from.
    const FontPaths& Paths() const { return m_paths; }

    /// Makes `library` the fonts the interface and the pictograms use, replacing any installed before.
    /// Call it at start, before anything is drawn.
    static void Install(const FontLibrary& library);
    /// The installed fonts, or null when none were installed.
    static const FontLibrary* Installed();
    /// The installed fonts, installing FontPaths::FromEnvironment() first when there are none; null with
    /// `error` set when those cannot be loaded (tried once until the next Install).
    [[nodiscard]] static const FontLibrary* InstalledOrDefault(std::string& error);

private:
    FontLibrary() = default;

    FontPaths m_paths;
    std::shared_ptr<Font> m_regular;
    std::shared_ptr<Font> m_bold;
    std::shared_ptr<Font> m_pictograms;
};

} // namespace platform
