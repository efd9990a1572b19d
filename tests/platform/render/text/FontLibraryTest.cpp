/*
 * Loads the font set from real files and checks both the good path and the ways it can fail. The
 * tests take their good fonts from FontPaths::FromEnvironment, so they need those fonts installed,
 * or a folder named in ROLLHOUSE_FONT_DIR. That variable is shared by the whole process, so the
 * test that changes it puts it back before it checks anything. The failure cases break one path at
 * a time and look for that file and its fault in the error.
 */
#include "platform/render/text/FontLibrary.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/text/Font.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

TEST(FontLibrary, LoadsTheInstalledFonts)
{
    std::string error;
    const auto fonts = FontLibrary::Load(FontPaths::FromEnvironment(), error);
    ASSERT_TRUE(fonts) << error;
    // Different addresses show that the bold weight has a font of its own and is not the regular
    // one handed out twice.
    EXPECT_NE(&fonts->Text(FontWeight::Regular), &fonts->Text(FontWeight::Bold));
    EXPECT_TRUE(fonts->Text().HasGlyph(U'é'));
    EXPECT_FALSE(fonts->Text().HasGlyph(0xF155)); // pictograms live in their own font
}

TEST(FontLibrary, FontFolderFromTheEnvironmentReplacesTheDebianPaths)
{
    const char* previous = std::getenv("ROLLHOUSE_FONT_DIR");
    // Copied because setenv may invalidate the text getenv points to; afterwards `previous` is
    // only compared with null.
    const std::string saved = previous ? previous : "";
    ::setenv("ROLLHOUSE_FONT_DIR", "/opt/fonts", 1);
    const FontPaths fromFolder = FontPaths::FromEnvironment();
    ::setenv("ROLLHOUSE_FONT_DIR", "", 1);
    // A variable set to an empty string counts as not set and gives the Debian paths.
    const FontPaths fromDebian = FontPaths::FromEnvironment();
    // A variable that was absent is removed again rather than left empty, so later tests see the
    // environment as it was.
    if (previous)
        ::setenv("ROLLHOUSE_FONT_DIR", saved.c_str(), 1);
    else
        ::unsetenv("ROLLHOUSE_FONT_DIR");

    EXPECT_EQ(fromFolder.Regular, "/opt/fonts/Comfortaa-Regular.ttf");
    EXPECT_EQ(fromFolder.Bold, "/opt/fonts/Comfortaa-Bold.ttf");
    EXPECT_EQ(fromFolder.Pictograms, "/opt/fonts/fontawesome-webfont.ttf");
    EXPECT_EQ(fromDebian.Regular, FontPaths::Debian().Regular);
}

// Each broken font is one sentence that names the file and says what is wrong with it.
TEST(FontLibrary, ABadFontFileIsOneSentenceNamingIt)
{
    TempDir folder;
    const FontPaths good = FontPaths::FromEnvironment();
    const std::string comfortaa = ReadFile(good.Regular);
    // The truncated font below is cut from these bytes, so going on without them would test an
    // empty file instead.
    ASSERT_FALSE(comfortaa.empty());
    const auto file = [&](const char* name, const std::string& content) {
        const auto path = (folder.Path() / name).string();
        WriteFile(path, content);
        return path;
    };
    const std::string missing = (folder.Path() / "absent.ttf").string();
    const std::string empty = file("empty.ttf", "");
    const std::string text = file("notes.ttf", "these are not glyphs, only words in a file");
    // Cut inside its tables: the directory promises more than the file holds.
    const std::string truncated = file("truncated.ttf", comfortaa.substr(0, 4000));

    // `file` is the path the error must contain and `fault` a piece of its wording, so the rest of
    // the sentence can change freely.
    struct Case {
        const char* what;
        FontPaths paths;
        std::string file;
        const char* fault;
    };
    // The last two cases use sound font files in the wrong place: the pictogram font as regular
    // text, and the text font as pictograms. They show that Load looks at which glyphs a font has,
    // not just whether it can be read.
    const Case cases[] = {
        {"missing regular", {missing, good.Bold, good.Pictograms}, missing, "No such file"},
        {"missing bold", {good.Regular, missing, good.Pictograms}, missing, "No such file"},
        {"missing pictograms", {good.Regular, good.Bold, missing}, missing, "No such file"},
        {"a folder", {folder.Path().string(), good.Bold, good.Pictograms}, folder.Path().string(), "font"},
        {"empty", {empty, good.Bold, good.Pictograms}, empty, "is empty"},
        {"not a font", {text, good.Bold, good.Pictograms}, text, "not a TrueType font"},
        {"truncated", {truncated, good.Bold, good.Pictograms}, truncated, "damaged"},
        {"symbols as text", {good.Pictograms, good.Bold, good.Pictograms}, good.Pictograms, "not a text font"},
        {"text as symbols", {good.Regular, good.Bold, good.Regular}, good.Regular, "pictogram coin"},
    };
    // Each case has a fresh error string, so a message left by one cannot satisfy the next.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(FontLibrary::Load(c.paths, error)) << c.what;
        EXPECT_NE(error.find(c.file), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": " << error;
    }
}

} // namespace
} // namespace platform
