/*
 * Ties a coroutine's lifetime to the Sequence holding it, and turns each awaited wait into a
 * record in the coroutine's promise, stamped with the scheduler's current frame.
 */
#include "platform/core/Sequence.h"

#include <cstdio>
#include <exception>

#include "platform/core/Assert.h"
#include "platform/core/SequenceScheduler.h"

namespace platform {

void Sequence::promise_type::unhandled_exception()
{
    // No exception may cross the frame loop; a sequence that throws is a programming error.
    std::fprintf(stderr, "rollhouse: a timed sequence threw an exception\n");
    std::terminate();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept
{
    // Moving onto itself would otherwise destroy the coroutine and keep its dangling handle.
    if (this != &other) {
        if (m_handle)
            m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Sequence::~Sequence()
{
    // The handle is empty after Release or a move, so a coroutine handed over is not destroyed
    // here.
    if (m_handle)
        m_handle.destroy();
}

namespace {
SequenceWait& BeginWait(Sequence::Handle handle, SequenceWait::Kind kind)
{
    auto& promise = handle.promise();
    RH_ASSERT(promise.scheduler, "a timed sequence awaited before it was started: use StartSequence");
    // Starting from a blank record drops the previous wait's condition and resume time.
    promise.wait = SequenceWait{};
    promise.wait.kind = kind;
    promise.wait.awaitedInFrame = promise.scheduler->Frame();
    return promise.wait;
}
} // namespace

void WaitSeconds::await_suspend(Sequence::Handle handle) const
{
    SequenceWait& wait = BeginWait(handle, SequenceWait::Kind::Seconds);
    // Counted in scene time: 0.5 awaited at 2.0 gives 2.5.
    wait.resumeAt = handle.promise().scheduler->Time() + seconds;
}

void WaitUntil::await_suspend(Sequence::Handle handle)
{
    BeginWait(handle, SequenceWait::Kind::Until).condition = std::move(condition);
}

void NextFrame::await_suspend(Sequence::Handle handle) const
{
    BeginWait(handle, SequenceWait::Kind::NextFrame);
}

} // namespace platform
