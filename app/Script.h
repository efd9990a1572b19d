#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace app {

/// One timed event of an input script.
struct ScriptEvent {
    enum class Kind { Press, Release, Tap, Drag, Wait, Resize, FocusLost, FocusGained, Quit };
    double At = 0.0; ///< seconds from the start of the run
    Kind kind = Kind::Tap;
    std::string Control; ///< object name, for the pointer events
    float Dx = 0.0f;     ///< drag distance in reference pixels
    float Dy = 0.0f;
    glm::ivec2 Size{0, 0}; ///< for a resize, in screen coordinates
    int Line = 0; ///< line number in the script, for messages
};

/// A parsed script, or one message naming the line that is wrong.
struct ParsedScript {
    std::vector<ScriptEvent> events;
    std::string error; ///< empty when the script is good
};

/// Reads a script: one event a line, `at SECONDS press|release|tap|wait NAME`, `at SECONDS drag NAME DX DY`,
/// `at SECONDS resize WIDTHxHEIGHT`, `at SECONDS focus lost|gained`, `at SECONDS quit`; `#` starts a comment.
/// Times must not go back.
/// Every control must be in `knownControls`. `source` names the script in messages.
ParsedScript ParseScript(const std::string& text, const std::string& source, const std::set<std::string>& knownControls);

/// Reads the script file at `path`; an unreadable file is an error naming it.
ParsedScript LoadScript(const std::filesystem::path& path, const std::set<std::string>& knownControls);

} // namespace app
