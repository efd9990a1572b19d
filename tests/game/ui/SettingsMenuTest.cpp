/*
 * Drives the settings card by taps in a headless game and checks where each choice ends up: the
 * word on its label, its stored key, and the audio and haptics services. One parameterised test
 * takes a toggle off and on again in a fresh game. Two plain tests carry the choices over a
 * restart through a shared directory, and look for the version on the card.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/state/PlayerSettings.h"
#include "platform/core/SceneObject.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/ui/Label.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

// toggle names the button in the scene and, with "State" added, the label beside it: "MusicToggle"
// reads its word from "MusicToggleState".
struct ToggleCase {
    const char* toggle;
    const char* key;
};

class SettingsMenuTest : public testing::TestWithParam<ToggleCase> {};

// Each toggle shows its state in words, keeps it under its key (present with 1 means off) and comes
// back on with a second tap.
TEST_P(SettingsMenuTest, AToggleTurnsItsChoiceOffAndOnAndSaysSo)
{
    const ToggleCase& c = GetParam();
    HeadlessGame game;
    game.Step(1.0);
    game.Tap("SettingsButton");
    game.Step(0.3); // the card pops in
    ASSERT_TRUE(game.Object("SettingsMenu").ActiveInHierarchy());
    EXPECT_EQ(game.Get<platform::Label>(std::string(c.toggle) + "State").Text, "ON");

    game.Tap(c.toggle);
    // The default of 0 makes a key that was never written fail here instead of passing for off.
    EXPECT_EQ(game.Store().GetInt(c.key, 0), 1);
    EXPECT_EQ(game.Get<platform::Label>(std::string(c.toggle) + "State").Text, "OFF");

    game.Tap(c.toggle);
    // Turning a choice on removes its key; a stored 0 would fail this check.
    EXPECT_FALSE(game.Store().HasKey(c.key));
    EXPECT_EQ(game.Get<platform::Label>(std::string(c.toggle) + "State").Text, "ON");

    game.Tap("SettingsMenuClose");
    EXPECT_FALSE(game.Object("SettingsMenu").ActiveInHierarchy());
}

// The last argument names each run after its toggle. GoogleTest accepts only unique names made of
// letters, digits and underscores, so a new case needs such a toggle name.
INSTANTIATE_TEST_SUITE_P(EveryToggle, SettingsMenuTest,
    testing::Values(ToggleCase{"MusicToggle", "MusicOff"}, ToggleCase{"SoundToggle", "SoundOff"},
        ToggleCase{"HapticsToggle", "HapticsOff"}),
    [](const testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.toggle); });

TEST(SettingsChoicesTest, OffChoicesReachTheAudioAndTheHapticsAndSurviveARestart)
{
    // Declared outside the inner block so that the directory outlives the first game, which is
    // destroyed at the closing brace before the second one opens the same path.
    testing_support::TempDir dir;
    {
        HeadlessGame game(1, dir.Path());
        game.Step(1.0);
        game.Tap("SettingsButton");
        game.Step(0.3);
        game.Tap("SoundToggle");
        game.Tap("MusicToggle");
        game.Tap("HapticsToggle");
        EXPECT_FALSE(game.Audio().SoundOn());
        EXPECT_FALSE(game.Audio().MusicOn());
        game.Engine().SendFocus(false); // the save of a focus loss
    }
    HeadlessGame game(1, dir.Path());
    game.Step(1.0);
    EXPECT_FALSE(game.Audio().SoundOn());
    EXPECT_FALSE(game.Audio().MusicOn());
    game.Tap("SettingsButton");
    EXPECT_EQ(game.Get<platform::Label>("SoundToggleState").Text, "OFF");
    // A refused build would pulse and click; with both off, neither reaches the player.
    game.Audio().Clear();
    const size_t pulses = game.Haptics().Pulses().size();
    game.Tap("SettingsMenuClose");
    game.Tap("BuildButton");
    EXPECT_EQ(game.Haptics().Pulses().size(), pulses);
    EXPECT_TRUE(game.Audio().Plays("").empty());
}

TEST(SettingsChoicesTest, TheCardShowsTheVersion)
{
    HeadlessGame game;
    game.Step(0.5);
    EXPECT_NE(game.Get<platform::Label>("SettingsMenuVersion").Text.find(ROLLHOUSE_VERSION_TEXT), std::string::npos);
}

} // namespace
