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

// A finished house pays its reward as its card opens, in the same save as the count of houses paid: a kill
// right after finds both, and the card that comes back at the next start pays nothing more.
TEST(KillTest, AKillAfterAHouseIsPaidKeepsItsRewardAndTheNextStartPaysItNoMore)
{
    testing_support::TempDir dir;
    const fs::path save = dir.Path() / "settings.json";
    // The first house finished, its card still to come; more spins than regenerate, so none are added.
    testing_support::WriteFile(save,
        R"({"Money": 1000, "Spins": 100, "BuildGroupIndex": 10, "HouseLevel": 0, "Step1DiceEnabled": 1})");
    const std::vector<std::string> args{ROLLHOUSE_BINARY, "--headless", "--data-dir", dir.Path().string()};
    {
        testing_support::Process game(args);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (testing_support::ReadFile(save).find("HouseRewardsPaid") == std::string::npos
            && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait().exitCode, 128 + SIGKILL);
    }
    const auto paid = [&save](const char* when) {
        const Json stored = Json::parse(testing_support::ReadFile(save), nullptr, false);
        ASSERT_FALSE(stored.is_discarded()) << when;
        EXPECT_EQ(stored.value("HouseRewardsPaid", 0), 1) << when;
        EXPECT_EQ(stored.value("Money", 0), 1000 + 25000) << when;
        EXPECT_EQ(stored.value("Spins", 0), 100 + 20) << when;
    };
    paid("after the kill");

    const auto run = testing_support::RunProcess({ROLLHOUSE_BINARY, "--headless", "--fast", "--seconds", "6",
        "--data-dir", dir.Path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    paid("after the next start showed the card again");
}

} // namespace
