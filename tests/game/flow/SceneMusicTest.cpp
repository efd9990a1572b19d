/*
 * Checks which music loop plays as scenes change, and that losing the focus pauses the sound until
 * it returns.
 */
#include <gtest/gtest.h>

#include "game/flow/ReloadingController.h"
#include "game/ui/UIController.h"
#include "platform/audio/RecordingAudio.h"
#include "support/HeadlessGame.h"

namespace {

TEST(SceneMusicTest, EachSceneHasItsLoopAndTheNextOneTakesOverAtTheFadeOut)
{
    testing_support::HeadlessGame game(1);
    game.Step(0.5);
    EXPECT_EQ(game.Audio().Music(), "MainLoop");
    // Leaving for the treasure hunt: the mini-game loop is asked for as the fade out begins.
    game.Get<UIController>("Canvas").reloadingController->SceneIndex = 2;
    // SceneIndex has to be set before this call, because the next scene's loop is expected at
    // once, with no frame in between.
    game.Get<UIController>("Canvas").SetBlackOutOn();
    EXPECT_EQ(game.Audio().Music(), "MiniGameLoop");
    // Long enough for the fade and the scene change, after which the same loop must still be
    // playing.
    game.Step(1.5);
    EXPECT_EQ(game.Engine().ActiveSceneIndex(), 2);
    EXPECT_EQ(game.Audio().Music(), "MiniGameLoop");
}

TEST(SceneMusicTest, TheSoundPausesWithTheFocusAndComesBackWithIt)
{
    testing_support::HeadlessGame game(1);
    game.Step(0.2);
    game.Engine().SendFocus(false);
    EXPECT_TRUE(game.Audio().Paused());
    game.Engine().SendFocus(true);
    EXPECT_FALSE(game.Audio().Paused());
}

} // namespace
