#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "platform/core/Engine.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/ui/LabelFit.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "platform/window/Window.h"
#include "scenes/Props.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

// The short form of an amount shown in full, and texts that are not amounts left as they are.
TEST(CounterFitTest, AnAmountShortensToItsThousandsAndOtherTextsStay)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1,000", "1.0K"},
        {"68,704,239", "68.7M"},
        {"2,147,483,647", "2.1B"},
        {"-1,500", "-1.5K"},
        {"3/5", "3/5"},
        {"Claim!", "Claim!"},
        {"", ""},
        {"-", "-"},
        {"99,999,999,999", "99,999,999,999"},
    };
    for (const auto& [full, shortForm] : cases)
        EXPECT_EQ(scenes::ShortCount(full), shortForm) << full;
}

// The coins and the spins fit their pills at every amount the game can reach, at the readable size or more: the
// coins in full, shrunk as they grow, the spins cut to K, M or B once they no longer fit in full. The counters'
// reference layout is the same at every window shape, so one shape stands for all.
TEST(CounterFitTest, EveryCountFitsItsPillUpToTheLargestBalance)
{
    HeadlessGame game;
    game.Engine().SetScreenSize(platform::Window::MinimumSize);
    game.Frame();
    std::string error;
    const platform::FontLibrary* fonts = platform::FontLibrary::InstalledOrDefault(error);
    ASSERT_NE(fonts, nullptr) << error;
    const platform::Font& bold = fonts->Text(platform::FontWeight::Bold);
    constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();

    struct Case {
        const char* counter;
        std::int32_t amount;
        const char* drawn; // what the pill shows
    };
    const Case cases[] = {
        {"MoneyTxt", 0, "0"},
        {"MoneyTxt", 25'000, "25,000"},
        {"MoneyTxt", 68'704'239, "68,704,239"},
        {"MoneyTxt", 999'999'999, "999,999,999"},
        {"MoneyTxt", Most, "2,147,483,647"},
        {"SpinTxt", 30, "30"},
        {"SpinTxt", 9'999, "9,999"},
        {"SpinTxt", 123'456, "123.4K"},
        {"SpinTxt", 9'999'999, "9.9M"},
        {"SpinTxt", Most, "2.1B"},
    };
    for (const Case& c : cases) {
        platform::Label& label = *game.Object(c.counter).GetComponent<platform::Label>();
        label.Text = Profile::CostToString(c.amount);
        const platform::FittedText fitted = platform::FitLabel(label, bold);
        EXPECT_EQ(fitted.Text, c.drawn) << c.counter << " " << c.amount;
        EXPECT_GE(fitted.FontSize, scenes::ReadableFontSize) << c.counter << " " << c.amount;
        EXPECT_LE(fitted.FontSize, label.FontSize) << c.counter << " " << c.amount;
        const float room = label.Object().GetComponent<platform::RectNode>()->Size.x;
        EXPECT_LE(platform::MeasureText(bold, fitted.Text, fitted.FontSize).x, room) << c.counter << " " << c.amount;
    }
}

} // namespace
