#pragma once

// The two coroutine names the engine uses, from wherever this target's standard library keeps them:
// the web toolchain's library still has them under std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform {
template <class Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
} // namespace platform
#else
#include <experimental/coroutine>
namespace platform {
template <class Promise = void>
using CoroutineHandle = std::experimental::coroutine_handle<Promise>;
using SuspendAlways = std::experimental::suspend_always;
} // namespace platform
#endif
