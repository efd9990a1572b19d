/*
 * Checks when losing the focus writes the profile to settings.json, and how the game moves between
 * scenes through the splash and the half-second fade. The first frame runs the start-up, so what
 * happens before and after it differs.
 */
#include <gtest/gtest.h>

#include "game/flow/GameController.h"
#include "game/flow/LoadingSystem.h"
#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

TEST(LoadingSystemTest, FocusLossSavesOnlyOnceTheStartUpHasRun)
{
    HeadlessGame game;
    const auto file = game.DataDir() / "settings.json";
    Profile::SetMoney(1);
    game.Engine().SendFocus(false);
    EXPECT_FALSE(std::filesystem::exists(file)) << "saved the defaults over a profile not loaded yet";

    game.Frame();
    EXPECT_TRUE(game.Get<LoadingSystem>("LoadingSystem").IsInit);
    game.Engine().SendFocus(true);
    EXPECT_FALSE(std::filesystem::exists(file)) << "a focus gain saved";
    game.Engine().SendFocus(false);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(LoadingSystemTest, TheLaunchSceneLeadsToTheMainSceneWithinASecond)
{
    HeadlessGame game(0);
    game.Step(1.0);
    // The extra frame allows for a change that lands just after the full second.
    game.Frame();
    EXPECT_EQ(game.Engine().ActiveSceneIndex(), 1);
}

TEST(LoadingSystemTest, ATapOnTheSplashGoesOnAtOnce)
{
    HeadlessGame game(0);
    game.Frame();
    // The tap is queued as raw pointer events at a point, so no button is named as its target.
    game.Engine().QueuePointerEvent({platform::PointerEvent::Kind::Down, 0, {10, 10}});
    game.Engine().QueuePointerEvent({platform::PointerEvent::Kind::Up, 0, {10, 10}});
    game.Frame();
    EXPECT_EQ(game.Engine().ActiveSceneIndex(), 1);
}

TEST(LoadingSystemTest, TheFadeOutCoverLoadsTheNextSceneAndTheFadeInCoverEndsByItself)
{
    HeadlessGame game;
    game.Frame();
    platform::SceneObject& fadeIn = game.Object("BlackoutOff");
    EXPECT_TRUE(fadeIn.ActiveSelf());
    game.Step(1.0);
    EXPECT_FALSE(fadeIn.ActiveSelf());

    auto& ui = game.Get<UIController>("Canvas");
    Profile::SetMoney(4321);
    ui.LoadMainScene();
    game.Step(1.0);
    EXPECT_EQ(game.Engine().ActiveSceneIndex(), 1);
    // At 60 frames a second the step is about 60 frames and the fade uses about 30, leaving about
    // 30 for the new scene. The old scene would have counted over 120.
    EXPECT_LT(game.Scene().FrameCount(), 40u) << "the main scene was loaded afresh after the half-second fade";
    EXPECT_EQ(Profile::money(), 4321);
}

} // namespace
