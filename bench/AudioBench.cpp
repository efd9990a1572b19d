// What the sound costs: the CPU time of a roll's frames with the mixer playing (its thread included)
// against the same roll silent, the device's opening, and reading every sound the first time it plays.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchAssets.h"
#include "bench/BenchServices.h"
#include "game/dice/DiceController.h"
#include "game/dice/TuningAssets.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "platform/audio/MixerAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "scenes/Scenes.h"

namespace {

namespace fs = std::filesystem;

const fs::path SoundFolder = scenes::InstalledAssetsDirectory() / "sounds";

// SDL's disk driver into /dev/null: the mixing is the same as on a sound card, and the run stays quiet.
std::unique_ptr<platform::MixerAudio> OpenMixer()
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    std::string error;
    std::unique_ptr<platform::MixerAudio> mixer = platform::MixerAudio::Open(SoundFolder, error);
    if (!mixer) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(2);
    }
    return mixer;
}

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The process's CPU time per frame of a roll played in real time, at 60 frames a second; with the
// mixer (argument 1) the mixing thread's time counts too, so the difference of the two runs is what
// the sound costs a frame.
void RollFrameProcessCpu(benchmark::State& state)
{
    const bool heard = state.range(0) == 1;
    std::unique_ptr<platform::MixerAudio> mixer = heard ? OpenMixer() : nullptr;
    BenchServices services;
    platform::EngineServices engineServices = services.Engine();
    if (mixer)
        engineServices.audio = mixer.get();
    scenes::GameAssets assets = ShippedAssets();
    assets.economy = TuningAssets::MakeEconomyData(50, 180, {1000}, {1000}, std::vector<std::int32_t>(1000, 1));
    platform::Engine engine(engineServices, scenes::BuildOrder(assets));
    engine.Boot(static_cast<int>(scenes::SceneIndex::Main));
    platform::Scene& scene = engine.ActiveScene();
    engine.RunFrame(1.0 / 60.0);
    scene.Find("Canvas")->GetComponent<UIController>()->SetDiceMode();
    auto& dice = *scene.Find("DiceControllers")->GetComponent<DiceController>();
    auto& game = *scene.Find("GameController")->GetComponent<GameController>();

    for (auto _ : state) {
        Profile::SetSpins(10);
        const double cpu = ProcessCpuSeconds();
        auto next = std::chrono::steady_clock::now();
        int frames = 0;
        game.Roll();
        while (dice.IsSequenceRunning("RollIE") || frames < 120) {
            engine.RunFrame(1.0 / 60.0);
            services.clock.Advance(1.0 / 60.0);
            ++frames;
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        state.SetIterationTime((ProcessCpuSeconds() - cpu) / frames);
    }
}
BENCHMARK(RollFrameProcessCpu)->Arg(0)->Arg(1)->ArgName("heard")->UseManualTime()->Iterations(5)->Unit(
    benchmark::kMicrosecond);

// What a window's start spends on the sound: opening the device (no sound is read then).
void OpenMixerDevice(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenMixer());
}
BENCHMARK(OpenMixerDevice)->Iterations(10)->Unit(benchmark::kMillisecond);

// Every sound read and converted once, as the first play of each does during the game.
void FirstPlayOfEverySound(benchmark::State& state)
{
    std::vector<std::string> names;
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(SoundFolder))
        if (entry.path().extension() == ".wav") {
            names.push_back(entry.path().stem().string());
            bytes += entry.file_size();
        }
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<platform::MixerAudio> mixer = OpenMixer();
        state.ResumeTiming();
        for (const std::string& name : names)
            mixer->Play(name, 0.01f);
        state.PauseTiming();
        mixer.reset();
        state.ResumeTiming();
    }
    state.counters["sounds"] = static_cast<double>(names.size());
    state.counters["bytes_on_disk"] = static_cast<double>(bytes);
}
BENCHMARK(FirstPlayOfEverySound)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
