#include "platform/core/Engine.h"

#include <utility>

#include "platform/audio/Audio.h"
#include "platform/core/Assert.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineServices services, std::vector<SceneBuilder> scenesByBuildIndex)
    : m_services(services), m_builders(std::move(scenesByBuildIndex))
{
    RH_ASSERT(!g_current, "a second Engine while one exists: destroy the first one before making another");
    RH_ASSERT(services.clock && services.random && services.store && services.analytics && services.haptics
            && services.audio,
        "Engine needs every service: clock, random, store, analytics, haptics and audio");
    g_current = this;
}

Engine::~Engine()
{
    m_scene.reset();
    g_current = nullptr;
}

Engine& Engine::Current()
{
    RH_ASSERT(g_current, "Engine::Current with no engine: make an Engine first");
    return *g_current;
}

bool Engine::HasCurrent()
{
    return g_current != nullptr;
}

void Engine::Boot(int buildIndex)
{
    m_requestedScene.reset();
    Replace(buildIndex);
}

void Engine::LoadScene(int buildIndex)
{
    RH_ASSERT(buildIndex >= 0 && buildIndex < SceneCount(), "LoadScene with an unknown build index");
    m_requestedScene = buildIndex;
}

Scene& Engine::ActiveScene() const
{
    RH_ASSERT(m_scene, "no active scene: call Engine::Boot first");
    return *m_scene;
}

int Engine::ActiveSceneIndex() const
{
    return ActiveScene().BuildIndex();
}

void Engine::Replace(int buildIndex)
{
    RH_ASSERT(buildIndex >= 0 && buildIndex < SceneCount(), "Boot with an unknown build index");
    // The old scene ends completely, sequences included, before the new one is built.
    m_scene.reset();
    m_pointerEvents.clear();
    m_scene = std::make_unique<Scene>(*this, buildIndex);
    m_builders[static_cast<size_t>(buildIndex)](*m_scene);
}

void Engine::RunFrame(double deltaTime, std::optional<double> realSeconds)
{
    Scene& scene = ActiveScene();
    // 1. Time: the scene's clock moves on by this frame's duration.
    scene.BeginFrame(deltaTime, realSeconds.value_or(deltaTime));
    // 2. Components active for the first time get OnEnable, then Start.
    scene.StartComponents();
    // 3. Input: the pointer events since the last frame go to the interface.
    scene.DeliverPointerEvents(std::exchange(m_pointerEvents, {}));
    // 4. Fixed steps at 50 a second: fixed updates, one physics step, contact-begin calls.
    scene.RunFixedSteps();
    // 5. Per-frame updates of active components.
    scene.UpdateComponents();
    // 6. Timed sequences whose wait has ended resume.
    scene.ResumeSequences();
    // 7. Sound: music fades and ducking move on with the frame.
    m_services.audio->Update(deltaTime);
    // 8. Drawing, when there is a window: what the picture needs is made ready first.
    if (m_drawer) {
        scene.PrepareDrawing();
        m_drawer(scene);
    }
    // 9. A requested scene load replaces the scene, ready to start at the next frame.
    if (m_requestedScene)
        Replace(*std::exchange(m_requestedScene, std::nullopt));
}

void Engine::SendFocus(bool focused)
{
    m_services.audio->SetPaused(!focused);
    if (m_scene)
        m_scene->SendFocus(focused);
}

} // namespace platform
