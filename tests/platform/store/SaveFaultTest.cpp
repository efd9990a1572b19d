/*
 * Checks which SaveFault a system error becomes and how often a run of failed saves is reported.
 * The first test maps errno values directly; the others open a SettingsStore on a temporary
 * folder, make its saves fail through a FailingDisk and read the lines it wrote to a string
 * stream. Folder and stream are declared before the store, because a store may still save and
 * report while it is being destroyed.
 */
#include "platform/store/SaveFault.h"
#include "platform/store/SettingsStore.h"

#include "support/FailingDisk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::SaveFault;
using platform::SettingsStore;
using testing_support::FailingDisk;
using testing_support::TempDir;

TEST(SaveFaultTest, AnErrorOfTheSystemNamesTheFaultThePlayerIsTold)
{
    // Two errors count as a full disk and three as a place that cannot be written. The rest fall
    // to Other, among them EFBIG, although it too stops a write, and 0, which is no error.
    const std::pair<int, SaveFault> cases[] = {
        {ENOSPC, SaveFault::DiskFull},
        {EDQUOT, SaveFault::DiskFull},
        {EROFS, SaveFault::ReadOnly},
        {EACCES, SaveFault::ReadOnly},
        {EPERM, SaveFault::ReadOnly},
        {EISDIR, SaveFault::Other},
        {ENOENT, SaveFault::Other},
        {EIO, SaveFault::Other},
        {EFBIG, SaveFault::Other},
        {0, SaveFault::Other},
    };
    for (const auto& [error, fault] : cases)
        EXPECT_EQ(platform::SaveFaultOf(error), fault) << error;
}

std::vector<std::string> LinesOf(const std::ostringstream& told)
{
    std::vector<std::string> lines;
    std::istringstream in(told.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(SaveFaultTest, ARunOfFailedSavesIsToldOnceAndTheSaveThatWorksAgainOnce)
{
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "written in the background" : "written at once");
        TempDir dir;
        std::ostringstream told;
        const std::string file = (dir.Path() / "settings.json").string();
        SettingsStore store = SettingsStore::Open(dir.Path(), told);
        if (background)
            store.WriteInBackground();
        // Each try reaches the disk: the store would hold a save made right after a failure it has just told.
        auto tryToSave = [&store](std::int32_t money) {
            store.SetInt("Money", money);
            store.TakeFailedSave();
            (void)store.Save();
            // In the background case the result is known only after this wait; without it the
            // checks below would race with the writer.
            store.WaitForSaves();
        };
        const FailingDisk disk(dir.Path());
        tryToSave(1);
        EXPECT_EQ(store.LastSaveFault(), SaveFault::None);

        disk.Block();
        for (int money = 2; money < 8; ++money)
            tryToSave(money);
        ASSERT_EQ(LinesOf(told).size(), 1u) << told.str();
        // rfind from position 0 can match only at the very start, so this is a starts-with test.
        EXPECT_EQ(LinesOf(told)[0].rfind("rollhouse: could not save " + file + ": ", 0), 0u) << told.str();
        EXPECT_NE(LinesOf(told)[0].find("Is a directory"), std::string::npos) << "the system's error: " << told.str();
        EXPECT_EQ(store.LastSaveFault(), SaveFault::Other);

        // The error changes in the middle of the run: the fault moves from Other to DiskFull, yet
        // no line is added, because no save has worked in between.
        disk.FillOnce();
        tryToSave(8);
        EXPECT_EQ(store.LastSaveFault(), SaveFault::DiskFull) << "the fault follows the latest error";
        EXPECT_EQ(LinesOf(told).size(), 1u) << "still the same run of failures: " << told.str();

        disk.Mend();
        tryToSave(9);
        tryToSave(10);
        EXPECT_EQ(store.LastSaveFault(), SaveFault::None);
        // The first line is compared with itself; what this checks is that two working saves added
        // one line, and how that line reads.
        EXPECT_EQ(LinesOf(told), (std::vector<std::string>{LinesOf(told)[0], "rollhouse: saving works again: " + file}))
            << "said once";
        EXPECT_EQ(SettingsStore::Open(dir.Path(), told).GetInt("Money"), 10);

        // A later run of failures is a new one, and is told.
        disk.FillOnce();
        tryToSave(11);
        ASSERT_EQ(LinesOf(told).size(), 3u) << told.str();
        EXPECT_NE(LinesOf(told)[2].find("No space left on device"), std::string::npos) << told.str();
        EXPECT_EQ(store.LastSaveFault(), SaveFault::DiskFull);
    }
}

// A file changed behind the store's back is kept as the backup and told of; should the save after it fail, the tries
// that follow do not tell of it again.
TEST(SaveFaultTest, AFileChangedOnDiskIsToldOnceWhileTheSavesAfterItFail)
{
    TempDir dir;
    std::ostringstream told;
    testing_support::WriteFile(dir.Path() / "settings.json", R"({"Money": 1})");
    SettingsStore store = SettingsStore::Open(dir.Path(), told);
    // The store has loaded 1, so its first save finds contents on the disk that differ from what
    // it read.
    testing_support::WriteFile(dir.Path() / "settings.json", R"({"Money": 5})");
    const FailingDisk disk(dir.Path());
    disk.Block();
    for (int money = 2; money < 5; ++money) {
        store.SetInt("Money", money);
        EXPECT_FALSE(store.Save());
    }
    ASSERT_EQ(LinesOf(told).size(), 2u) << told.str();
    EXPECT_NE(LinesOf(told)[0].find("changed on disk"), std::string::npos) << told.str();
    EXPECT_EQ(testing_support::ReadFile(dir.Path() / "settings.json.bak"), R"({"Money": 5})");

    disk.Mend();
    // No new value is set here: the 4 of the last failed round is still in memory and is what gets
    // written.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(LinesOf(told).size(), 3u) << told.str();
    EXPECT_EQ(testing_support::ReadFile(dir.Path() / "settings.json.bak"), R"({"Money": 5})") << "the changed copy is kept";
    EXPECT_EQ(SettingsStore::Open(dir.Path(), told).GetInt("Money"), 4);
}

} // namespace
