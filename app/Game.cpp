#include "app/Game.h"

#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include "app/CommandLine.h"
#include "app/QuitSignals.h"
#include "app/StateDump.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/loop/HeadlessLoop.h"
#include "platform/loop/WindowLoop.h"
#include "platform/random/Random.h"
#include "platform/services/ControllerHaptics.h"
#include "platform/services/FileAnalytics.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"
#include "platform/window/Window.h"
#include "scenes/Scenes.h"

namespace app {


int RunGame(const Options& options, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path dataDir = options.DataDir.value_or(platform::DefaultDataDirectory());
    std::string error;
    if (!platform::EnsureDirectory(dataDir, error)) {
        err << "rollhouse: " << error << "\n";
        return 2;
    }

    platform::SettingsStore store = platform::SettingsStore::Open(dataDir, err);
    platform::SystemClock systemClock;
    std::optional<platform::ManualClock> simulatedClock;
    if (options.Headless)
        simulatedClock.emplace(options.Clock.value_or(systemClock.Now()));
    platform::Clock& clock = options.Headless ? static_cast<platform::Clock&>(*simulatedClock) : systemClock;
    platform::SeededRandom random(std::random_device{}());
    platform::FileAnalytics analytics(dataDir / "analytics.jsonl", clock);
    platform::ControllerHaptics haptics;

    const std::atomic<bool>& quit = InstallQuitSignals();
    std::unique_ptr<platform::Window> window;
    if (!options.Headless) {
        window = platform::Window::Open("Rollhouse", {540, 960}, error);
        if (!window) {
            err << "rollhouse: " << error << " (run with --headless to play without a window)\n";
            return 1;
        }
    }

    platform::Engine engine({&clock, &random, &store, &analytics, &haptics}, scenes::BuildOrder());
    engine.Boot(static_cast<int>(scenes::SceneIndex::Launch));
    const double seconds = options.Seconds.value_or(std::numeric_limits<double>::infinity());
    if (window)
        platform::RunWindow(engine, *window, seconds, quit);
    else
        platform::RunHeadless(engine, *simulatedClock, {seconds, options.Fast}, quit);
    QuitAsFocusLoss(engine);

    if (options.DumpState)
        out << DumpState(store) << "\n";
    return 0;
}

} // namespace app
