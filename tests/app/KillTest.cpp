#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <sys/stat.h>
#include <thread>

#include "support/Process.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

double SecondsSinceWritten(const fs::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return 1e9;
    const auto written = std::chrono::system_clock::time_point(
        std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec));
    return std::chrono::duration<double>(std::chrono::system_clock::now() - written).count();
}

// The bot plays the real game in real time and the game is killed at random moments, with no chance to
// save on its way out. Each kill leaves a whole save no more than a moment old, and the next start goes on
// from it.
TEST(KillTest, AKillAtAnyMomentOfPlayLosesAtMostTheLastMoment)
{
    constexpr int Kills = 6;
    testing_support::TempDir dir;
    const fs::path save = dir.Path() / "settings.json";
    // Coins and spins enough that the bot never waits: something changes several times a second.
    testing_support::WriteFile(save, R"({"Money": 100000000, "Spins": 100000, "Step1DiceEnabled": 1})");
    std::mt19937 random(7);
    std::uniform_int_distribution<int> milliseconds(300, 2500);
    int rolls = 0;
    double oldest = 0.0;
    for (int kill = 0; kill < Kills; ++kill) {
        const std::string before = testing_support::ReadFile(save);
        testing_support::Process game(
            {ROLLHOUSE_BINARY, "--headless", "--autoplay", "--data-dir", dir.Path().string()});
        // A loaded machine may take a while to start the game: the kill comes at a random moment after this
        // run's first save.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (testing_support::ReadFile(save) == before && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds(random)));
        game.Signal(SIGKILL);
        const double age = SecondsSinceWritten(save);
        const auto run = game.Wait();
        ASSERT_EQ(run.exitCode, 128 + SIGKILL) << run.err;

        const Json stored = Json::parse(testing_support::ReadFile(save), nullptr, false);
        ASSERT_FALSE(stored.is_discarded()) << "kill " << kill << " left a torn save";
        const int now = stored.value("DiceLvl", 0) + stored.value("BuildObjectIndex", 0)
            + 100 * stored.value("BuildGroupIndex", 0);
        EXPECT_GE(now, rolls) << "kill " << kill << " took back progress that was saved";
        rolls = now;
        oldest = std::max(oldest, age);
    }
    EXPECT_GT(rolls, 0) << "the play between the kills was saved";
    // The save follows the bot's changes within a second of play; a busy machine may stretch that second.
    EXPECT_LT(oldest, 5.0) << "a kill found a save that many seconds old";
    std::cout << Kills << " kills; the oldest save a kill found was " << oldest << " s old\n";
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

} // namespace
