/*
 * Kills a saving process again and again at random moments and checks that the store it leaves can
 * be read whole. A forked child counts upwards and saves each count under several keys, while the
 * parent sleeps, kills it, reopens the folder and compares the keys. The folder is kept from one
 * kill to the next, so each child carries on from what the last one got onto the disk. The whole
 * run is done once for each way of writing.
 */
#include "platform/store/SettingsStore.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;

// Every save writes the same count into several keys: a store read back with them apart was torn.
std::string TextOf(std::int32_t count)
{
    // The length changes with the count, so a mix of two saves would show: 205 gives five x and
    // then "205". Zero gives the empty text that a store without the key reads as.
    return count == 0 ? std::string() : std::string(static_cast<size_t>(count % 200), 'x') + std::to_string(count);
}

enum class Writing { OnTheCallersThread, InTheBackground };

// Does not return: it runs in the child until the kill or a failed save.
void SaveForever(const fs::path& folder, Writing writing)
{
    std::ostringstream quiet;
    SettingsStore store = SettingsStore::Open(folder, quiet);
    if (writing == Writing::InTheBackground)
        store.WriteInBackground();
    for (std::int32_t count = store.GetInt("Count") + 1;; ++count) {
        store.SetInt("Count", count);
        store.SetInt("Twice", 2 * count);
        store.SetString("Text", TextOf(count));
        // Leaving with _exit skips the exit handlers and buffers copied from the parent. The
        // parent then sees a normal exit instead of a signal and fails the test.
        if (!store.Save())
            ::_exit(3);
    }
}

int Temporaries(const fs::path& folder)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().find(".tmp-") != std::string::npos;
    return count;
}

class SettingsStoreDurabilityTest : public ::testing::TestWithParam<Writing> {};

TEST_P(SettingsStoreDurabilityTest, AKillAtAnyMomentOfASaveLeavesTheOldStoreOrTheNewNeverATornOne)
{
    constexpr int Kills = 300;
    testing_support::TempDir dir;
    // A fixed seed repeats the same delays, though where in a save each kill lands still depends
    // on the machine.
    std::mt19937 random(20240624);
    std::uniform_int_distribution<int> microseconds(200, 15000);
    std::int32_t last = 0;
    int progressed = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            SaveForever(dir.Path(), GetParam());
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(saver, SIGKILL);
        // The child must be dead and reaped before the reopen, so that nothing is still writing
        // and its process id is no longer in use.
        int status = 0;
        ::waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself, status " << status;

        std::ostringstream diagnostics;
        const SettingsStore reopened = SettingsStore::Open(dir.Path(), diagnostics);
        ASSERT_EQ(diagnostics.str(), "") << "after kill " << kill;
        const std::int32_t count = reopened.GetInt("Count");
        // The count may stay the same, when the kill came before a save finished, but must not
        // fall.
        ASSERT_GE(count, last) << "a kill took back a finished save";
        ASSERT_EQ(reopened.GetInt("Twice"), 2 * count) << "torn after kill " << kill;
        ASSERT_EQ(reopened.GetString("Text"), TextOf(count));
        ASSERT_EQ(Temporaries(dir.Path()), 0) << "the reopen removes what the killed save left";
        // Adds 1 when this child got at least one new save onto the disk; more than 30 of the 300
        // must.
        progressed += count > last;
        last = count;
    }
    // A save flushes twice, so many kills land inside the first save of their run; a run in which none
    // finished a save would prove nothing.
    EXPECT_GT(progressed, Kills / 10);
    std::cout << Kills << " kills, " << progressed << " of them after a finished save, " << last << " saves in all\n";
    const auto left = std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator());
    EXPECT_LE(left, 2) << "settings.json and its backup, nothing piled up";
}

INSTANTIATE_TEST_SUITE_P(Writing, SettingsStoreDurabilityTest,
    ::testing::Values(Writing::OnTheCallersThread, Writing::InTheBackground),
    [](const ::testing::TestParamInfo<Writing>& info) {
        return info.param == Writing::OnTheCallersThread ? "OnTheCallersThread" : "InTheBackground";
    });

} // namespace
