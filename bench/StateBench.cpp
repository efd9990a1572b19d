// The cost of one headless frame of the main scene and of saving a full profile to disk.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "bench/BenchAssets.h"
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
        std::filesystem::remove_all(dir);
    }
    void Frame()
    {
        engine->RunFrame(1.0 / 60.0);
        clock.Advance(1.0 / 60.0);
    }
};

void HeadlessMainSceneFrame(benchmark::State& state)
{
    BenchGame game;
    for (auto _ : state)
        game.Frame();
}
BENCHMARK(HeadlessMainSceneFrame);

void SaveFullProfile(benchmark::State& state)
{
    BenchGame game;
    Profile::SetMoney(2147483647);
    Profile::SetSpins(50);
    Profile::SetCost(123456);
    Profile::SetDiceLvl(9999);
    SaveSystem::SetLastSessionTime("12/23/2026 11:59:59 PM");
    SaveSystem::SetLastGetRewardTime("12/20/2026 8:00:00 AM");
    SaveSystem::SetRollsTime(299);
    for (auto _ : state)
        SaveSystem::Save();
}
BENCHMARK(SaveFullProfile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
