/*
 * Checks how text is measured and broken into lines, and how UTF-8 is decoded. Most layout tests
 * compare two results from the same font, such as two sizes or kerning on and off, so they need no
 * stored font metrics. The decoder is tested on its own with a table of byte strings.
 */
#include "platform/render/text/TextLayout.h"

#include <gtest/gtest.h>

#include "TextFixture.h"
#include "platform/render/text/Utf8.h"

namespace platform {
namespace {

TEST(TextLayout, LongerTextIsWiderAtTheSameHeight)
{
    const Font& font = TestFonts().Text();
    const glm::vec2 short_ = MeasureText(font, "Roll", 48.0f);
    const glm::vec2 long_ = MeasureText(font, "Roll the dice", 48.0f);
    EXPECT_GT(short_.x, 0.0f);
    EXPECT_GT(long_.x, short_.x);
    EXPECT_FLOAT_EQ(long_.y, short_.y);
    // A single line is exactly as tall as the size asked for, so labels centre predictably.
    EXPECT_NEAR(short_.y, 48.0f, 0.01f);
    // Doubling the size must double the width almost exactly, which would fail if advances were
    // rounded to whole pixels at each size.
    EXPECT_NEAR(MeasureText(font, "Roll", 96.0f).x, 2.0f * short_.x, 0.01f);
}

TEST(TextLayout, BoldIsWiderThanRegular)
{
    EXPECT_GT(MeasureText(TestFonts().Text(FontWeight::Bold), "Build", 48.0f).x,
        MeasureText(TestFonts().Text(FontWeight::Regular), "Build", 48.0f).x);
}

TEST(TextLayout, NewlineStartsALineOneLineHeightDown)
{
    const Font& font = TestFonts().Text();
    const TextLayout one = LayoutText(font, "Daily reward", 40.0f);
    // The newline takes the place of the space, so both layouts hold the same letters and differ
    // only in the break.
    const TextLayout two = LayoutText(font, "Daily\nreward", 40.0f);
    ASSERT_EQ(two.LineCount(), 2);
    EXPECT_EQ(one.LineCount(), 1);
    EXPECT_NEAR(two.Height, one.Height + two.LineHeight, 0.01f);
    EXPECT_LT(two.Width, one.Width);
    EXPECT_FLOAT_EQ(two.Width, std::max(two.LineWidths[0], two.LineWidths[1]));

    // The first glyph of the second line is back at the left edge, one line lower.
    const PlacedGlyph& r = two.Glyphs[5];
    EXPECT_EQ(r.CodePoint, U'r');
    EXPECT_EQ(r.Line, 1);
    EXPECT_FLOAT_EQ(r.Pen.x, 0.0f);
    EXPECT_NEAR(r.Pen.y - two.Glyphs[0].Pen.y, two.LineHeight, 0.01f);

    // A trailing newline opens an empty second line, "\r\n" is one break and not two, and empty
    // text still has one line, of zero width.
    EXPECT_EQ(LayoutText(font, "a\n", 40.0f).LineCount(), 2);
    EXPECT_EQ(LayoutText(font, "a\r\nb", 40.0f).LineCount(), 2);
    EXPECT_EQ(LayoutText(font, "", 40.0f).LineCount(), 1);
    EXPECT_FLOAT_EQ(LayoutText(font, "", 40.0f).Width, 0.0f);
}

TEST(TextLayout, KerningPairsPullLettersTogether)
{
    const Font& font = TestFonts().Text();
    for (const char* pair : {"AV", "To", "LT"}) {
        const float kerned = MeasureText(font, pair, 64.0f, Kerning::On).x;
        const float plain = MeasureText(font, pair, 64.0f, Kerning::Off).x;
        // The pair must close up by more than a pixel at size 64, so rounding noise cannot pass
        // for kerning.
        EXPECT_LT(kerned, plain - 1.0f) << pair;
    }
    // Letters without a pair are not moved.
    EXPECT_FLOAT_EQ(MeasureText(font, "oo", 64.0f, Kerning::On).x, MeasureText(font, "oo", 64.0f, Kerning::Off).x);
}

TEST(TextLayout, MultibyteCharactersAreOneGlyphEach)
{
    const Font& font = TestFonts().Text();
    const TextLayout layout = LayoutText(font, "Caf\xC3\xA9 \xE2\x82\xAC", 40.0f); // "Café €"
    // Nine bytes make six glyphs, the space included.
    ASSERT_EQ(layout.Glyphs.size(), 6u);
    EXPECT_EQ(layout.Glyphs[3].CodePoint, U'é');
    EXPECT_EQ(layout.Glyphs[5].CodePoint, U'€');
    // Glyph 0 is what a font shows for a missing character, so these checks prove the font has
    // both.
    EXPECT_NE(layout.Glyphs[3].GlyphIndex, 0);
    EXPECT_NE(layout.Glyphs[5].GlyphIndex, 0);
    EXPECT_NE(layout.Glyphs[3].GlyphIndex, font.GlyphIndex(U'e'));
}

TEST(Utf8, MalformedBytesBecomeOneReplacementEach)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string decoded;
    };
    // A malformed sequence yields one U+FFFD however many bytes it spans, and the valid letter
    // after it survives: E2 82 'z' gives U+FFFD and 'z'. By plain bit arithmetic C0 AF would be
    // '/', ED A0 80 would be U+D800 and F4 90 80 80 would be 0x110000, one past the last code
    // point. The last literal is split because "\xFFa" would read the 'a' as another hex digit.
    const Case cases[] = {
        {"ascii", "Ab1", U"Ab1"},
        {"two to four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB2", U"é€\U0001F3B2"},
        {"stray continuation", "a\x80z", U"a\uFFFDz"},
        {"truncated before the next letter", "\xE2\x82z", U"\uFFFDz"},
        {"truncated at the end", "z\xF0\x9F", U"z\uFFFD"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"past the last code point", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"invalid lead",
            "\xFF"
            "a",
            U"\uFFFDa"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded) << c.what;
}

} // namespace
} // namespace platform
