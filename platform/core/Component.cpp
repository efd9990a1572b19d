/*
 * Turns changes of a component's switch and of its object's activity into enable and disable
 * hooks, and hands its timed sequences to the scene with itself as their owner. RefreshLive
 * compares the state that should hold with the one last delivered, so repeated calls with nothing
 * changed send no second hook. The object pointer must be set before anything here is called.
 */
#include "platform/core/Component.h"

#include "platform/core/Assert.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace platform {

Component::~Component() = default;

Node& Component::GetNode() const
{
    return m_object->GetNode();
}

Scene& Component::GetScene() const
{
    return m_object->GetScene();
}

Engine& Component::GetEngine() const
{
    return GetScene().GetEngine();
}

bool Component::IsActiveAndEnabled() const
{
    return m_enabled && m_object->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    GetScene().ActivityChanged(*this);
    RefreshLive();
}

void Component::RefreshLive()
{
    const bool shouldLive = IsActiveAndEnabled() && !m_object->IsDestroyed();
    if (!shouldLive) {
        // Done even when the component is not live: StartSequence asks only for active and
        // enabled, so runs may exist before Start.
        StopAllSequences();
        if (m_live) {
            // Cleared before the hook, so a RefreshLive reached from inside OnDisable does not
            // deliver it twice.
            m_live = false;
            OnDisable();
        }
        return;
    }
    // A component that has not started yet gets its first OnEnable with Start, in the frame's start stage.
    if (!m_started)
        GetScene().m_startsDue = true;
    if (m_started && !m_live) {
        m_live = true;
        OnEnable();
    }
}

void Component::StartSequence(std::string name, Sequence sequence)
{
    RH_ASSERT(IsActiveAndEnabled(), "StartSequence on an inactive object or disabled component: activate it first");
    GetScene().Sequences().Start(*this, std::move(name), std::move(sequence));
}

void Component::StopSequence(std::string_view name)
{
    GetScene().Sequences().Stop(*this, name);
}

void Component::StopAllSequences()
{
    GetScene().Sequences().StopAll(*this);
}

bool Component::IsSequenceRunning(std::string_view name) const
{
    return GetScene().Sequences().IsRunning(*this, name);
}

} // namespace platform
