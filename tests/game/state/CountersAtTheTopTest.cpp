#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "game/dice/DiceGame.h"
#include "game/dice/DiceOfflineController.h"
#include "game/dice/Prizes.h"
#include "game/state/Profile.h"
#include "game/state/SharedRules.h"
#include "support/CaseName.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

constexpr std::int32_t Top = std::numeric_limits<std::int32_t>::max();

TEST(CountersAtTheTopTest, ASteppedCounterStaysWithinThe32BitRange)
{
    EXPECT_EQ(rules::Stepped(Top, 1), Top);
    EXPECT_EQ(rules::Stepped(Top - 1, 5), Top);
    EXPECT_EQ(rules::Stepped(std::numeric_limits<std::int32_t>::min(), -1), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(rules::Stepped(41, 1), 42);
    EXPECT_EQ(rules::Saturated(1LL << 40), Top);
}

// Each counter the game steps, set to the largest value and stepped the way play steps it. A counter that
// wrapped would turn negative (and the sanitized build stops at the overflow itself).
struct AtTheTop {
    const char* story;
    std::function<void(std::int32_t)> set;
    std::function<std::int32_t()> get;
    std::vector<std::int32_t> prizes; // the scripted prizes of the rolls made
    std::int32_t after = Top;         // the counter once the prize is paid
};

class RollAtTheTopTest : public testing::TestWithParam<AtTheTop> {};

TEST_P(RollAtTheTopTest, ARollStepsTheCounterAndKeepsItAtTheLargestValue)
{
    const AtTheTop& c = GetParam();
    dice_test::DiceGame game(c.prizes);
    c.set(Top);
    game.RollToPayout();
    game.Step(3.0); // the jackpot's sequence and the counters' animations
    EXPECT_EQ(c.get(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Counters, RollAtTheTopTest,
    testing::Values(
        // At the top the scripted opening is long past: the level must not wrap to 0 and play it again.
        AtTheTop{"the dice level", Profile::SetDiceLvl, Profile::diceLevel, {0}},
        AtTheTop{"coins", Profile::SetMoney, Profile::money, {3}},
        AtTheTop{"the jackpot's coins", Profile::SetMoney, Profile::money, {prizes::Prize10000}},
        // Any tier is reached at the top: it pays, and the quest's next tier starts from nothing.
        AtTheTop{"compasses", Profile::SetCompas, Profile::compas, {12}, 0},
        AtTheTop{"books", Profile::SetBooks, Profile::books, {15}, 0}),
    testing_support::NamedByStory());

TEST(CountersAtTheTopTest, ADiceLevelAtTheTopRollsAtRandomAndStaysThere)
{
    // The scripted table would pay the empty prize every roll; past it, the prizes are drawn.
    dice_test::DiceGame game(std::vector<std::int32_t>(40, 0));
    Profile::SetDiceLvl(Top);
    game.RollToPayout();
    EXPECT_EQ(Profile::diceLevel(), Top);
    EXPECT_TRUE(game.Object("HandCalendarButton").ActiveSelf()) << "a roll past the opening asks for the calendar hint";
}

TEST(CountersAtTheTopTest, SpinsAddedAtTheTopStayThere)
{
    dice_test::DiceGame game({0});
    Profile::SetSpins(Top);
    game.Dice().AddRolls(5);
    EXPECT_EQ(Profile::spins(), Top);
    game.Get<DiceOfflineController>("DiceControllers").AddRoll(true, 5);
    EXPECT_EQ(Profile::spins(), Top);
}

// The mini-games count themselves once paid, whatever their level.
TEST(CountersAtTheTopTest, AMiniGamePlayedAtTheTopLevelPaysAndKeepsTheLevel)
{
    {
        HeadlessGame hunt(2);
        hunt.Frame();
        Profile::SetTHLevel(Top);
        Profile::SetMoney(Top - 10);
        hunt.Step(4.6);
        hunt.Tap("Aim0");
        for (int frame = 0; frame < 60 * 15 && hunt.Engine().ActiveSceneIndex() == 2; ++frame)
            hunt.Frame();
        EXPECT_EQ(Profile::thLevel(), Top);
        EXPECT_EQ(Profile::money(), Top) << "the prize fills the purse to the top";
    }
    HeadlessGame attack(3);
    attack.Frame();
    Profile::SetAttackLevel(Top);
    attack.Step(0.6);
    attack.Tap("Aim0");
    for (int frame = 0; frame < 60 * 15 && attack.Engine().ActiveSceneIndex() == 3; ++frame)
        attack.Frame();
    EXPECT_EQ(attack.Engine().ActiveSceneIndex(), 1) << "the attack was played to its end";
    EXPECT_EQ(Profile::attackLevel(), Top);
}

} // namespace
