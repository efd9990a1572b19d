/*
 * Runs the game's scenes on fake services inside a test and drives them frame by frame. The
 * constructor resets the profile and save state, opens the store, builds the engine over both and
 * boots one scene. The input helpers look up an object in the active scene, queue an event on it
 * and run one frame to deliver it.
 */
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "game/state/Profile.h"
#include "game/state/SaveSystem.h"
#include "platform/ui/UiQuery.h"
#include "scenes/Scenes.h"

namespace testing_support {

const scenes::GameAssets& ShippedAssets()
{
    // A throw leaves the static unset, so the next call tries the load again; after a success the
    // process keeps this one copy.
    static const std::optional<scenes::GameAssets> assets = [] {
        std::string error;
        std::optional<scenes::GameAssets> loaded = scenes::LoadGameAssets(scenes::InstalledAssetsDirectory(), error);
        if (!loaded)
            throw std::runtime_error(error);
        return loaded;
    }();
    return *assets;
}

HeadlessGame::HeadlessGame(
    int buildIndex, std::filesystem::path dataDir, std::optional<scenes::GameAssets> assets, platform::Audio* audio)
    : m_clock(platform::LocalDateTime::FromCivil(2026, 6, 24, 15, 5, 9)),
      m_assets(assets ? std::move(*assets) : ShippedAssets())
{
    if (dataDir.empty()) {
        // Declared first among the members, the folder is removed last, after the store opened
        // inside it is gone.
        m_ownDir = std::make_unique<TempDir>();
        dataDir = m_ownDir->Path();
    }
    m_dataDir = dataDir;
    // A fresh process: the profile holds its defaults and has not been loaded yet.
    Profile::ResetToDefaults();
    SaveSystem::ResetForTests();
    m_store = std::make_unique<platform::SettingsStore>(platform::SettingsStore::Open(m_dataDir, m_diagnostics));
    m_engine = std::make_unique<platform::Engine>(
        platform::EngineServices{&m_clock, &m_random, m_store.get(), &m_analytics, &m_haptics, audio ? audio : &m_audio},
        scenes::BuildOrder(m_assets));
    m_engine->Boot(buildIndex);
}

HeadlessGame::~HeadlessGame()
{
    // The engine holds plain pointers to the clock, the store and the fakes, so it goes while they
    // still exist.
    m_engine.reset();
}

void HeadlessGame::Frame()
{
    m_engine->RunFrame(1.0 / 60.0);
    m_clock.Advance(1.0 / 60.0);
}

void HeadlessGame::Tap(std::string_view control)
{
    platform::QueueTap(*m_engine, Object(control));
    Frame();
}

void HeadlessGame::Press(std::string_view control)
{
    platform::QueuePress(*m_engine, Object(control));
    Frame();
}

void HeadlessGame::Release(std::string_view control)
{
    platform::QueueRelease(*m_engine, Object(control));
    Frame();
}

void HeadlessGame::Step(double seconds)
{
    // Rounds to the nearest whole frame: 0.01 s is 0.6 of a frame and runs one, 0.008 s is 0.48
    // and runs none.
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i)
        Frame();
}

platform::SceneObject& HeadlessGame::Object(std::string_view name)
{
    platform::SceneObject* object = Scene().Find(name);
    if (!object)
        throw std::runtime_error("no object named " + std::string(name) + " in the active scene");
    return *object;
}

} // namespace testing_support
