#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

namespace platform {

/// Plays named states on its object and the objects under it: each state is a clip of keyframe
/// tracks, a procedure of time, or both. Bool parameters move it between states, and clip events
/// call back into the game, such as a fade cover whose end loads the next scene.
class Animator : public Component {
public:
    /// The state entered each time the animator becomes active and enabled, unless a state was played
    /// while it was off; "" enters none. A cover shown again so replays its fade from the start.
    std::string DefaultState;
    /// Clip seconds per second of play.
    float Speed = 1.0f;

    /// Adds the state `name`, or replaces its clip; returns the stored clip, owned by the animator.
    AnimationClip& AddState(std::string name, AnimationClip clip);
    /// True when a state of that name was added.
    bool HasState(std::string_view name) const;
    /// While in state `from`, when bool `parameter` becomes `value`, play state `to`.
    void AddTransition(std::string from, std::string parameter, bool value, std::string to);
    /// In any state but `to`, when bool `parameter` becomes `value`, play state `to`; checked after
    /// the transitions of the current state.
    void AddTransitionFromAny(std::string parameter, bool value, std::string to);

    /// Plays `state` from its start, also when it is the current one, and poses its first frame at once.
    void Play(std::string_view state);
    /// Freezes the current state where it is; the pose stays.
    void Stop();
    /// Sets a bool parameter; a change of value takes the first transition that waits for it.
    void SetBool(std::string_view name, bool value);
    /// The bool parameter's value; false for one never set.
    bool GetBool(std::string_view name) const;

    /// The state played last, "" before any.
    const std::string& CurrentState() const { return m_state; }
    /// Seconds into the current state's clip; a looping clip counts from its latest start.
    double StateTime() const { return m_time; }
    /// True while the current state advances: looping, or not yet at its end.
    bool IsPlaying() const { return m_playing; }

    /// Advances the current state by `seconds` of play, poses it, then fires the events it passed;
    /// Update calls it with the frame's duration.
    void Advance(double seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Transition {
        std::string From; // "" from any state
        std::string Parameter;
        bool Value = false;
        std::string To;
    };

    std::map<std::string, AnimationClip, std::less<>> m_states;
    std::vector<Transition> m_transitions;
    std::map<std::string, bool, std::less<>> m_bools;
    std::string m_state;
    const AnimationClip* m_clip = nullptr;
    ClipBindings m_bindings; // where the current clip's tracks land
    double m_time = 0.0;
    double m_eventsAfter = -1.0; // events later than this clip time have not fired in this run
    unsigned m_generation = 0;   // counts plays, so an event that plays another state ends the old run
    bool m_playing = false;
    bool m_live = false; // between OnEnable and OnDisable
    bool m_playedWhileOff = false;
};

} // namespace platform
