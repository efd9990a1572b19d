#include <gtest/gtest.h>

#include "app/QuitSignals.h"
#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "support/HeadlessGame.h"

namespace {

TEST(QuitTest, AQuitRightAfterASceneLoadStillSaves)
{
    testing_support::HeadlessGame game(2);
    game.Frame();
    Profile::SetMoney(4242); // coins won in the mini-game
    game.Engine().LoadScene(1);
    game.Frame(); // the main scene is built but has not started
    app::QuitAsFocusLoss(game.Engine());
    EXPECT_EQ(game.Engine().ActiveSceneIndex(), 1);
    EXPECT_EQ(game.Store().GetInt("Money"), 4242);
}

} // namespace
