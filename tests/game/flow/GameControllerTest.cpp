/*
 * Plays whole headless games to check level analytics, the sequence a mini-game scene starts, and
 * the way back to scene 1. Level events asked for while analytics is not initialised wait in the
 * controller, and later frames send them in the order they were asked for. Profile is reached
 * without a game object, so its values carry over from one scene to the next.
 */
#include <gtest/gtest.h>

#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "support/HeadlessGame.h"

namespace {

using Event = platform::RecordingAnalytics::Event;
using testing_support::HeadlessGame;

TEST(GameControllerTest, LevelEventsWaitForAnalyticsAndAreSentOnceEach)
{
    HeadlessGame game;
    game.Frame();
    game.Analytics().SetInitialized(false);
    auto& controller = game.Get<GameController>("GameController");

    controller.AnalyticsLevelStarted();
    // With the index at 1, completion reports 0 and the next start reports 2: one below and one
    // above the index.
    Profile::SetBuildGroupIndex(1);
    controller.AnalyticsLevelCompleted();
    controller.AnalyticsLevelStarted();
    // The group index is read when the event is asked for, not when it is sent.
    Profile::SetBuildGroupIndex(5);
    game.Step(1.0);
    EXPECT_TRUE(game.Analytics().Events().empty());

    game.Analytics().SetInitialized(true);
    game.Step(1.0);
    const std::vector<Event> expected = {
        {Event::Kind::LevelStarted, 1},
        {Event::Kind::LevelCompleted, 0},
        {Event::Kind::LevelStarted, 2},
    };
    EXPECT_EQ(game.Analytics().Events(), expected);
}

TEST(GameControllerTest, EachModeStartsItsOwnSceneAndAnUnknownModeStartsNothing)
{
    struct Case {
        int scene;
        int mode;
        const char* sequence;
        bool running;
    };
    const Case cases[] = {
        {2, 1, "TreasureHuntIE", true},
        {3, 2, "AttackModeIE", true},
        {2, 7, "TreasureHuntIE", false},
        {3, -1, "AttackModeIE", false},
    };
    for (const Case& c : cases) {
        HeadlessGame game(c.scene);
        auto& controller = game.Get<GameController>("GameController");
        // The mode must be set before the first frame, which is expected to leave the sequence
        // running. The cast lets 7 and -1 through as modes.
        controller.mode = static_cast<GameController::Mode>(c.mode);
        game.Frame();
        EXPECT_EQ(controller.IsSequenceRunning(c.sequence), c.running) << "mode " << c.mode;
    }
}

TEST(GameControllerTest, AMiniGameReturnsToTheMainSceneWithTheProfileInMemory)
{
    HeadlessGame game(2);
    game.Frame();
    // The amount would differ afterwards if the main scene's start-up replaced the profile in
    // memory.
    Profile::SetMoney(31337); // coins the mini-game paid
    game.Get<UIController>("Canvas").LoadMainScene();
    game.Step(1.0);
    EXPECT_EQ(game.Engine().ActiveSceneIndex(), 1);
    EXPECT_EQ(Profile::money(), 31337);
}

} // namespace
