#include "app/Game.h"

#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "app/CommandLine.h"
#include "app/QuitSignals.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/StateDump.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/loop/HeadlessLoop.h"
#include "platform/loop/WindowLoop.h"
#include "platform/random/Random.h"
#include "platform/services/ControllerHaptics.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"
#include "platform/ui/UiQuery.h"
#include "platform/window/Window.h"
#include "scenes/Scenes.h"

namespace app {

namespace {

// The names of the controls of every scene, so a script can be checked before anything runs. The
// scenes are built into a scratch engine with throwaway services and never started.
std::set<std::string> KnownControls()
{
    platform::SystemClock clock;
    platform::SeededRandom random(0);
    platform::SettingsStore store;
    platform::RecordingAnalytics analytics;
    platform::RecordingHaptics haptics;
    const std::vector<platform::SceneBuilder> builders = scenes::BuildOrder();
    platform::Engine scratch({&clock, &random, &store, &analytics, &haptics}, builders);
    std::set<std::string> names;
    for (int index = 0; index < scratch.SceneCount(); ++index) {
        platform::Scene scene(scratch, index);
        builders[static_cast<size_t>(index)](scene);
        for (platform::SceneObject* control : platform::NamedControls(scene))
            names.insert(control->Name());
    }
    return names;
}

void ListControls(platform::Scene& scene, std::ostream& out)
{
    for (platform::SceneObject* control : platform::NamedControls(scene))
        out << control->Name() << (control->ActiveInHierarchy() ? " active" : " inactive") << "\n";
}

} // namespace

int RunGame(const Options& options, std::ostream& out, std::ostream& err)
{
    // A bad script stops the start before anything is opened or written.
    std::optional<ScriptPlayer> script;
    if (options.Script) {
        ParsedScript parsed = LoadScript(*options.Script, KnownControls());
        if (!parsed.error.empty()) {
            err << "rollhouse: " << parsed.error << "\n";
            return 2;
        }
        script.emplace(std::move(parsed.events), err);
    }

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
    engine.Boot(options.Scene);
    auto beforeFrame = [&script, &engine](double runSeconds) {
        return !script || script->BeforeFrame(engine, runSeconds);
    };
    const double seconds = options.Seconds.value_or(std::numeric_limits<double>::infinity());
    if (window) {
        platform::RunWindow(engine, *window, {seconds, beforeFrame, nullptr}, quit);
    } else {
        platform::RunHeadless(engine, *simulatedClock, {seconds, options.Fast, beforeFrame}, quit);
    }
    QuitAsFocusLoss(engine);

    if (options.ListControls)
        ListControls(engine.ActiveScene(), out);
    if (options.DumpState)
        out << DumpState(store) << "\n";
    return 0;
}

} // namespace app
