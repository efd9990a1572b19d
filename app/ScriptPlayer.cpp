/*
 * Plays a parsed script into the engine. Before each frame, BeforeFrame sends the events that have
 * come due, in list order, and m_next remembers where to go on; Send changes the focus, asks to
 * quit or queues pointer input on a named control.
 */
#include "app/ScriptPlayer.h"

#include <ostream>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiQuery.h"

namespace app {

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events, std::ostream& err)
    : m_events(std::move(events)), m_err(&err)
{
}

bool ScriptPlayer::BeforeFrame(platform::Engine& engine, double runSeconds)
{
    // Frame times add up in steps of 1/60; an event at 0.5 s belongs to the frame that starts at 0.5.
    while (!m_quit && m_next < m_events.size() && m_events[m_next].At <= runSeconds + 1e-6)
        Send(engine, m_events[m_next++]);
    // False reports that the script has asked to quit. Events after a quit are not sent, even
    // those with the same time.
    return !m_quit;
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
    default:
        break;
    }
    platform::SceneObject* control = platform::FindControl(engine.ActiveScene(), event.Control);
    // The parser accepts a name from any scene, so the control can be missing from the one now
    // active; the event is dropped and the run goes on.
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
