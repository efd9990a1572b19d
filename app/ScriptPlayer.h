#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/Script.h"

namespace platform {
class Engine;
}

namespace app {

/// Plays an input script into the running game: before each frame it sends every event whose time has
/// come as the pointer, focus, resize or quit event a player would cause. A wait holds the script until its
/// control can be tapped and stands still, and every later event comes that much later, so a script keeps to what the game
/// shows however slowly the machine runs it.
class ScriptPlayer {
public:
    /// `resize` asks the window for a new size; a run without one lays the game out at that size instead.
    ScriptPlayer(std::vector<ScriptEvent> events, std::ostream& err, std::function<void(glm::ivec2)> resize = {});

    /// Sends the events due by `runSeconds` (seconds since the run began); false once the script quits.
    bool BeforeFrame(platform::Engine& engine, double runSeconds);

private:
    void Send(platform::Engine& engine, const ScriptEvent& event);
    bool Settled(platform::Engine& engine, const std::string& name);

    std::vector<ScriptEvent> m_events;
    std::function<void(glm::ivec2)> m_resize;
    size_t m_next = 0;
    double m_waited = 0.0;                  // seconds the waits so far have held the script
    std::optional<glm::vec2> m_waitPoint;   // where the awaited control was the frame before
    bool m_quit = false;
    std::ostream* m_err;
};

} // namespace app
