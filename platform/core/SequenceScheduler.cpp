#include "platform/core/SequenceScheduler.h"

#include <algorithm>

#include "platform/core/Assert.h"

namespace platform {

namespace {
// Frame times add up 1/60 at a time; a wait of exactly one second must end on frame 60, not 61.
constexpr double TimeTolerance = 1e-6;
} // namespace

SequenceScheduler::~SequenceScheduler()
{
    for (auto& run : m_runs)
        run.handle.destroy();
}

void SequenceScheduler::Start(Component& owner, std::string name, Sequence sequence)
{
    Sequence::Handle handle = sequence.Release();
    RH_ASSERT(handle, "StartSequence with an empty sequence: pass the result of calling the coroutine");
    handle.promise().scheduler = this;
    m_runs.push_back(Run{&owner, std::move(name), handle});
    Resume(m_runs.size() - 1);
    if (m_depth == 0)
        Sweep();
}

void SequenceScheduler::Stop(const Component& owner, std::string_view name)
{
    for (auto& run : m_runs)
        if (run.owner == &owner && run.name == name)
            run.ended = true;
    if (m_depth == 0)
        Sweep();
}

void SequenceScheduler::StopAll(const Component& owner)
{
    for (auto& run : m_runs)
        if (run.owner == &owner)
            run.ended = true;
    if (m_depth == 0)
        Sweep();
}

bool SequenceScheduler::IsRunning(const Component& owner, std::string_view name) const
{
    return std::any_of(m_runs.begin(), m_runs.end(),
        [&](const Run& run) { return !run.ended && run.owner == &owner && run.name == name; });
}

int SequenceScheduler::RunningCount() const
{
    return static_cast<int>(std::count_if(m_runs.begin(), m_runs.end(), [](const Run& run) { return !run.ended; }));
}

bool SequenceScheduler::IsReady(const SequenceWait& wait) const
{
    if (m_frame <= wait.awaitedInFrame)
        return false;
    switch (wait.kind) {
    case SequenceWait::Kind::Seconds:
        return m_time + TimeTolerance >= wait.resumeAt;
    case SequenceWait::Kind::Until:
        return wait.condition();
    case SequenceWait::Kind::NextFrame:
        return true;
    case SequenceWait::Kind::None:
        break;
    }
    return false;
}

void SequenceScheduler::Resume(size_t index)
{
    // Resuming may start new runs, which can move the vector: hold the handle, not a reference.
    Sequence::Handle handle = m_runs[index].handle;
    ++m_depth;
    handle.resume();
    --m_depth;
    if (handle.done())
        m_runs[index].ended = true;
}

void SequenceScheduler::ResumeReady()
{
    // Runs started during this pass began inside their start call and wait at least one frame.
    const size_t count = m_runs.size();
    ++m_depth;
    for (size_t i = 0; i < count; ++i) {
        if (m_runs[i].ended)
            continue;
        if (IsReady(m_runs[i].handle.promise().wait))
            Resume(i);
    }
    --m_depth;
    if (m_depth == 0)
        Sweep();
}

void SequenceScheduler::Sweep()
{
    // Most frames end no run; a partition would still take a buffer from the heap to find that out.
    const auto firstEnded = std::find_if(m_runs.begin(), m_runs.end(), [](const Run& run) { return run.ended; });
    if (firstEnded == m_runs.end())
        return;
    auto ended = std::stable_partition(firstEnded, m_runs.end(), [](const Run& run) { return !run.ended; });
    for (auto it = ended; it != m_runs.end(); ++it)
        it->handle.destroy();
    m_runs.erase(ended, m_runs.end());
}

} // namespace platform
