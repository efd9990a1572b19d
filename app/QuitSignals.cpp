/*
 * Turns SIGINT and SIGTERM into a flag for the running loop, and ends a run by sending the active
 * scene a focus loss.
 */
#include "app/QuitSignals.h"

#include <csignal>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace app {

namespace {
std::atomic<bool> g_quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the quit flag is set from a signal handler");

// A handler may interrupt any code, so it does nothing but store to a lock-free atomic.
extern "C" void RequestQuit(int)
{
    g_quitRequested.store(true);
}
} // namespace

const std::atomic<bool>& InstallQuitSignals()
{
    struct sigaction action = {};
    action.sa_handler = RequestQuit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return g_quitRequested;
}

void QuitAsFocusLoss(platform::Engine& engine)
{
    if (engine.ActiveScene().FrameCount() == 0)
        engine.RunFrame(0.0);
    engine.SendFocus(false);
}

} // namespace app
