#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

class ColourTarget;
class SceneObject;
struct AnimationClip;

/// What a track drives on its node's object.
enum class TrackTarget {
    LocalPosition, ///< world units, or reference pixels of offset for a UI object
    LocalRotation, ///< local Euler angles in degrees, interpolated per angle so a spin may pass 360
    LocalScale,
    Colour, ///< the whole colour of the object's ColourTarget
    Alpha,  ///< only the alpha of the object's ColourTarget; red, green and blue stay
    Active, ///< the object's own active flag, as a step: each key holds until the next
};

/// How a track moves between two keys.
enum class Ease { Linear, InOut };

/// One value of a track at a clip time in seconds.
template <class T> struct Key {
    double Time = 0.0;
    T Value{};
};

/// The keys of one property of one node, all kept as four numbers (x, y, z, w or red, green, blue, alpha).
struct AnimationTrack {
    std::string Path; ///< "" for the animator's own object, else child names joined by '/', such as "Lid/Hinge"
    TrackTarget Target = TrackTarget::LocalPosition;
    Ease Easing = Ease::Linear;
    std::vector<Key<glm::vec4>> Keys; ///< ascending by time

    /// The value at clip time `t`: the first key before it, the last after it, interpolated between.
    glm::vec4 Sample(double t) const;
};

/// A call made when the clip time passes `Time`, once each time, also on every loop.
struct ClipEvent {
    double Time = 0.0;
    std::function<void()> Action;
};

/// Where a clip's tracks land under one object: found by name and type once, kept while no object
/// anywhere is made, renamed, destroyed, moved to another parent or given a component. A clip posed
/// every frame would otherwise walk the children's names and search the components at every frame.
struct ClipBindings {
    struct Track {
        SceneObject* object = nullptr; ///< null when the path names no object
        ColourTarget* colour = nullptr; ///< for colour and alpha tracks
    };
    const AnimationClip* clip = nullptr;
    std::uint64_t at[3] = {~std::uint64_t(0), ~std::uint64_t(0), ~std::uint64_t(0)}; // hierarchy, components, names
    std::vector<Track> tracks;
};

/// A procedure that poses the animator's object itself at clip time `t` in seconds.
using ClipProcedure = std::function<void(SceneObject& self, double t)>;

/// One state's animation: keyframe tracks, a procedure of time, or both, with its events. A value
/// the scene builder fills with the calls below before handing it to an Animator.
struct AnimationClip {
    double Duration = 0.0; ///< seconds; 0 means the time of the last key or event
    bool Loop = false;     ///< start over at the end
    std::string Next;      ///< state to play when a clip that does not loop ends; "" stays on the last pose
    std::vector<AnimationTrack> Tracks;
    std::vector<ClipEvent> Events; ///< ascending by time
    ClipProcedure Procedure;

    /// Adds a track of local positions for the node at `path`.
    AnimationClip& PositionTrack(std::string path, std::vector<Key<glm::vec3>> keys, Ease ease = Ease::Linear);
    /// Adds a track of local Euler angles in degrees for the node at `path`.
    AnimationClip& RotationTrack(std::string path, std::vector<Key<glm::vec3>> keys, Ease ease = Ease::Linear);
    /// Adds a track of local scales for the node at `path`.
    AnimationClip& ScaleTrack(std::string path, std::vector<Key<glm::vec3>> keys, Ease ease = Ease::Linear);
    /// Adds a track of whole colours (straight alpha) for the ColourTarget of the object at `path`.
    AnimationClip& ColourTrack(std::string path, std::vector<Key<glm::vec4>> keys, Ease ease = Ease::Linear);
    /// Adds a track of alphas in [0, 1] for the ColourTarget of the object at `path`.
    AnimationClip& AlphaTrack(std::string path, std::vector<Key<float>> keys, Ease ease = Ease::Linear);
    /// Adds a track of the own active flag of the object at `path`.
    AnimationClip& ActiveTrack(std::string path, std::vector<Key<bool>> keys);
    /// Adds an event at clip time `time` in seconds; events at one time fire in the order added.
    AnimationClip& AddEvent(double time, std::function<void()> action);

    /// The clip's length in seconds: Duration when set, else the time of its last key or event.
    double Length() const;
    /// Sorts keys and events by time, keeping the order of equal times; AddState calls it.
    void SortByTime();
    /// Poses `self` and its descendants for clip time `t`: every track, then the procedure. `bindings`
    /// keeps where the tracks land between calls; a fresh one does for a single call.
    void Apply(SceneObject& self, double t, ClipBindings& bindings) const;
    /// Stops with a clear message when a track names a node or a colour target that `self` does not have.
    void Check(SceneObject& self, std::string_view stateName) const;
};

/// The object reached from `root` by child names joined by '/', "" being `root` itself; null when a
/// name is missing. Inactive children count, destroyed ones do not.
SceneObject* FindByPath(SceneObject& root, std::string_view path);

} // namespace platform
