#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Contact.h"
#include "platform/core/Sequence.h"

namespace platform {

class Engine;
class Node;
class Scene;
class SceneObject;

/// The base of every controller and engine part that lives on a scene object. The engine calls the
/// hooks below from the frame; references to other components are plain pointers set by the scene builder.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// The object this component lives on.
    SceneObject& Object() const { return *m_object; }
    /// The node of that object.
    Node& GetNode() const;
    /// The scene the object belongs to.
    Scene& GetScene() const;
    /// The engine that runs that scene.
    Engine& GetEngine() const;

    /// The component's own switch; a disabled component gets no updates and no pointer events.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object in the active hierarchy.
    bool IsActiveAndEnabled() const;

    /// Starts a timed sequence under `name`; its first step runs inside this call. The object must be active.
    void StartSequence(std::string name, Sequence sequence);
    /// Ends every run of `name` on this component; called by a run on itself, its current step finishes first.
    void StopSequence(std::string_view name);
    /// Ends every run on this component.
    void StopAllSequences();
    /// True while a run of `name` on this component has not ended.
    bool IsSequenceRunning(std::string_view name) const;

protected:
    /// Each time the component becomes active and enabled; the first time just before Start.
    virtual void OnEnable() {}
    /// Each time it stops being active and enabled, and before it is destroyed.
    virtual void OnDisable() {}
    /// Once, at the start of the first frame in which the component is active and enabled.
    virtual void Start() {}
    /// Once a frame while active and enabled. A component without one is left out of the frame's list after
    /// its first call here.
    virtual void Update() { m_hasUpdate = false; }
    /// Once a fixed step (50 a second) while active and enabled, before the physics step; as with Update,
    /// a component without one is left out of the list.
    virtual void FixedUpdate() { m_hasFixedUpdate = false; }
    /// Once a drawn frame, after the sequences and just before the drawing, while active and enabled: for what
    /// the frame's picture needs ready (a picture drawn on the GPU for a slot that a sequence has just filled).
    /// Frames that are not drawn (headless runs) skip it; as with Update, a component without one is left out.
    virtual void BeforeDraw() { m_hasBeforeDraw = false; }
    /// When a rigid body of this object starts touching another.
    virtual void OnContactBegin(const Contact& contact) { (void)contact; }
    /// When the app gains (`focused` true) or loses the player's focus; quitting counts as a loss.
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    /// When the component's object is removed from the scene.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;
    void RefreshLive();

    SceneObject* m_object = nullptr;
    std::uint64_t m_order = 0; // creation order within the scene
    bool m_enabled = true;
    bool m_started = false;
    bool m_live = false; // OnEnable delivered and not yet answered by OnDisable
    bool m_hasUpdate = true;      // cleared by the empty Update of this base
    bool m_hasFixedUpdate = true; // cleared by the empty FixedUpdate of this base
    bool m_hasBeforeDraw = true;  // cleared by the empty BeforeDraw of this base
    bool m_updateListed = false;      // in the scene's list of those whose Update runs
    bool m_fixedUpdateListed = false; // in the scene's list of those whose FixedUpdate runs
    bool m_beforeDrawListed = false;  // in the scene's list of those whose BeforeDraw runs
};

} // namespace platform
