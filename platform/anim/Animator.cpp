/*
 * Runs a state machine over stored clips. Play is the one entry into a state: it resets time and
 * event progress, and SetBool, OnEnable and a finished clip's follow-up go through it. Each frame
 * Advance moves the time, poses the object and then fires the events passed. Event actions may
 * call back into Play, so a generation counter tells Advance whether its run is still the current
 * one.
 */
#include "platform/anim/Animator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Assert.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
// A loop far shorter than a frame still fires each of its events once a pass, up to this many passes a frame.
constexpr int MaxLoopsPerAdvance = 64;
} // namespace

AnimationClip& Animator::AddState(std::string name, AnimationClip clip)
{
    clip.SortByTime();
    // Map entries stay in place as others are added, so m_clip remains valid; replacing a clip
    // overwrites it under the same address.
    AnimationClip& stored = m_states[std::move(name)];
    stored = std::move(clip);
    return stored;
}

bool Animator::HasState(std::string_view name) const
{
    return m_states.find(name) != m_states.end();
}

void Animator::AddTransition(std::string from, std::string parameter, bool value, std::string to)
{
    RH_ASSERT(!from.empty(), "Animator::AddTransition: name the state it leaves, or use AddTransitionFromAny");
    m_transitions.push_back(Transition{std::move(from), std::move(parameter), value, std::move(to)});
}

void Animator::AddTransitionFromAny(std::string parameter, bool value, std::string to)
{
    m_transitions.push_back(Transition{"", std::move(parameter), value, std::move(to)});
}

void Animator::Play(std::string_view state)
{
    const auto found = m_states.find(state);
    if (found == m_states.end()) {
        std::fprintf(stderr, "rollhouse: Animator::Play: object \"%s\" has no state \"%.*s\"; add it with AddState\n",
            Object().Name().c_str(), static_cast<int>(state.size()), state.data());
        std::abort();
    }
    found->second.Check(Object(), found->first);
    m_state = found->first;
    m_clip = &found->second;
    m_time = 0.0;
    // Below zero, so that an event at time 0 passes the strict test in Advance.
    m_eventsAfter = -1.0;
    m_playing = true;
    ++m_generation;
    // Remembered so that the next OnEnable keeps this state instead of starting DefaultState.
    if (!m_live)
        m_playedWhileOff = true;
    m_clip->Apply(Object(), 0.0, m_bindings);
}

void Animator::Stop()
{
    m_playing = false;
}

void Animator::SetBool(std::string_view name, bool value)
{
    auto found = m_bools.find(name);
    // A new parameter starts false, so first setting it to false changes nothing and takes no
    // transition.
    if (found == m_bools.end())
        found = m_bools.emplace(std::string(name), false).first;
    if (found->second == value)
        return;
    found->second = value;

    // The current state's own transitions come first, so a specific rule wins over a general one.
    for (const bool fromAny : {false, true}) {
        for (const Transition& transition : m_transitions) {
            const bool applies = fromAny ? transition.From.empty() && transition.To != m_state
                                         : !transition.From.empty() && transition.From == m_state;
            if (applies && transition.Parameter == name && transition.Value == value) {
                Play(transition.To);
                return;
            }
        }
    }
}

bool Animator::GetBool(std::string_view name) const
{
    const auto found = m_bools.find(name);
    return found != m_bools.end() && found->second;
}

void Animator::OnEnable()
{
    m_live = true;
    if (m_playedWhileOff)
        m_playedWhileOff = false;
    else if (!DefaultState.empty())
        Play(DefaultState);
}

void Animator::OnDisable()
{
    m_live = false;
}

void Animator::Update()
{
    Advance(GetScene().DeltaTime());
}

void Animator::Advance(double seconds)
{
    if (!m_playing || !m_clip)
        return;
    const AnimationClip& clip = *m_clip;
    const unsigned generation = m_generation;
    const double length = clip.Length();

    // Collect the events passed on the way, in order, across loop restarts.
    std::vector<const ClipEvent*> due;
    // The range excludes its start and includes its end: going from 0.5 to 0.7, an event at 0.7
    // fires now and not again next frame.
    auto collect = [&](double after, double upTo) {
        for (const ClipEvent& event : clip.Events)
            if (event.Time > after && event.Time <= upTo)
                due.push_back(&event);
    };
    double time = m_time + seconds * Speed;
    double after = m_eventsAfter;
    bool finished = false;
    if (clip.Loop && length > 0.0) {
        // With length 1, going from 0.9 to 1.2 collects the events after 0.9 up to 1, then those
        // from 0 to 0.2.
        for (int loops = 0; time >= length; ++loops) {
            if (loops == MaxLoopsPerAdvance) {
                // Passes beyond the cap are folded away without their events; only the position
                // within the loop is kept.
                time = std::fmod(time, length);
                break;
            }
            collect(after, length);
            after = -1.0; // a new pass: events at its time 0 are due again
            time -= length;
        }
    } else if (time >= length) {
        time = length;
        // A looping clip of length zero also lands here and stays playing at time 0.
        finished = !clip.Loop;
    }
    collect(after, time);
    // Stored before any action runs, since a Play inside one resets both fields and must not be
    // overwritten.
    m_time = time;
    m_eventsAfter = time;

    clip.Apply(Object(), time, m_bindings);
    for (const ClipEvent* event : due) {
        if (m_generation != generation)
            return; // an event played another state; the rest belong to the run it ended
        if (event->Action)
            event->Action();
    }
    // A state played by the last event takes precedence over Next.
    if (finished && m_generation == generation) {
        m_playing = false;
        if (!clip.Next.empty())
            Play(clip.Next);
    }
}

} // namespace platform
