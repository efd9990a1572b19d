#include <gtest/gtest.h>

#include "scenes/SceneCore.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

// The main scene opens under its fade-in cover: its first frame is the cover's one colour, the next frames let
// the scene through, and only the fade's end leaves the scene alone for a picture.
TEST(FadeCoverTest, TheSceneIsSeenFromTheSecondFrameAndShownAloneAfterTheFade)
{
    HeadlessGame game;
    game.Frame();
    EXPECT_TRUE(scenes::FadeCoverHidesAll(game.Scene()));
    EXPECT_TRUE(scenes::FadeCoverShows(game.Scene()));
    game.Frame();
    EXPECT_FALSE(scenes::FadeCoverHidesAll(game.Scene()));
    EXPECT_TRUE(scenes::FadeCoverShows(game.Scene()));
    game.Step(1.0);
    EXPECT_FALSE(scenes::FadeCoverHidesAll(game.Scene()));
    EXPECT_FALSE(scenes::FadeCoverShows(game.Scene()));
}

} // namespace
