// The cost of one headless frame of the main scene while the dice roll, of saving the profile to disk as the
// store grows, and of the state dump at exit.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "app/StateDump.h"
#include "bench/BenchAssets.h"
#include "bench/BenchRolls.h"
#include "game/state/Profile.h"
#include "game/state/SaveSystem.h"
#include "platform/core/Engine.h"
#include "platform/random/Random.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"
#include "scenes/Scenes.h"

namespace {

// The game as the headless loop runs it, with its save in a fresh folder.
struct BenchGame {
    std::filesystem::path dir;
    std::ostringstream diagnostics;
    platform::ManualClock clock{platform::LocalDateTime::FromCivil(2026, 6, 24, 12)};
    platform::SeededRandom random{1};
    platform::RecordingAnalytics analytics{true};
    platform::RecordingHaptics haptics;
    platform::RecordingAudio audio;
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<platform::Engine> engine;

    BenchGame()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "rollhouse-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        store = std::make_unique<platform::SettingsStore>(platform::SettingsStore::Open(dir, diagnostics));
        engine = std::make_unique<platform::Engine>(
            platform::EngineServices{&clock, &random, store.get(), &analytics, &haptics, &audio},
            scenes::BuildOrder(ShippedAssets()));
        engine->Boot(static_cast<int>(scenes::SceneIndex::Main));
        Frame();
    }
    ~BenchGame()
    {
        engine.reset();
        store->WaitForSaves();
        std::filesystem::remove_all(dir);
    }
    void Frame()
    {
        engine->RunFrame(1.0 / 60.0);
        clock.Advance(1.0 / 60.0);
    }
};

// Frames of the dice view with the dice in the air or settling: a new throw as soon as one pays, so
// every frame timed belongs to a roll. Coin prizes only, so every roll pays in the scene.
void HeadlessFrameDuringARoll(benchmark::State& state)
{
    std::vector<std::int32_t> coins;
    for (int i = 0; i < 1 << 16; ++i)
        coins.push_back(1 + i % 5);
    BenchRolls game(std::move(coins));
    for (auto _ : state) {
        if (!game.Rolling())
            game.Throw();
        game.Frame();
    }
}
BENCHMARK(HeadlessFrameDuringARoll)->Unit(benchmark::kMicrosecond);

// The full profile with `keys` keys in the store in all, the profile's own included, saved once.
void FillTheStore(BenchGame& game, size_t keys)
{
    Profile::SetMoney(2147483647);
    Profile::SetSpins(50);
    Profile::SetCost(123456);
    Profile::SetDiceLvl(9999);
    SaveSystem::SetLastSessionTime("12/23/2026 11:59:59 PM");
    SaveSystem::SetLastGetRewardTime("12/20/2026 8:00:00 AM");
    SaveSystem::SetRollsTime(299);
    SaveSystem::Save();
    for (int extra = 0; game.store->Values().size() < keys; ++extra)
        game.store->SetInt("BenchKey" + std::to_string(extra), extra);
}

// A save of the full profile with `state.range(0)` keys in the store in all, written before the call returns.
void SaveAsTheStoreGrows(benchmark::State& state)
{
    BenchGame game;
    FillTheStore(game, static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        SaveSystem::Save();
    state.counters["keys"] = static_cast<double>(game.store->Values().size());
}
BENCHMARK(SaveAsTheStoreGrows)->Arg(18)->Arg(250)->Arg(2500)->Unit(benchmark::kMicrosecond);

// The same save as the game makes it, handed to the store's writer thread: what the game's thread pays. The
// writer keeps only the newest save waiting, so the disk never holds the caller back.
void SaveHandedToTheWriterAsTheStoreGrows(benchmark::State& state)
{
    BenchGame game;
    FillTheStore(game, static_cast<size_t>(state.range(0)));
    game.store->WriteInBackground();
    for (auto _ : state)
        SaveSystem::Save();
    game.store->WaitForSaves();
    state.counters["keys"] = static_cast<double>(game.store->Values().size());
}
BENCHMARK(SaveHandedToTheWriterAsTheStoreGrows)->Arg(18)->Arg(250)->Arg(2500)->Unit(benchmark::kMicrosecond);

// What saving during play adds to the game's thread, the store writing in the background as in the game:
// the check each frame makes when nothing changed, and the save that follows a change.
void SaveSoonCheckEachFrame(benchmark::State& state)
{
    BenchGame game;
    game.store->WriteInBackground();
    SaveSystem::Save();
    for (auto _ : state)
        SaveSystem::SaveSoon(1.0 / 60.0);
}
BENCHMARK(SaveSoonCheckEachFrame);

void SaveAfterAChangeDuringPlay(benchmark::State& state)
{
    BenchGame game;
    game.store->WriteInBackground();
    for (auto _ : state) {
        Profile::SetSpins(Profile::spins() ^ 1); // a spin spent or won
        SaveSystem::SaveIfChanged();
    }
}
BENCHMARK(SaveAfterAChangeDuringPlay)->Unit(benchmark::kMicrosecond);

// The state dump at exit (--dump-state) of a store of `state.range(0)` keys. Each key costs about the same however many
// there are (a little more in a large store, whose values no longer fit the caches): no key searches the others.
void DumpStateAsTheStoreGrows(benchmark::State& state)
{
    platform::SettingsStore store;
    const auto keys = static_cast<int>(state.range(0));
    for (int key = 0; key < keys; ++key) {
        if (key % 2 == 0)
            store.SetInt("BenchKey" + std::to_string(key), key);
        else
            store.SetString("BenchKey" + std::to_string(key), "12/23/2026 11:59:59 PM");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(app::DumpState(store));
    state.counters["keys"] = static_cast<double>(store.Values().size());
    state.counters["per key"] = benchmark::Counter(
        static_cast<double>(keys), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(DumpStateAsTheStoreGrows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
