#include <limits>

#include <gtest/gtest.h>

#include "game/ui/DiceMode.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "scenes/Props.h"
#include "support/HeadlessGame.h"

namespace {

constexpr std::int32_t Hour = 3600;
constexpr std::int32_t Day = 24 * Hour;

// The countdown reads minutes and seconds up to 999:59, hours and minutes below a day, days and hours
// beyond; a clock set back a month or more makes waits that long. Every form fits the pill.
TEST(TimerTextTest, EachWaitReadsInItsUnitsAndFitsThePill)
{
    testing_support::HeadlessGame game;
    game.Frame();
    DiceMode& mode = game.Get<DiceMode>("DicePanel");
    std::string error;
    const platform::FontLibrary* fonts = platform::FontLibrary::InstalledOrDefault(error);
    ASSERT_NE(fonts, nullptr) << error;
    const platform::Label& label = *mode.SpinsTimerTxt;
    // The text is centred beside the bolt, which stands its own width and a margin in from the pill's left edge.
    constexpr float BoltMargin = 14.0f;
    const float room = game.Object("SpinsTimer").GetComponent<platform::RectNode>()->Size.x
        - game.Object("SpinsTimerIcon").GetComponent<platform::RectNode>()->Size.x - 2 * BoltMargin;

    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "00:00"},
        {-5, "00:00"},
        {59, "00:59"},
        {125, "02:05"},
        {Hour - 1, "59:59"},
        {Hour, "60:00"},
        {6000, "100:00"},
        {1000 * 60 - 1, "999:59"},
        {1000 * 60, "16h 40m"},
        {Day - 1, "23h 59m"},
        {Day, "1d 0h"},
        {29 * Day + 15 * Hour + 1234, "29d 15h"},
        {100 * Day - 1, "99d 23h"},
        {100 * Day, "100d+"},
        {std::numeric_limits<std::int32_t>::max(), "100d+"},
    };
    for (const auto& [seconds, text] : cases) {
        mode.DisplayTimer(seconds);
        EXPECT_EQ(label.Text, text) << seconds << " s";
        EXPECT_EQ(mode.TimeValue, text);
        EXPECT_EQ(static_cast<std::int64_t>(mode.TimerMinutes) * 60 + mode.TimerSecornds, seconds);
        const float width = platform::MeasureText(fonts->Text(platform::FontWeight::Bold), text, label.FontSize).x;
        EXPECT_GE(label.FontSize, scenes::ReadableFontSize);
        EXPECT_LE(width, room) << text << " is wider than its label";
    }
}

} // namespace
