#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/SequenceScheduler.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/PointerRouter.h"

namespace platform {

class Component;
class Engine;
class PhysicsWorld;
class SceneObject;
struct Contact;

/// A loaded scene: it owns its objects, their components and their timed sequences, and runs the
/// stages of a frame that the engine calls in order.
class Scene {
public:
    Scene(Engine& engine, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Creates an active object named `name`, under `parent` when one is given. The scene owns it.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Marks `object` and everything under it for removal at the end of the current stage of the frame.
    void Destroy(SceneObject& object);
    /// The first object with this name that is not destroyed, active or not, or null. For scripts and tests.
    SceneObject* Find(std::string_view name) const;
    /// Every object of the scene in creation order, including inactive ones.
    std::vector<SceneObject*> Objects() const;
    /// A number that grows whenever any scene gains or loses a component or a scene ends; what a cache
    /// learnt about the components of scenes holds while it stays the same.
    static std::uint64_t ComponentChanges();
    /// A number that grows whenever any scene makes, renames or destroys an object; what a cache learnt
    /// by finding objects by name holds while it and Node::HierarchyChanges stay the same.
    static std::uint64_t NameChanges() { return s_nameChanges; }

    Engine& GetEngine() const { return *m_engine; }
    int BuildIndex() const { return m_buildIndex; }

    /// Seconds of play since the scene's first frame, advanced by each frame's duration.
    double Time() const { return m_time; }
    /// The duration of the current frame in seconds.
    double DeltaTime() const { return m_deltaTime; }
    /// The seconds of the player's own time the frame stands for: its duration, except in a run faster than
    /// real time, where it is the time the machine took since the frame before. For what must keep pace with
    /// the player rather than with play, such as how often progress is written to disk.
    double RealDeltaTime() const { return m_realDeltaTime; }
    /// The duration of a fixed step in seconds.
    double FixedDeltaTime() const { return FixedStep; }
    /// The number of the current frame, 1 for the first.
    std::uint64_t FrameCount() const { return m_frame; }

    /// The colour the window is cleared to before the scene is drawn.
    glm::vec4 ClearColor{0.2f, 0.2f, 0.25f, 1.0f};

    /// The pointer events delivered in this frame, in order, in window pixels.
    const std::vector<PointerEvent>& PointerEvents() const { return m_pointerEvents; }

    /// The router that hands pointer events to the scene's controls, or null; the scene does not own it.
    void SetPointerRouter(PointerRouter* router) { m_pointerRouter = router; }
    /// The router now set, or null.
    PointerRouter* GetPointerRouter() const { return m_pointerRouter; }

    SequenceScheduler& Sequences() { return m_sequences; }

    /// The scene's physics world, made on first use; the scene owns it and steps it after the fixed updates.
    PhysicsWorld& Physics();

    static constexpr double FixedStep = 1.0 / 50.0;

    // The stages of one frame, in the order Engine::RunFrame calls them.
    void BeginFrame(double deltaTime, double realDeltaTime);
    void StartComponents();
    void DeliverPointerEvents(std::vector<PointerEvent> events);
    void RunFixedSteps();
    void UpdateComponents();
    void ResumeSequences();
    void PrepareDrawing();
    void SendFocus(bool focused);

private:
    friend class Component;
    friend class SceneObject;
    // The components that get one callback of the frame (Update, FixedUpdate or BeforeDraw) now: started, enabled, in
    // the active hierarchy, and not known to lack it. Kept up to date as components start, go and change
    // their activity, rather than searched for among all of them at every call.
    struct CallList {
        std::vector<Component*> live;  // creation order
        bool Component::*has;          // cleared by the base's empty callback
        bool Component::*listed;       // in `live`
    };

    void Register(Component& component);
    void RemoveDestroyed();
    static bool ActiveAndEnabled(const Component& component);
    // A component started, or changed its own switch or its object's activity: the lists follow before
    // the next callback.
    void ActivityChanged(Component& component) { m_activityChanged.push_back(&component); }
    void Relist();
    static void Relist(CallList& list, Component& component);
    void CallEach(CallList& list, void (Component::*hook)());
    // An object was made, renamed or destroyed: what Find learnt of the names no longer holds.
    void NamesChanged()
    {
        ++s_nameChanges;
        m_namesIndexed = false;
        m_findsSinceNamesChanged = 0;
    }
    void DeliverContact(SceneObject& object, const Contact& contact);

    static inline std::uint64_t s_nameChanges = 0;

    Engine* m_engine;
    int m_buildIndex;
    // The scheduler is declared last so that it is destroyed first: a sequence's locals may still
    // point at components. The physics world comes before the objects so that it outlives their bodies.
    std::unique_ptr<PhysicsWorld> m_physics;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::vector<Component*> m_components;     // creation order
    CallList m_updating;
    CallList m_fixedUpdating;
    CallList m_preparingDraw;
    std::vector<Component*> m_activityChanged; // since the lists were last brought up to date
    // The first object of each name that is not destroyed, for Find while the names stand still.
    mutable std::unordered_map<std::string_view, SceneObject*> m_byName;
    mutable bool m_namesIndexed = false;
    mutable int m_findsSinceNamesChanged = 0;
    std::vector<Component*> m_unstarted;  // waiting for their first active frame
    std::vector<PointerEvent> m_pointerEvents;
    PointerRouter* m_pointerRouter = nullptr;
    std::uint64_t m_componentsMade = 0;
    bool m_hasDestroyed = false;
    bool m_startsDue = false; // a component may start: one was made, or an unstarted one became active
    double m_time = 0.0;
    double m_deltaTime = 0.0;
    double m_realDeltaTime = 0.0;
    double m_fixedAccumulator = 0.0;
    std::uint64_t m_frame = 0;
    SequenceScheduler m_sequences;
};

} // namespace platform
