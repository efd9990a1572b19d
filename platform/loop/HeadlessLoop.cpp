#include "platform/loop/HeadlessLoop.h"

#include <chrono>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/time/Clock.h"

namespace platform {

double RunHeadless(Engine& engine, ManualClock& clock, const HeadlessRun& run, const std::atomic<bool>& stop)
{
    using Steady = std::chrono::steady_clock;
    const double rate = engine.TargetFrameRate() > 0 ? engine.TargetFrameRate() : 60.0;
    const double frame = 1.0 / rate;
    const double frames = run.Seconds * rate;
    auto deadline = Steady::now();
    auto last = deadline;
    long long done = 0;
    while (!stop.load() && static_cast<double>(done) + 1e-6 < frames) {
        if (run.BeforeFrame && !run.BeforeFrame(static_cast<double>(done) * frame))
            break;
        if (run.Fast) {
            // Far more play than the player's time goes by: what keeps pace with the player, such as the
            // saves, goes by the machine's time.
            const auto now = Steady::now();
            engine.RunFrame(frame, std::chrono::duration<double>(now - last).count());
            last = now;
        } else {
            engine.RunFrame(frame);
        }
        ++done;
        clock.Advance(frame);
        if (!run.Fast) {
            deadline += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(frame));
            std::this_thread::sleep_until(deadline);
        }
    }
    return static_cast<double>(done) * frame;
}

} // namespace platform
