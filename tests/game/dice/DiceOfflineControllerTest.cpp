/*
 * Tests how the supply of dice rolls refills, both while the player is away and while the game
 * runs. Each test writes a save into a temporary directory, opens a headless game on it and runs
 * the start-up frame, which turns the time since the stored session into spins. The parameterised
 * cases check that frame's result; the other tests go on to spend, buy or wait, and compare spins,
 * countdown and store.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/dice/DiceOfflineController.h"
#include "game/dice/TuningAssets.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "platform/text/DateTimeText.h"
#include "support/CaseName.h"
#include "support/HeadlessGame.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace {

using testing_support::HeadlessGame;

// The clock HeadlessGame starts at.
const platform::LocalDateTime Now = platform::LocalDateTime::FromCivil(2026, 6, 24, 15, 5, 9);

// A negative argument gives a time ahead of the clock, so SecondsAgo(-100) stands for a clock that
// was set back.
std::string SecondsAgo(double seconds)
{
    return platform::FormatDateTime(Now.AddSeconds(-seconds));
}

// A player who comes back to the main scene with this store; RollTime 300, MaxSpin 10 as in the worked examples.
struct Return {
    int spins = 2;
    int diceLevel = 50;
    // An empty optional leaves the key out of the save, which is not the same as a stored 0.
    std::optional<int> rollsTime = 120;
    std::optional<std::string> lastSession;
};

class ReturningPlayer {
public:
    explicit ReturningPlayer(const Return& r)
    {
        nlohmann::json saved{{"Spins", r.spins}, {"DiceLvl", r.diceLevel}};
        if (r.rollsTime)
            saved["RollsTime"] = *r.rollsTime;
        if (r.lastSession)
            saved["LastSessionTime"] = *r.lastSession;
        testing_support::WriteFile(m_dir.Path() / "settings.json", saved.dump());
        scenes::GameAssets assets = testing_support::ShippedAssets();
        assets.economy = TuningAssets::MakeEconomyData(10, 300, {1000}, {1000}, {});
        m_game.emplace(1, m_dir.Path(), assets);
        m_game->Frame(); // the scene's start-up credits the time away
    }

    HeadlessGame& Game() { return *m_game; }
    DiceOfflineController& Supply() { return m_game->Get<DiceOfflineController>("DiceControllers"); }
    std::string StoredTime() { return m_game->Store().GetString("LastSessionTime"); }
    // The default of -1 tells a missing key from a stored countdown of 0.
    int StoredTimer() { return m_game->Store().GetInt("RollsTime", -1); }

private:
    testing_support::TempDir m_dir;
    // Declared after the directory so that it is destroyed first, while its files still exist. It
    // is optional because the save must be written before the game is made.
    std::optional<HeadlessGame> m_game;
};

struct AccrualCase {
    const char* story;
    Return saved;
    int spins;
    // The countdown before its first tick: a running case with 20 here shows 19 once the start-up
    // frame is over.
    int timer;
    bool running;
};

class OfflineAccrualTest : public testing::TestWithParam<AccrualCase> {};

TEST_P(OfflineAccrualTest, CreditsTheTimeAwayAtStart)
{
    const AccrualCase& c = GetParam();
    ReturningPlayer player(c.saved);
    EXPECT_EQ(Profile::spins(), c.spins);
    // A running countdown has already ticked once in the start-up frame.
    EXPECT_EQ(player.Supply().Timer, c.running ? c.timer - 1 : c.timer);
    EXPECT_EQ(player.Supply().TimerStarted, c.running);
}

// With 300 s to a spin, 700 s is two spins and 100 s over, which takes the countdown from 120 to
// 20. At 730 s the rest is 130 s, more than the 120 left, so a third spin comes and the countdown
// is 300 - 130 = 170. A supply filled by the credit keeps the stored 120, while one already full
// shows 0.
INSTANTIATE_TEST_SUITE_P(Cases, OfflineAccrualTest,
    testing::Values(
        AccrualCase{"away 700 s: two spins, 100 s off the countdown", {2, 50, 120, SecondsAgo(700)}, 4, 20, true},
        AccrualCase{"away 730 s: a third spin from the countdown", {2, 50, 120, SecondsAgo(730)}, 5, 170, true},
        AccrualCase{
            "the same at level 40 credits but does not run the timer", {2, 40, 120, SecondsAgo(700)}, 4, 20, false},
        AccrualCase{"away long enough to fill the supply", {2, 50, 120, SecondsAgo(100000)}, 10, 120, false},
        AccrualCase{"a clock set back adds to the countdown", {2, 50, 120, SecondsAgo(-100)}, 2, 220, true},
        AccrualCase{"an unreadable stored time is no time away", {2, 50, 120, "yesterday"}, 2, 120, true},
        AccrualCase{"a stored countdown of 0 starts afresh", {2, 50, 0, SecondsAgo(50)}, 2, 250, true},
        AccrualCase{"a full supply is left alone", {10, 50, 120, SecondsAgo(5000)}, 10, 0, false},
        AccrualCase{"more than full is left alone", {12, 50, 120, SecondsAgo(5000)}, 12, 0, false}),
    testing_support::NamedByStory());

TEST(RollSupplyTest, AFirstStartWritesAFreshCountdownButDoesNotRunIt)
{
    ReturningPlayer player({0, 0, std::nullopt, std::nullopt});
    EXPECT_EQ(Profile::spins(), 0);
    EXPECT_EQ(player.Supply().Timer, 300);
    EXPECT_FALSE(player.Supply().TimerStarted);
    EXPECT_EQ(player.StoredTimer(), 300);
    EXPECT_EQ(player.StoredTime(), platform::FormatDateTime(Now));
}

// Ticks fall 0, 1, 2 and more seconds after the roll and show 299, 298, 297 and so on: the tick at
// 298 s stores 1 and the one at 299 s gives the spin. The steps end at 298.5 s and 299.5 s,
// between ticks, so neither check hangs on rounding.
TEST(RollSupplyTest, ARollFromExactlyTheMaximumStartsTheCountdown)
{
    ReturningPlayer player({10, 0, 120, SecondsAgo(10)});
    player.Game().Step(5);
    player.Supply().MinusRoll();
    EXPECT_EQ(Profile::spins(), 9);
    EXPECT_TRUE(player.Supply().TimerStarted);
    // The first tick runs at once, and stores what it shows.
    EXPECT_EQ(player.Supply().Timer, 299);
    EXPECT_EQ(player.StoredTimer(), 299);
    EXPECT_EQ(player.StoredTime(), platform::FormatDateTime(Now.AddSeconds(5)));

    // 299 seconds later the spin is back, the supply is full and the countdown stops; the store keeps
    // the last tick that did not complete a spin.
    player.Game().Step(298.5);
    EXPECT_EQ(Profile::spins(), 9);
    player.Game().Step(1.0);
    EXPECT_EQ(Profile::spins(), 10);
    EXPECT_FALSE(player.Supply().TimerStarted);
    EXPECT_EQ(player.StoredTimer(), 1);
    player.Game().Step(5);
    EXPECT_EQ(Profile::spins(), 10);
}

// The spins go 12, 11, 10, 9 against a maximum of 10, so the third roll is the first to leave the
// supply short.
TEST(RollSupplyTest, ARollAboveTheMaximumDoesNotStartTheCountdown)
{
    ReturningPlayer player({12, 0, 120, SecondsAgo(10)});
    player.Supply().MinusRoll();
    EXPECT_EQ(Profile::spins(), 11);
    EXPECT_FALSE(player.Supply().TimerStarted);
    player.Supply().MinusRoll();
    EXPECT_EQ(Profile::spins(), 10);
    EXPECT_FALSE(player.Supply().TimerStarted);
    player.Supply().MinusRoll();
    EXPECT_TRUE(player.Supply().TimerStarted) << "the roll from exactly the maximum starts it";
}

// With room left in the supply, the fresh 300 is stored too, unlike the refill to the maximum
// above. The spins come 1 s and 301 s after start-up; the checks fall at 1, 300.5 and 301.5 s.
TEST(RollSupplyTest, ACountdownThatCompletesRestartsAtTheFullTime)
{
    ReturningPlayer player({3, 50, 2, SecondsAgo(0)});
    // Shown 1 at start; the spin comes with the next tick, then a whole countdown of 300 s.
    player.Game().Step(1.0);
    EXPECT_EQ(Profile::spins(), 4);
    EXPECT_EQ(player.Supply().Timer, 300);
    EXPECT_EQ(player.StoredTimer(), 300);
    player.Game().Step(299.5);
    EXPECT_EQ(Profile::spins(), 4);
    player.Game().Step(1.0);
    EXPECT_EQ(Profile::spins(), 5);
}

TEST(RollSupplyTest, SpendingWithNoSpinsDoesNothing)
{
    ReturningPlayer player({0, 50, 120, SecondsAgo(0)});
    player.Supply().MinusRoll();
    EXPECT_EQ(Profile::spins(), 0);
}

// Buying 3 takes the spins from 2 to 5, short of 10, and must not reset the countdown; 5 more
// reach the maximum.
TEST(RollSupplyTest, BoughtSpinsLeaveTheCountdownRunning)
{
    ReturningPlayer player({2, 50, 120, SecondsAgo(0)});
    const int timer = player.Supply().Timer;
    player.Supply().AddRoll(true, 3);
    EXPECT_EQ(Profile::spins(), 5);
    EXPECT_EQ(player.Supply().Timer, timer);
    player.Supply().AddRoll(true, 5);
    EXPECT_FALSE(player.Supply().TimerStarted) << "reaching the maximum stops it";
}

} // namespace
