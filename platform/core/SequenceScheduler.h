#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Sequence.h"

namespace platform {

class Component;

/// Runs the timed sequences of one scene, in the order they were started. Each run belongs to a
/// component; stopping a name on that component ends every run of that name.
class SequenceScheduler {
public:
    SequenceScheduler() = default;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    /// Registers `sequence` under `name` for `owner` and runs its first step at once.
    void Start(Component& owner, std::string name, Sequence sequence);
    /// Ends every run of `name` owned by `owner`; a run that stops itself finishes its current step first.
    void Stop(const Component& owner, std::string_view name);
    /// Ends every run owned by `owner`.
    void StopAll(const Component& owner);
    /// True while a run of `name` owned by `owner` has not ended.
    bool IsRunning(const Component& owner, std::string_view name) const;
    /// The number of runs that have not ended.
    int RunningCount() const;

    /// Resumes every run whose wait has ended; called once a frame by the scene.
    void ResumeReady();
    /// Sets the clock that waits are measured against: the scene time and the frame number.
    void SetTime(double time, std::uint64_t frame)
    {
        m_time = time;
        m_frame = frame;
    }
    double Time() const { return m_time; }
    std::uint64_t Frame() const { return m_frame; }

private:
    struct Run {
        Component* owner;
        std::string name;
        Sequence::Handle handle;
        bool ended = false;
    };

    void Resume(size_t index);
    bool IsReady(const SequenceWait& wait) const;
    void Sweep();

    std::vector<Run> m_runs;
    int m_depth = 0; // nesting of resumes; runs are erased only when nothing is resuming
    double m_time = 0.0;
    std::uint64_t m_frame = 0;
};

} // namespace platform
