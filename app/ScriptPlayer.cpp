#include "app/ScriptPlayer.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiQuery.h"

namespace app {

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events, std::ostream& err, std::function<void(glm::ivec2)> resize)
    : m_events(std::move(events)), m_resize(std::move(resize)), m_err(&err)
{
}

bool ScriptPlayer::BeforeFrame(platform::Engine& engine, double runSeconds)
{
    // Frame times add up in steps of 1/60; an event at 0.5 s belongs to the frame that starts at 0.5.
    while (!m_quit && m_next < m_events.size() && m_events[m_next].At + m_waited <= runSeconds + 1e-6) {
        const ScriptEvent& event = m_events[m_next];
        if (event.kind == ScriptEvent::Kind::Wait) {
            if (!Settled(engine, event.Control))
                break;
            m_waited = std::max(m_waited, runSeconds - event.At);
            ++m_next;
            continue;
        }
        Send(engine, event);
        ++m_next;
    }
    return !m_quit;
}

// A control can be tapped once it is reachable and still: a card that grows into place moves its buttons
// under a tap sent while it grows, and the tap lands beside them.
bool ScriptPlayer::Settled(platform::Engine& engine, const std::string& name)
{
    const platform::SceneObject* control = platform::ReachableControl(engine.ActiveScene(), name);
    const std::optional<glm::vec2> point
        = control ? std::optional<glm::vec2>(platform::WindowPointOf(*control)) : std::nullopt;
    // A marker that bobs in place stays where a finger finds it; a card growing in moves much further.
    constexpr float StillWithinPx = 4.0f;
    const bool still = point && m_waitPoint && glm::distance(*point, *m_waitPoint) < StillWithinPx;
    m_waitPoint = still ? std::nullopt : point;
    return still;
}

void ScriptPlayer::Send(platform::Engine& engine, const ScriptEvent& event)
{
    using Kind = ScriptEvent::Kind;
    switch (event.kind) {
    case Kind::FocusLost:
        engine.SendFocus(false);
        return;
    case Kind::FocusGained:
        engine.SendFocus(true);
        return;
    case Kind::Quit:
        m_quit = true;
        return;
    case Kind::Resize:
        if (m_resize)
            m_resize(event.Size);
        else
            engine.SetScreenSize(event.Size);
        return;
    default:
        break;
    }
    platform::SceneObject* control = platform::FindControl(engine.ActiveScene(), event.Control);
    if (!control) {
        *m_err << "rollhouse: script line " << event.Line << ": no control named \"" << event.Control
               << "\" in scene " << engine.ActiveSceneIndex() << " at " << event.At << " s; skipped\n";
        return;
    }
    switch (event.kind) {
    case Kind::Press:
        platform::QueuePress(engine, *control);
        break;
    case Kind::Release:
        platform::QueueRelease(engine, *control);
        break;
    case Kind::Tap:
        platform::QueueTap(engine, *control);
        break;
    case Kind::Drag:
        platform::QueueDrag(engine, *control, {event.Dx, event.Dy});
        break;
    default:
        break;
    }
}

} // namespace app
