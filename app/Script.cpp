/*
 * Turns the text of an input script into a list of timed events or one error message. LoadScript
 * reads a whole file and passes its text to ParseScript, which goes line by line: cut the comment,
 * split into words, check the time, then the arguments of the verb. The first bad line ends the
 * parse. The events keep the order of their lines and their times never decrease, so ScriptPlayer
 * can walk them once from front to back.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "platform/text/NumberText.h"

namespace app {

namespace {

// Splits on runs of white space, so tabs, indentation and the carriage return of a CRLF line never
// become part of a word.
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Leaves `value` untouched on failure. The finite check follows the conversion to Number, so 1e39,
// which a double holds but a float does not, is refused as a drag distance.
template <class Number>
bool ReadNumber(const std::string& text, Number& value)
{
    double read = 0.0;
    if (!platform::ParseDecimal(text, read) || !std::isfinite(static_cast<Number>(read)))
        return false;
    value = static_cast<Number>(read);
    return true;
}

} // namespace

ParsedScript ParseScript(const std::string& text, const std::string& source, const std::set<std::string>& knownControls)
{
    ParsedScript result;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    double last = 0.0;
    // Drops the events already read, so a result with an error carries none. `number` is captured
    // by reference and names the line being read at the time of the call.
    auto fail = [&](const std::string& message) {
        result.events.clear();
        result.error = source + " line " + std::to_string(number) + ": " + message;
        return result;
    };
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so messages match the line numbers
        // of the file.
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        const std::vector<std::string> words = Words(line);
        if (words.empty())
            continue;

        ScriptEvent event;
        event.Line = number;
        if (words.size() < 3 || words[0] != "at")
            return fail("expected \"at SECONDS EVENT ...\"");
        if (!ReadNumber(words[1], event.At) || event.At < 0.0)
            return fail("\"" + words[1] + "\" is not a number of seconds");
        // Equal times pass: two events at 0.5 are kept in the order of their lines.
        if (event.At < last)
            return fail("the time " + words[1] + " is earlier than the line before");
        last = event.At;

        const std::string& verb = words[2];
        // Counts the words after the verb: "at 1.5 drag Card 0 40" has six words and so three
        // arguments. The check for three words above keeps this unsigned subtraction from
        // wrapping.
        const size_t arguments = words.size() - 3;
        if (verb == "press" || verb == "release" || verb == "tap" || verb == "wait") {
            if (arguments != 1)
                return fail(verb + " needs exactly one control name");
            event.kind = verb == "press" ? ScriptEvent::Kind::Press
                         : verb == "release" ? ScriptEvent::Kind::Release
                         : verb == "wait"    ? ScriptEvent::Kind::Wait
                                             : ScriptEvent::Kind::Tap;
            event.Control = words[3];
        } else if (verb == "resize") {
            const std::optional<glm::ivec2> size = arguments == 1 ? ParseWindowSize(words[3]) : std::nullopt;
            if (!size)
                return fail("resize needs a size such as 1280x720");
            event.kind = ScriptEvent::Kind::Resize;
            event.Size = *size;
        } else if (verb == "drag") {
            if (arguments != 3)
                return fail("drag needs a control name and two distances in reference pixels");
            event.kind = ScriptEvent::Kind::Drag;
            event.Control = words[3];
            if (!ReadNumber(words[4], event.Dx) || !ReadNumber(words[5], event.Dy))
                return fail("drag distances must be numbers");
        } else if (verb == "focus") {
            if (arguments != 1 || (words[3] != "lost" && words[3] != "gained"))
                return fail("focus needs \"lost\" or \"gained\"");
            event.kind = words[3] == "lost" ? ScriptEvent::Kind::FocusLost : ScriptEvent::Kind::FocusGained;
        } else if (verb == "quit") {
            if (arguments != 0)
                return fail("quit takes nothing after it");
            event.kind = ScriptEvent::Kind::Quit;
        } else {
            return fail("unknown event \"" + verb + "\"");
        }
        // Resize, focus and quit leave Control empty and skip this check.
        if (!event.Control.empty() && !knownControls.contains(event.Control))
            return fail("no control named \"" + event.Control + "\" in any scene");
        result.events.push_back(event);
    }
    return result;
}

ParsedScript LoadScript(const std::filesystem::path& path, const std::set<std::string>& knownControls)
{
    // A folder opens as a stream too and then reads as an empty script; a pipe would wait for a writer.
    std::error_code fault;
    // With the error code passed in, a missing path gives false instead of an exception and gets
    // the same message.
    if (!std::filesystem::is_regular_file(path, fault)) {
        ParsedScript result;
        result.error = "the script " + path.string() + " is not a file";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ParsedScript result;
        result.error = "cannot read the script " + path.string();
        return result;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which parses to no events and no error.
    text << in.rdbuf();
    return ParseScript(text.str(), path.string(), knownControls);
}

} // namespace app
