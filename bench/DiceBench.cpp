// What a roll costs: the whole roll through the real main scene (press to payout, headless), the
// Bullet steps alone for the same throws, and the game time a player waits from the roll to the prize.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "bench/BenchAssets.h"
#include "bench/BenchServices.h"
#include "game/dice/DiceController.h"
#include "game/dice/DieThrow.h"
#include "game/dice/Prizes.h"
#include "game/dice/TuningAssets.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "scenes/DiceArena.h"
#include "scenes/Scenes.h"

namespace {

// Every prize the dice view pays without leaving the scene: no mini-game, no jackpot.
std::vector<std::int32_t> StayingPrizes(int rolls)
{
    std::vector<std::int32_t> codes;
    for (std::int32_t code = 0; code < prizes::CodeCount; ++code) {
        const prizes::Award award = prizes::AwardOf(code);
        if (award != prizes::Award::Jackpot && award != prizes::Award::TreasureHunt && award != prizes::Award::Attack)
            codes.push_back(code);
    }
    std::vector<std::int32_t> script;
    for (int i = 0; i < rolls; ++i)
        script.push_back(codes[static_cast<size_t>(i) % codes.size()]);
    return script;
}

struct DiceBenchGame {
    BenchServices services;
    scenes::GameAssets assets = ShippedAssets();
    std::unique_ptr<platform::Engine> engine;

    explicit DiceBenchGame(int rolls)
    {
        assets.economy = TuningAssets::MakeEconomyData(50, 180, {1000}, {1000}, StayingPrizes(rolls));
        engine = std::make_unique<platform::Engine>(services.Engine(), scenes::BuildOrder(assets));
        engine->Boot(static_cast<int>(scenes::SceneIndex::Main));
        Frame();
        Find<UIController>("Canvas").SetDiceMode();
        Profile::SetDiceLvl(0);
    }

    template <class T> T& Find(const char* name) { return *engine->ActiveScene().Find(name)->GetComponent<T>(); }

    void Frame()
    {
        engine->RunFrame(1.0 / 60.0);
        services.clock.Advance(1.0 / 60.0);
    }

    // One roll from the press to the payout; the frames it took.
    int Roll()
    {
        Profile::SetSpins(10);
        Find<GameController>("GameController").Roll();
        DiceController& dice = Find<DiceController>("DiceControllers");
        int frames = 0;
        while (dice.IsSequenceRunning("RollIE")) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

void WholeRollHeadless(benchmark::State& state)
{
    DiceBenchGame game(1 << 16);
    for (auto _ : state)
        benchmark::DoNotOptimize(game.Roll());
}
BENCHMARK(WholeRollHeadless)->Unit(benchmark::kMillisecond);

// The same throws in a bare arena, stepping Bullet directly until the three dice rest.
void BulletStepsOfARoll(benchmark::State& state)
{
    BenchServices services;
    platform::Engine engine(services.Engine(), {[](platform::Scene&) {}});
    engine.Boot(0);
    platform::Scene& scene = engine.ActiveScene();
    const scenes::DiceArena arena = scenes::BuildDiceArena(scene, nullptr);
    engine.RunFrame(1.0 / 60.0);
    const DiceData& data = ShippedAssets().dice;
    int throwIndex = 0;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i)
            die_throw::PlaceAtStart(*arena.bodies[i], *arena.startPositions[i]);
        scene.Physics().Rebuild();
        const FaceKind kind = AllFaceKinds[static_cast<size_t>(throwIndex++ % 6)];
        for (int i = 0; i < 3; ++i)
            die_throw::Throw(*arena.bodies[i], TorquesOf(data, kind)[i], EulersOf(data, kind)[i], data.testForce());
        int steps = 0;
        do {
            benchmark::DoNotOptimize(scene.Physics().Step());
            ++steps;
        } while (steps < 1000
            && !(die_throw::IsResting(*arena.bodies[0]) && die_throw::IsResting(*arena.bodies[1])
                && die_throw::IsResting(*arena.bodies[2])));
    }
}
BENCHMARK(BulletStepsOfARoll)->Unit(benchmark::kMillisecond);

// Not a timing: the game seconds from the roll to the payout over 1,000 rolls, as median and maximum.
void RollToPayoutGameSeconds(benchmark::State& state)
{
    for (auto _ : state) {
        DiceBenchGame game(1000);
        std::vector<int> frames;
        for (int i = 0; i < 1000; ++i)
            frames.push_back(game.Roll());
        std::sort(frames.begin(), frames.end());
        state.counters["median_s"] = frames[frames.size() / 2] / 60.0;
        state.counters["max_s"] = frames.back() / 60.0;
        state.counters["min_s"] = frames.front() / 60.0;
    }
}
BENCHMARK(RollToPayoutGameSeconds)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
