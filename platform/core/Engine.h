#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/ScreenInsets.h"
#include "platform/input/PointerEvent.h"

namespace platform {

class Analytics;
class Audio;
class Clock;
class Haptics;
class Random;
class Scene;
class SettingsStore;

/// The services a game reaches through the engine. The caller owns them and keeps them alive as
/// long as the engine.
struct EngineServices {
    Clock* clock = nullptr;
    Random* random = nullptr;
    SettingsStore* store = nullptr;
    Analytics* analytics = nullptr;
    Haptics* haptics = nullptr;
    Audio* audio = nullptr;
};

/// Builds one scene's objects and components into an empty scene.
using SceneBuilder = std::function<void(Scene& scene)>;

/// Runs the game: holds the services, the scenes by build index and the one active scene, and runs
/// the frame. One engine exists at a time; it is the current one from construction to destruction.
class Engine {
public:
    Engine(EngineServices services, std::vector<SceneBuilder> scenesByBuildIndex);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that exists now; there must be one.
    static Engine& Current();
    /// True while an engine exists.
    static bool HasCurrent();

    Clock& GetClock() const { return *m_services.clock; }
    Random& GetRandom() const { return *m_services.random; }
    SettingsStore& Store() const { return *m_services.store; }
    Analytics& GetAnalytics() const { return *m_services.analytics; }
    Haptics& GetHaptics() const { return *m_services.haptics; }
    Audio& GetAudio() const { return *m_services.audio; }

    /// Builds the scene with `buildIndex` at once, replacing any scene, so the next frame starts it.
    void Boot(int buildIndex);
    /// Asks for the scene with `buildIndex` to replace the active one at the end of the current frame.
    void LoadScene(int buildIndex);
    /// The number of scenes that can be loaded; build indices run from 0 to this minus 1.
    int SceneCount() const { return static_cast<int>(m_builders.size()); }
    /// True once a scene has been booted.
    bool HasActiveScene() const { return m_scene != nullptr; }
    /// The scene now active; Boot must have run.
    Scene& ActiveScene() const;
    /// The build index of the scene now active.
    int ActiveSceneIndex() const;

    /// Runs one frame of `deltaTime` seconds on the active scene. `realSeconds` is the time the player saw
    /// pass, when that differs: a run faster than real time passes the machine's time since the last frame.
    void RunFrame(double deltaTime, std::optional<double> realSeconds = std::nullopt);
    /// Queues a pointer event for the input stage of the next frame.
    void QueuePointerEvent(const PointerEvent& event) { m_pointerEvents.push_back(event); }
    /// Tells the active scene at once that the app gained or lost the player's focus; the sound pauses with it.
    void SendFocus(bool focused);

    /// The frame rate the loops aim for, in frames a second.
    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }

    /// The size of the window in screen coordinates, the space pointer positions come in; the headless
    /// loop keeps the portrait default of 540 x 960.
    glm::ivec2 ScreenSize() const { return m_screenSize; }
    void SetScreenSize(glm::ivec2 size) { m_screenSize = size; }
    /// The edges of the window the screen hides (a phone's notch), in screen coordinates; none unless the
    /// window says so.
    ScreenInsets GetScreenInsets() const { return m_screenInsets; }
    void SetScreenInsets(ScreenInsets insets) { m_screenInsets = insets; }

    /// Draws the scene at the drawing stage of each frame; the window sets it, the headless loop does not.
    void SetDrawer(std::function<void(Scene&)> drawer) { m_drawer = std::move(drawer); }

private:
    void Replace(int buildIndex);

    EngineServices m_services;
    std::vector<SceneBuilder> m_builders;
    std::unique_ptr<Scene> m_scene;
    std::optional<int> m_requestedScene;
    std::vector<PointerEvent> m_pointerEvents;
    std::function<void(Scene&)> m_drawer;
    int m_targetFrameRate = 60;
    glm::ivec2 m_screenSize{540, 960};
    ScreenInsets m_screenInsets;
};

} // namespace platform
