#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/random/Random.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"
#include "scenes/GameAssets.h"
#include "support/TempDir.h"

namespace testing_support {

/// The data files that came with the game, read once; a fault in them fails the calling test.
const scenes::GameAssets& ShippedAssets();

/// The real game, headless, as a fresh process would run it: default profile, the store in a
/// temporary folder, a manual clock, a seeded random source and the recording fakes.
class HeadlessGame {
public:
    /// Builds the scene with `buildIndex`; the store is opened from `dataDir` when given, else from a new temporary
    /// folder; the scenes are built from `assets` when given, else from the shipped data files; the sound goes to
    /// `audio` when given (it must outlive the game), else to the recording fake.
    explicit HeadlessGame(int buildIndex = 1, std::filesystem::path dataDir = {},
        std::optional<scenes::GameAssets> assets = {}, platform::Audio* audio = nullptr);
    ~HeadlessGame();

    /// Runs frames of 1/60 s for `seconds` of play, moving the clock on with them.
    void Step(double seconds);
    /// Runs one frame of 1/60 s.
    void Frame();
    /// A finger's tap on the named control, delivered in one frame of 1/60 s.
    void Tap(std::string_view control);
    /// A finger put down on the named control, delivered in one frame.
    void Press(std::string_view control);
    /// The finger lifted over the named control, delivered in one frame.
    void Release(std::string_view control);

    platform::Engine& Engine() { return *m_engine; }
    const scenes::GameAssets& Assets() const { return m_assets; }
    platform::Scene& Scene() { return m_engine->ActiveScene(); }
    /// The named object of the active scene; the test fails when there is none.
    platform::SceneObject& Object(std::string_view name);
    /// The first component of type T on the named object.
    template <class T> T& Get(std::string_view name)
    {
        T* component = Object(name).GetComponent<T>();
        if (!component)
            throw std::runtime_error("no such component on " + std::string(name));
        return *component;
    }

    const std::filesystem::path& DataDir() const { return m_dataDir; }
    platform::ManualClock& Clock() { return m_clock; }
    platform::SettingsStore& Store() { return *m_store; }
    platform::RecordingAnalytics& Analytics() { return m_analytics; }
    platform::RecordingHaptics& Haptics() { return m_haptics; }
    /// The recording fake (silent when the game was given another audio).
    platform::RecordingAudio& Audio() { return m_audio; }
    /// What the store told on its diagnostics stream.
    std::string Diagnostics() const { return m_diagnostics.str(); }

private:
    std::unique_ptr<TempDir> m_ownDir;
    std::filesystem::path m_dataDir;
    std::ostringstream m_diagnostics;
    platform::ManualClock m_clock;
    platform::SeededRandom m_random{12345};
    platform::RecordingAnalytics m_analytics{true};
    platform::RecordingHaptics m_haptics;
    platform::RecordingAudio m_audio;
    scenes::GameAssets m_assets;
    std::unique_ptr<platform::SettingsStore> m_store;
    std::unique_ptr<platform::Engine> m_engine;
};

} // namespace testing_support
