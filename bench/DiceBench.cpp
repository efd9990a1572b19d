// What a roll costs: the whole roll through the real main scene (press to payout, headless), the
// Bullet steps alone for the same throws, and the game time a player waits from the roll to the prize.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "bench/BenchAssets.h"
#include "bench/BenchRolls.h"
#include "bench/BenchServices.h"
#include "game/dice/DieThrow.h"
#include "game/dice/Prizes.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/BulletStepClock.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "scenes/DiceArena.h"
#include "scenes/Scenes.h"

namespace {

// Every prize the dice view pays without leaving the scene: no mini-game, no jackpot. The quest pieces
// stay in the scene as long as no quest finishes, which BenchRolls sees to.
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

// The time that timing one step adds to the step's own: what an empty timing counts.
double EmptyTimingSeconds()
{
    constexpr int Samples = 20000;
    platform::BulletStepClock::Start();
    for (int i = 0; i < Samples; ++i)
        const platform::BulletStepTiming timing;
    platform::BulletStepClock::Stop();
    return platform::BulletStepClock::Seconds()
        / static_cast<double>(Samples - platform::BulletStepClock::InterruptedSteps());
}

// The seconds of Bullet's own steps since the clock was started, less the timing's own, with each
// interrupted step counted as the average of the others.
double BulletSeconds(double emptyTiming)
{
    const auto steps = static_cast<double>(platform::BulletStepClock::Steps());
    const double counted = steps - static_cast<double>(platform::BulletStepClock::InterruptedSteps());
    if (counted <= 0.0)
        return 0.0;
    return (platform::BulletStepClock::Seconds() - counted * emptyTiming) * steps / counted;
}

// Whole rolls, one after the other, with no clock read inside them; then the same rolls played again
// with Bullet's own steps timed, so that the counters can say how much of a roll's CPU went to them
// for the very same throws. The steps are timed on a clock read without a system call: timed on the
// thread's CPU clock, each step began and ended in the kernel and ran a sixth slower than in play. The two are taken in turns of a hundred rolls each, a fresh game for each
// turn, so that both see the same minute of a shared machine: played one after the other as two long
// runs, the neighbours' load of one minute against another moved the share by a third.
void WholeRollHeadless(benchmark::State& state)
{
    constexpr int TurnRolls = 100;
    const double emptyTiming = EmptyTimingSeconds();
    double rolls = 0.0;
    double bullet = 0.0;
    double interrupted = 0.0;
    std::unique_ptr<BenchRolls> game;
    int played = 0;
    double turnBegan = 0.0;
    auto replay = [&] {
        rolls += platform::BulletStepClock::ThreadSeconds() - turnBegan;
        game.reset();
        BenchRolls again(StayingPrizes(played));
        platform::BulletStepClock::Start();
        for (int i = 0; i < played; ++i)
            again.Roll();
        platform::BulletStepClock::Stop();
        bullet += BulletSeconds(emptyTiming);
        interrupted += static_cast<double>(platform::BulletStepClock::InterruptedSteps());
        played = 0;
    };
    for (auto _ : state) {
        if (!game) {
            state.PauseTiming();
            game = std::make_unique<BenchRolls>(StayingPrizes(TurnRolls));
            state.ResumeTiming();
            turnBegan = platform::BulletStepClock::ThreadSeconds();
        }
        benchmark::DoNotOptimize(game->Roll());
        if (++played == TurnRolls) {
            state.PauseTiming();
            replay();
            state.ResumeTiming();
        }
    }
    if (played > 0)
        replay();
    state.counters["bullet_ms"] = benchmark::Counter(bullet * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["cpu_per_bullet"] = bullet > 0.0 ? rolls / bullet : 0.0;
    state.counters["interrupted_steps"] = interrupted;
}
BENCHMARK(WholeRollHeadless)->Unit(benchmark::kMillisecond);

// The tuned test throws of each face in a bare arena, stepped until the three dice rest; only the time
// inside Bullet's own stepSimulation counts.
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
    double allSteps = 0.0;
    const double emptyTiming = EmptyTimingSeconds();
    for (auto _ : state) {
        platform::BulletStepClock::Start();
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
        platform::BulletStepClock::Stop();
        state.SetIterationTime(BulletSeconds(emptyTiming));
        allSteps += steps;
    }
    state.counters["steps"] = benchmark::Counter(allSteps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BulletStepsOfARoll)->UseManualTime()->Unit(benchmark::kMillisecond);

// Not a timing: the game seconds from the roll to the payout over 1,000 rolls, as median and maximum.
void RollToPayoutGameSeconds(benchmark::State& state)
{
    for (auto _ : state) {
        BenchRolls game(StayingPrizes(1000));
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
