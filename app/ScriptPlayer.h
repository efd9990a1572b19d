#pragma once

#include <iosfwd>
#include <vector>

#include "app/Script.h"

namespace platform {
class Engine;
}

namespace app {

/// Plays an input script into the running game: before each frame it sends every event whose time has
/// come as the pointer, focus or quit event a player would cause.
class ScriptPlayer {
public:
    ScriptPlayer(std::vector<ScriptEvent> events, std::ostream& err);

    /// Sends the events due by `runSeconds` (seconds since the run began); false once the script quits.
    bool BeforeFrame(platform::Engine& engine, double runSeconds);

private:
    void Send(platform::Engine& engine, const ScriptEvent& event);

    std::vector<ScriptEvent> m_events;
    size_t m_next = 0;
    bool m_quit = false;
    std::ostream* m_err;
};

} // namespace app
