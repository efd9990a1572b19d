#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"

namespace platform {

class SequenceScheduler;

/// What a suspended timed sequence waits for before it may resume.
struct SequenceWait {
    enum class Kind { None, Seconds, Until, NextFrame };
    Kind kind = Kind::None;
    double resumeAt = 0.0;            // scene time, for Seconds
    std::function<bool()> condition;  // for Until
    std::uint64_t awaitedInFrame = 0; // a wait never ends in the frame it began
};

/// A timed sequence: a coroutine that runs across frames. Write it as a member function returning
/// Sequence and start it with `Component::StartSequence`, which runs its first step inside the call.
class Sequence {
public:
    struct promise_type {
        SequenceScheduler* scheduler = nullptr;
        SequenceWait wait;

        Sequence get_return_object() { return Sequence(CoroutineHandle<promise_type>::from_promise(*this)); }
        SuspendAlways initial_suspend() noexcept { return {}; }
        SuspendAlways final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = CoroutineHandle<promise_type>;

    Sequence(Sequence&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    /// Hands the coroutine over to a scheduler; the Sequence is empty afterwards.
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Sequence(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

/// Awaitable: resumes at the first frame whose scene time is at least `seconds` after the wait began.
struct WaitSeconds {
    explicit WaitSeconds(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Awaitable: tests `condition` once a frame, from the frame after the wait began, and resumes when it holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle);
    void await_resume() const noexcept {}
};

/// Awaitable: resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

} // namespace platform
