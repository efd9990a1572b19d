/*
 * Checks the two ways from scene 0 to scene 1: a tap on PlayButton, which acts by the next frame,
 * and a wait that ends between 0.9 and 1.1 seconds.
 */
#include <gtest/gtest.h>

#include "support/HeadlessGame.h"

namespace {

TEST(LaunchSplashTest, PlayLeadsToTheHouseAtOnce)
{
    testing_support::HeadlessGame tapped(0);
    tapped.Step(0.2);
    tapped.Tap("PlayButton");
    tapped.Frame();
    EXPECT_EQ(tapped.Engine().ActiveSceneIndex(), 1);
    // The one-second wait would also have run out by now.
    tapped.Step(1.0);
    EXPECT_EQ(tapped.Engine().ActiveSceneIndex(), 1) << "one tap, one scene change";
}

TEST(LaunchSplashTest, WithoutATapTheSplashLeadsToTheHouseAfterASecond)
{
    testing_support::HeadlessGame waiting(0);
    waiting.Step(0.9);
    EXPECT_EQ(waiting.Engine().ActiveSceneIndex(), 0);
    waiting.Step(0.2);
    EXPECT_EQ(waiting.Engine().ActiveSceneIndex(), 1);
}

} // namespace
