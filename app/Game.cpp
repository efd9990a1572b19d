#include "app/Game.h"

#include <cstdlib>
#include <functional>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <utility>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/HouseView.h"
#include "app/ProgressFlags.h"
#include "app/QuitSignals.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/StateDump.h"
#include "game/building/HouseGenerator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/loop/HeadlessLoop.h"
#include "platform/loop/WindowLoop.h"
#include "platform/random/Random.h"
#include "platform/render/ReadPixels.h"
#include "platform/render/Renderer.h"
#include "platform/services/ControllerHaptics.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/audio/MixerAudio.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"
#include "platform/ui/UiQuery.h"
#include "platform/window/Window.h"
#include "scenes/GameAssets.h"
#include "scenes/SceneCore.h"
#include "scenes/Scenes.h"

namespace app {

namespace {

// The names of the controls of every scene, so a script can be checked before anything runs. The
// scenes are built into a scratch engine with throwaway services and never started.
std::set<std::string> KnownControls(scenes::GameAssets assets)
{
    platform::SystemClock clock;
    platform::SeededRandom random(0);
    platform::SettingsStore store;
    platform::RecordingAnalytics analytics;
    platform::RecordingHaptics haptics;
    platform::RecordingAudio audio;
    const std::vector<platform::SceneBuilder> builders = scenes::BuildOrder(assets);
    platform::Engine scratch({&clock, &random, &store, &analytics, &haptics, &audio}, builders);
    std::set<std::string> names;
    for (int index = 0; index < scratch.SceneCount(); ++index) {
        platform::Scene scene(scratch, index);
        builders[static_cast<size_t>(index)](scene);
        for (platform::SceneObject* control : platform::NamedControls(scene))
            names.insert(control->Name());
    }
    return names;
}

// The window as the run left it: the scene drawn once more, read from the back buffer before any swap.
bool TakeScreenshot(platform::Engine& engine, platform::Window& window, platform::Renderer& renderer,
    const std::filesystem::path& file, std::ostream& err)
{
    const glm::ivec2 size = window.DrawableSize();
    renderer.Draw(engine.ActiveScene(), size);
    std::string error;
    if (!platform::WritePng(file, platform::ReadPixels(size), error)) {
        err << "rollhouse: " << error << "\n";
        return false;
    }
    return true;
}

// Found out at the start rather than after a whole run whose picture then has nowhere to go.
bool ScreenshotFolderExists(const std::filesystem::path& file, std::string& error)
{
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code fault;
    if (std::filesystem::is_directory(folder, fault))
        return true;
    error = "--screenshot " + file.string() + ": the folder " + folder.string() + " does not exist";
    return false;
}

// The window plays sound, from its second frame on; a headless run only when SDL's disk driver is
// asked for, as a test does to hear what was mixed, and then from the start; --mute never. Without a
// device the game plays on, silent, after one line.
std::unique_ptr<platform::Audio> OpenAudio(const Options& options, std::ostream& err)
{
    if (options.Mute)
        return std::make_unique<platform::RecordingAudio>();
    const std::filesystem::path folder = options.Assets.value_or(scenes::InstalledAssetsDirectory()) / "sounds";
    if (!options.Headless)
        return platform::MixerAudio::OpenAfterFirstFrame(folder, err);
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver && std::string_view(driver) == "disk") {
        std::string error;
        if (std::unique_ptr<platform::MixerAudio> mixer = platform::MixerAudio::Open(folder, error))
            return mixer;
        err << "rollhouse: " << error << "\n";
    }
    return std::make_unique<platform::RecordingAudio>();
}

// With ROLLHOUSE_FIRST_FRAME_STAMP set, the wall-clock time of the first frame on the screen through which
// the scene itself is seen, not only its fade cover at full opacity, goes to `err`, for bench/process-figures
// to measure the start from the exec.
bool FirstFrameStampAsked()
{
    return std::getenv("ROLLHOUSE_FIRST_FRAME_STAMP") != nullptr;
}

std::function<void()> FirstFrameStamp(std::ostream& err, const bool& sceneSeen)
{
    if (!FirstFrameStampAsked())
        return {};
    return [&err, &sceneSeen, done = false]() mutable {
        if (!sceneSeen || std::exchange(done, true))
            return;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        // One write, so that no other thread's line lands inside the stamp.
        std::ostringstream line;
        line << "rollhouse: first frame presented at " << now.tv_sec << "." << std::setw(6) << std::setfill('0')
             << now.tv_nsec / 1000 << "\n";
        err << line.str() << std::flush;
    };
}

void ListControls(platform::Scene& scene, std::ostream& out)
{
    for (platform::SceneObject* control : platform::NamedControls(scene))
        out << control->Name() << (control->ActiveInHierarchy() ? " active" : " inactive") << "\n";
}

} // namespace

int RunGame(const Options& options, std::ostream& out, std::ostream& err)
{
    if (options.ExportProgress || options.ImportProgress)
        return TransferProgress(options, out, err);
    // The window's GL driver loads while the data is read and checked.
    if (!options.Headless)
        platform::Window::PrepareEarly();
    // Bad data or a bad script stops the start before anything is opened or written.
    std::string error;
    if (options.Screenshot && !ScreenshotFolderExists(*options.Screenshot, error)) {
        err << "rollhouse: " << error << "\n";
        return 2;
    }
    std::optional<scenes::GameAssets> assets
        = scenes::LoadGameAssets(options.Assets.value_or(scenes::InstalledAssetsDirectory()), error);
    if (!assets) {
        err << "rollhouse: " << error << "\n";
        return 2;
    }
    std::unique_ptr<platform::Window> window;
    std::optional<ScriptPlayer> script;
    if (options.Script) {
        ParsedScript parsed = LoadScript(*options.Script, KnownControls(*assets));
        if (!parsed.error.empty()) {
            err << "rollhouse: " << parsed.error << "\n";
            return 2;
        }
        // A headless run has no window: a resize lays the game out at the new size.
        std::function<void(glm::ivec2)> resize;
        if (!options.Headless)
            resize = [&window](glm::ivec2 size) { window->Resize(size); };
        script.emplace(std::move(parsed.events), err, std::move(resize));
    }

    // A designer's look at a house (--house) plays on a store in memory and keeps no analytics: the player's
    // save and data folder are never read, made or written.
    const std::filesystem::path dataDir = options.DataDir.value_or(platform::DefaultDataDirectory());
    if (!options.House && !platform::EnsureDirectory(dataDir, error)) {
        err << "rollhouse: " << error << "\n";
        return 2;
    }
    platform::SettingsStore store = options.House ? HouseViewStore(assets->street, *options.House)
                                                  : platform::SettingsStore::Open(dataDir, err);
    assets->HouseView = options.House.has_value();
    // A save's flushes to the disk would hold the frame they fall in.
    store.WriteInBackground();
    platform::SystemClock systemClock;
    std::optional<platform::ManualClock> simulatedClock;
    if (options.Headless)
        simulatedClock.emplace(options.Clock.value_or(systemClock.Now()));
    platform::Clock& clock = options.Headless ? static_cast<platform::Clock&>(*simulatedClock) : systemClock;
    platform::SeededRandom random(options.Seed.value_or(std::random_device{}()));
    std::unique_ptr<platform::Analytics> analytics;
    if (options.House)
        analytics = std::make_unique<platform::RecordingAnalytics>(true);
    else
        analytics = std::make_unique<platform::FileAnalytics>(dataDir / "analytics.jsonl", clock);
    platform::ControllerHaptics haptics;

    const std::atomic<bool>& quit = InstallQuitSignals();
    std::unique_ptr<platform::Renderer> renderer;
    if (!options.Headless) {
        window = platform::Window::Open("Rollhouse", options.WindowSize.value_or(glm::ivec2{540, 960}), error);
        if (!window) {
            err << "rollhouse: " << error << " (run with --headless to play without a window)\n";
            return 1;
        }
        // A missing font or a driver without the shaders we need stops the start with one line.
        renderer = platform::Renderer::Create(error);
        if (!renderer) {
            err << "rollhouse: " << error << "\n";
            return 2;
        }
        if (options.RenderWhole)
            renderer->Settings.Frames = platform::FrameDrawing::Whole;
    }

    // Made after the window, so it is gone before the window: a device still opening on its own thread
    // is waited for before SDL's video shuts down.
    std::unique_ptr<platform::Audio> audio = OpenAudio(options, err);
    // A silent run's audio is the recording fake, which nothing here reads: it forgets each frame's requests,
    // so that a long run does not hold every sound it did not play.
    auto* silent = dynamic_cast<platform::RecordingAudio*>(audio.get());
    platform::Engine engine(
        {&clock, &random, &store, analytics.get(), &haptics, audio.get()}, scenes::BuildOrder(*assets));
    engine.Boot(options.Scene);
    std::optional<Autoplay> bot;
    if (options.Autoplay)
        bot.emplace(options.Seed ? *options.Seed + 1u : std::random_device{}()); // its own draws, of the same seed
    auto beforeFrame = [&script, &bot, &engine, silent](double runSeconds) {
        if (silent)
            silent->Clear();
        if (bot)
            bot->BeforeFrame(engine, runSeconds);
        return !script || script->BeforeFrame(engine, runSeconds);
    };
    const double seconds = options.Seconds.value_or(std::numeric_limits<double>::infinity());
    if (window) {
        // A picture taken at the end must be of the scene itself: on a slow machine (a cold shader cache, a
        // loaded CPU) the first frames may take the whole run, or still show the fade cover. The run then goes
        // on past its seconds until a drawn frame has shown the scene.
        // A stamped start waits the same way, for the first frame through which the scene is seen at all.
        bool sceneDrawn = false;
        bool sceneSeen = false;
        auto draw = [&renderer, &sceneDrawn, &sceneSeen](platform::Scene& scene, glm::ivec2 size) {
            renderer->Draw(scene, size);
            sceneDrawn = !scenes::FadeCoverShows(scene);
            sceneSeen = !scenes::FadeCoverHidesAll(scene);
        };
        const bool waitForScene = options.Screenshot.has_value() || FirstFrameStampAsked();
        const bool& waited = options.Screenshot ? sceneDrawn : sceneSeen;
        // The 3D passes are made when a scene first needs them; a driver that refuses one ends the run.
        auto running = [&beforeFrame, &renderer, &waited, waitForScene, seconds](double runSeconds) {
            if (waitForScene && runSeconds >= seconds && waited)
                return false;
            return renderer->Failure().empty() && beforeFrame(runSeconds);
        };
        const double windowSeconds = waitForScene ? std::numeric_limits<double>::infinity() : seconds;
        platform::RunWindow(engine, *window, {windowSeconds, running, draw, FirstFrameStamp(err, sceneSeen)}, quit);
        if (!renderer->Failure().empty()) {
            err << "rollhouse: " << renderer->Failure() << "\n";
            return 2;
        }
    } else {
        platform::RunHeadless(engine, *simulatedClock, {seconds, options.Fast, beforeFrame}, quit);
    }
    QuitAsFocusLoss(engine);
    if (options.Screenshot && !TakeScreenshot(engine, *window, *renderer, *options.Screenshot, err))
        return 1;

    if (options.ListControls)
        ListControls(engine.ActiveScene(), out);
    if (options.DumpState && options.House) {
        const StreetHouse looked = HouseOfStreet(assets->street, *options.House, HouseGeneratorVersion);
        out << DumpState(store, &looked, *options.House) << "\n";
    } else if (options.DumpState)
        out << DumpState(store) << "\n";
    return 0;
}

} // namespace app
