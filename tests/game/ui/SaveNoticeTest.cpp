/*
 * Checks the notice that tells the player saves are failing, first from error code to words, then
 * through a whole run of failure and recovery. The second test drives one headless game through
 * stages that build on each other: a disk that is full once, a disk that stays blocked, and a
 * mended one. The diagnostics taken before the first failure are the baseline, and the line counts
 * cover what was added since.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <string>

#include "game/flow/ReloadingController.h"
#include "game/state/Profile.h"
#include "game/state/SaveSystem.h"
#include "game/ui/SaveNotice.h"
#include "platform/ui/Label.h"
#include "support/FailingDisk.h"
#include "support/HeadlessGame.h"

namespace {

using platform::SaveFault;
using testing_support::FailingDisk;
using testing_support::HeadlessGame;

TEST(SaveNoticeTest, TheNoticeSaysWhySavesFailInTheWordsOfTheirError)
{
    const std::pair<int, const char*> cases[] = {
        {ENOSPC, "Progress is not being saved:\nthe disk is full"},
        {EDQUOT, "Progress is not being saved:\nthe disk is full"},
        {EROFS, "Progress is not being saved:\nthe disk is read-only"},
        {EACCES, "Progress is not being saved:\nthe disk is read-only"},
        {EPERM, "Progress is not being saved:\nthe disk is read-only"},
        {ENOENT, "Progress is not being saved:\nsaving failed"},
        {EIO, "Progress is not being saved:\nsaving failed"},
    };
    for (const auto& [error, words] : cases)
        EXPECT_EQ(SaveNotice::NoticeText(platform::SaveFaultOf(error)), words) << error;
    // No fault gives an empty text, the same value the next test reads for a hidden notice.
    EXPECT_EQ(SaveNotice::NoticeText(SaveFault::None), "");
}

int LinesIn(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The game's store writes in the background, as in play: a failure is learnt when the writer has tried.
TEST(SaveNoticeTest, ANoticeShowsWhileSavesFailFollowsTheirFaultAndGoesOnceOneWorks)
{
    HeadlessGame game;
    game.Store().WriteInBackground();
    game.Step(2.0);
    game.Store().WaitForSaves();
    const std::string before = game.Diagnostics();
    EXPECT_FALSE(game.Object("SaveNotice").ActiveSelf());
    // The wait lets the background writer finish its attempt, and the frame after it lets the
    // notice take up the result. A hidden notice reads as "", so one comparison covers both
    // visibility and words.
    auto shown = [&game] {
        game.Store().WaitForSaves();
        game.Frame();
        return game.Object("SaveNotice").ActiveSelf() ? game.Get<platform::Label>("SaveNoticeTxt").Text : "";
    };

    const FailingDisk disk(game.DataDir());
    disk.FillOnce();
    Profile::SetMoney(4321);
    game.Step(SaveSystem::SaveEvery + 0.1);
    EXPECT_EQ(shown(), "Progress is not being saved:\nthe disk is full");
    const std::string told = game.Diagnostics().substr(before.size());
    EXPECT_EQ(LinesIn(told), 1) << told;
    EXPECT_NE(told.find("could not save " + (game.DataDir() / "settings.json").string()), std::string::npos) << told;
    EXPECT_NE(told.find("No space left on device"), std::string::npos) << told;

    // The disk stays unwritable: the game plays on, tries again at its pace and before a scene change, and tells
    // nothing more; the notice follows the latest error, in the next scene too.
    disk.Block();
    // Each round makes a new change and lets both the retry delay and the save interval pass, so
    // another attempt is due each time.
    for (int i = 0; i < 3; ++i) {
        Profile::SetMoney(5000 + i);
        game.Step(SaveSystem::RetryAfterFailure + SaveSystem::SaveEvery);
        game.Store().WaitForSaves();
    }
    // Set while the disk is still blocked; finding 6000 in the file at the end shows the value
    // outlived the failed saves.
    Profile::SetMoney(6000);
    auto& reloading = game.Get<ReloadingController>("ReloadingController");
    reloading.SceneIndex = 2;
    reloading.LoadScene();
    game.Step(0.5);
    EXPECT_EQ(game.Engine().ActiveSceneIndex(), 2);
    EXPECT_EQ(shown(), "Progress is not being saved:\nsaving failed");
    EXPECT_EQ(LinesIn(game.Diagnostics().substr(before.size())), 1) << game.Diagnostics();

    disk.Mend();
    game.Step(SaveSystem::RetryAfterFailure + 2 * SaveSystem::SaveEvery);
    EXPECT_EQ(shown(), "") << "gone once a save works";
    const std::string after = game.Diagnostics().substr(before.size());
    // One line for the first failure and one for the recovery.
    EXPECT_EQ(LinesIn(after), 2) << after;
    EXPECT_NE(after.find("rollhouse: saving works again: "), std::string::npos) << after;
    EXPECT_EQ(nlohmann::json::parse(testing_support::ReadFile(game.DataDir() / "settings.json"))["Money"], 6000);
}

} // namespace
