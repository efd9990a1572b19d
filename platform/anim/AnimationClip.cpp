/*
 * Turns keyframe tracks into poses of an object and its descendants. The track-adding calls bring
 * every kind of value into one four-number key form, sorted by time, and the sampling and length
 * code relies on that order. For a given clip time, Apply resolves each track's path to an object
 * through cached bindings, samples the track and writes the value to the node, its colour target
 * or its active flag, then runs the procedure. Check walks the same paths but aborts on a missing
 * part, where Apply merely skips it.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstdlib>

#include "platform/core/ColourTarget.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {

// The first colour target in component order wins, so an object with two of them has only the
// earlier one driven.
ColourTarget* FindColourTarget(const SceneObject& object)
{
    for (const auto& component : object.Components())
        if (auto* target = dynamic_cast<ColourTarget*>(component.get()))
            return target;
    return nullptr;
}

// Compares strictly, as the sort requires; keys of equal time count as equivalent and keep the
// order they were given in.
bool ByTime(const Key<glm::vec4>& a, const Key<glm::vec4>& b)
{
    return a.Time < b.Time;
}

AnimationTrack MakeTrack(std::string path, TrackTarget target, Ease ease, std::vector<Key<glm::vec4>> keys)
{
    AnimationTrack track{std::move(path), target, ease, std::move(keys)};
    std::stable_sort(track.Keys.begin(), track.Keys.end(), ByTime);
    return track;
}

// The fourth number is padding: Apply narrows the sampled value back to three before it reaches
// the node.
std::vector<Key<glm::vec4>> Widen(const std::vector<Key<glm::vec3>>& keys)
{
    std::vector<Key<glm::vec4>> result;
    for (const auto& key : keys)
        result.push_back({key.Time, glm::vec4(key.Value, 0.0f)});
    return result;
}

bool Colours(const AnimationTrack& track)
{
    return track.Target == TrackTarget::Colour || track.Target == TrackTarget::Alpha;
}

// Finds every track's object and colour target again when anything they were found by may have changed.
void Bind(const AnimationClip& clip, SceneObject& self, ClipBindings& bindings)
{
    // These counters cover changes anywhere, not only below `self`, so an unrelated change also
    // costs a new lookup. Their order must match that of `bindings.at`.
    const std::uint64_t now[3] = {Node::HierarchyChanges(), Scene::ComponentChanges(), Scene::NameChanges()};
    // `self` is not compared, so one ClipBindings must stay with one object. Nor is a path edited
    // in place noticed while the track count stays the same. A fresh ClipBindings has a null clip
    // and therefore always binds on its first use.
    if (bindings.clip == &clip && bindings.tracks.size() == clip.Tracks.size()
        && std::equal(std::begin(now), std::end(now), std::begin(bindings.at)))
        return;
    bindings.clip = &clip;
    std::copy(std::begin(now), std::end(now), std::begin(bindings.at));
    bindings.tracks.clear();
    for (const auto& track : clip.Tracks) {
        SceneObject* object = FindByPath(self, track.Path);
        // A path that finds nothing is stored as null too, which keeps the indices of bindings and
        // tracks aligned and saves searching again until a counter moves.
        bindings.tracks.push_back({object, object && Colours(track) ? FindColourTarget(*object) : nullptr});
    }
}

[[noreturn]] void FailCheck(std::string_view state, const AnimationTrack& track, const char* fault)
{
    // A string_view need not end in a zero byte, hence the explicit length for the state's name.
    std::fprintf(stderr, "rollhouse: animator state \"%.*s\": track on \"%s\" %s\n", static_cast<int>(state.size()),
        state.data(), track.Path.c_str(), fault);
    std::abort();
}

} // namespace

glm::vec4 AnimationTrack::Sample(double t) const
{
    if (Keys.empty())
        return glm::vec4(0.0f);
    // This test and the next leave only times strictly between the first and last key, so the
    // search below finds a key that has another before it. A single key is handled here as well.
    if (t <= Keys.front().Time)
        return Keys.front().Value;
    if (t >= Keys.back().Time)
        return Keys.back().Value;
    // The first key later than t; the one before it is at or before t.
    const auto next = std::upper_bound(
        Keys.begin(), Keys.end(), t, [](double time, const Key<glm::vec4>& key) { return time < key.Time; });
    // Two keys at one time make a jump: with keys at 0, 1, 1 and 2, t = 1 finds the key at 2 as
    // `next` and the second key at 1 as `a`. Since a.Time <= t < b.Time, the division below never
    // has a zero divisor.
    const auto& a = *(next - 1);
    const auto& b = *next;
    if (Target == TrackTarget::Active)
        return a.Value;
    float u = static_cast<float>((t - a.Time) / (b.Time - a.Time));
    // Smoothstep: slow at both keys, fast between. A quarter of the way, u = 0.25 becomes 0.0625 *
    // 2.5 = 0.15625; 0, 0.5 and 1 stay as they are.
    if (Easing == Ease::InOut)
        u = u * u * (3.0f - 2.0f * u);
    return a.Value + (b.Value - a.Value) * u;
}

AnimationClip& AnimationClip::PositionTrack(std::string path, std::vector<Key<glm::vec3>> keys, Ease ease)
{
    Tracks.push_back(MakeTrack(std::move(path), TrackTarget::LocalPosition, ease, Widen(keys)));
    return *this;
}

AnimationClip& AnimationClip::RotationTrack(std::string path, std::vector<Key<glm::vec3>> keys, Ease ease)
{
    Tracks.push_back(MakeTrack(std::move(path), TrackTarget::LocalRotation, ease, Widen(keys)));
    return *this;
}

AnimationClip& AnimationClip::ScaleTrack(std::string path, std::vector<Key<glm::vec3>> keys, Ease ease)
{
    Tracks.push_back(MakeTrack(std::move(path), TrackTarget::LocalScale, ease, Widen(keys)));
    return *this;
}

AnimationClip& AnimationClip::ColourTrack(std::string path, std::vector<Key<glm::vec4>> keys, Ease ease)
{
    Tracks.push_back(MakeTrack(std::move(path), TrackTarget::Colour, ease, std::move(keys)));
    return *this;
}

AnimationClip& AnimationClip::AlphaTrack(std::string path, std::vector<Key<float>> keys, Ease ease)
{
    std::vector<Key<glm::vec4>> wide;
    // The alpha travels in the fourth number, the one Apply reads as `value.a`; the zeros never
    // reach the colour.
    for (const auto& key : keys)
        wide.push_back({key.Time, glm::vec4(0.0f, 0.0f, 0.0f, key.Value)});
    Tracks.push_back(MakeTrack(std::move(path), TrackTarget::Alpha, ease, std::move(wide)));
    return *this;
}

AnimationClip& AnimationClip::ActiveTrack(std::string path, std::vector<Key<bool>> keys)
{
    std::vector<Key<glm::vec4>> wide;
    for (const auto& key : keys)
        wide.push_back({key.Time, glm::vec4(key.Value ? 1.0f : 0.0f)});
    Tracks.push_back(MakeTrack(std::move(path), TrackTarget::Active, Ease::Linear, std::move(wide)));
    return *this;
}

AnimationClip& AnimationClip::AddEvent(double time, std::function<void()> action)
{
    // Searching past equal times puts a new event behind those already there. The search needs
    // Events to be in order before the call.
    const auto at = std::upper_bound(
        Events.begin(), Events.end(), time, [](double t, const ClipEvent& event) { return t < event.Time; });
    Events.insert(at, ClipEvent{time, std::move(action)});
    return *this;
}

double AnimationClip::Length() const
{
    // A set Duration wins even over later keys: with 2.0 and a last key at 3.0 the length is 2.0.
    // Zero or less counts as unset.
    if (Duration > 0.0)
        return Duration;
    double last = 0.0;
    // Looks only at each track's last key, so the keys must already be sorted. A clip without keys
    // or events has length 0.
    for (const auto& track : Tracks)
        if (!track.Keys.empty())
            last = std::max(last, track.Keys.back().Time);
    for (const auto& event : Events)
        last = std::max(last, event.Time);
    return last;
}

// Tracks and Events are public and can be filled without the adding calls, which keep the order
// themselves; this restores it for such clips.
void AnimationClip::SortByTime()
{
    for (auto& track : Tracks)
        std::stable_sort(track.Keys.begin(), track.Keys.end(), ByTime);
    std::stable_sort(
        Events.begin(), Events.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.Time < b.Time; });
}

// Tracks are applied in list order, so when two drive the same property of one object, the later
// one stays.
void AnimationClip::Apply(SceneObject& self, double t, ClipBindings& bindings) const
{
    for (size_t i = 0; i < Tracks.size(); ++i) {
        // Checked at every track: showing a part may make, move or destroy others.
        Bind(*this, self, bindings);
        const AnimationTrack& track = Tracks[i];
        SceneObject* object = bindings.tracks[i].object;
        if (!object || track.Keys.empty())
            continue; // a part destroyed while the clip runs is simply no longer posed
        const glm::vec4 value = track.Sample(t);
        Node& node = object->GetNode();
        switch (track.Target) {
        case TrackTarget::LocalPosition:
            node.SetLocalPosition(glm::vec3(value));
            break;
        case TrackTarget::LocalRotation:
            node.SetLocalEulerAngles(glm::vec3(value));
            break;
        case TrackTarget::LocalScale:
            node.SetLocalScale(glm::vec3(value));
            break;
        case TrackTarget::Colour:
            if (ColourTarget* target = bindings.tracks[i].colour)
                target->SetColour(value);
            break;
        case TrackTarget::Alpha:
            if (ColourTarget* target = bindings.tracks[i].colour) {
                // Reads the colour as it is now, so an alpha track listed after a colour track
                // replaces that track's alpha; listed before it, its own alpha is overwritten.
                glm::vec4 colour = target->Colour();
                colour.a = value.a;
                target->SetColour(colour);
            }
            break;
        case TrackTarget::Active:
            object->SetActive(value.x > 0.5f);
            break;
        }
    }
    // Runs after the tracks, so it sees their pose and can override it.
    if (Procedure)
        Procedure(self, t);
}

void AnimationClip::Check(SceneObject& self, std::string_view stateName) const
{
    for (const auto& track : Tracks) {
        SceneObject* object = FindByPath(self, track.Path);
        if (!object)
            FailCheck(stateName, track, "names no child of the animator's object; check the names along the path");
        if (Colours(track) && !FindColourTarget(*object))
            FailCheck(stateName, track, "colours an object with no colour target; add an image, label or mesh to it");
    }
}

// Takes one name per round: "Lid/Hinge" first finds "Lid" under the root, then "Hinge" under that.
// The first matching child is final: if two siblings are called "Lid" and only the second holds
// "Hinge", the result is null.
SceneObject* FindByPath(SceneObject& root, std::string_view path)
{
    SceneObject* current = &root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        // Without a slash, `slash` is npos and the name is the whole rest of the path; the next
        // line then empties the path, which ends the loop.
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        SceneObject* found = nullptr;
        const Node& node = current->GetNode();
        for (int i = 0; i < node.ChildCount() && !found; ++i) {
            SceneObject& child = node.Child(i).Object();
            if (!child.IsDestroyed() && child.Name() == name)
                found = &child;
        }
        if (!found)
            return nullptr;
        current = found;
    }
    return current;
}

} // namespace platform
