/*
 * Turns the program's arguments into the options of one run, in two passes. The first walks the
 * arguments left to right, matches each against a known flag and converts its value with a small
 * strict parser that gives nothing for bad text. The second compares the collected options with
 * each other, so the order in which flags were typed does not matter to those checks. The first
 * fault found ends the reading with its message, and no file or folder is touched here. The help
 * text at the end is written by hand, so a new or changed flag has to be entered there as well.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "platform/text/DateTimeText.h"
#include "platform/text/NumberText.h"

namespace app {

namespace {

// Zero passes and means a run of no length. A negative number does reach this check: "--seconds
// -1" is taken as a flag and its value, because only a leading "--" marks the next argument as a
// flag.
std::optional<double> ParseSeconds(const std::string& text)
{
    double value = 0.0;
    if (!platform::ParseDecimal(text, value) || value < 0.0)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<glm::ivec2> ParseWindowSize(const std::string& text)
{
    // The first x splits the text, so "540x960" gives 540 and 960. In "540x960x2" the second part
    // is "960x2", where the number stops before the end and the whole text is refused.
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    glm::ivec2 size{0, 0};
    // Axis 0 reads from the start up to the x, axis 1 from just after it to the end.
    for (int axis = 0; axis < 2; ++axis) {
        const char* begin = text.data() + (axis == 0 ? 0 : x + 1);
        const char* end = text.data() + (axis == 0 ? x : text.size());
        auto [rest, fault] = std::from_chars(begin, end, size[axis]);
        // from_chars skips no spaces and stops quietly at the first character that is not part of
        // the number, so comparing rest with end is what refuses "540 x960" or "540x960px". A
        // missing side, as in "x960", and a number too large for an int are refused as well.
        if (fault != std::errc() || rest != end || begin == end || size[axis] < 1 || size[axis] > 16384)
            return std::nullopt;
    }
    return size;
}

std::optional<int> ParseHouseNumber(const std::string& text)
{
    int number = 0;
    const char* end = text.data() + text.size();
    auto [rest, fault] = std::from_chars(text.data(), end, number);
    // An int may be read with a minus sign, hence the test below zero. A number that overflows
    // comes back as a fault, not as a wrapped value, so the upper limit is compared with a number
    // that was really read.
    if (fault != std::errc() || rest != end || text.empty() || number < 0 || number > MaxHouseNumber)
        return std::nullopt;
    return number;
}

namespace {

// No range test is needed: for an unsigned type from_chars takes no minus sign, and 4294967296,
// one past the largest value, comes back as a fault. Zero is a seed like the others, which is why
// the result is optional and not a number with a special value.
std::optional<std::uint32_t> ParseSeed(const std::string& text)
{
    std::uint32_t seed = 0;
    const char* end = text.data() + text.size();
    auto [rest, fault] = std::from_chars(text.data(), end, seed);
    if (fault != std::errc() || rest != end || text.empty())
        return std::nullopt;
    return seed;
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    ParsedCommandLine result;
    Options& options = result.options;
    // Returns a copy of the result with the message set. Options read before the fault stay filled
    // in, so a caller has to look at the error before using them.
    auto fail = [&result](std::string message) {
        result.error = std::move(message);
        return result;
    };

    // The scene number starts at 0, so the number alone cannot tell "--scene 0" from no --scene at
    // all; the check against --house needs to know.
    bool sceneGiven = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // A flag's value is the next argument, unless that is itself a flag: "--data-dir --seconds 1" has
        // forgotten the folder, it does not name a folder "--seconds".
        auto value = [&](std::string& out) {
            // On false neither the position nor the output changes. On true the position moves
            // onto the value, and the loop's own step then passes it, so a value is never read as
            // a flag. An empty argument counts as a value here; the flags that take a path refuse
            // it themselves.
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--"))
                return false;
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (flag == "--help" || flag == "-h") {
            // Reading goes on after this, so a bad flag later in the line still gives an error.
            options.Help = true;
        } else if (flag == "--headless") {
            options.Headless = true;
        } else if (flag == "--fast") {
            options.Fast = true;
            // Setting this here lets the checks after the loop treat a fast run as headless:
            // --clock is accepted with it and --screenshot is refused.
            options.Headless = true;
        } else if (flag == "--autoplay") {
            options.Autoplay = true;
        } else if (flag == "--dump-state") {
            options.DumpState = true;
        } else if (flag == "--data-dir") {
            if (!value(text) || text.empty())
                return fail("--data-dir needs a folder");
            options.DataDir = text;
        } else if (flag == "--assets") {
            if (!value(text) || text.empty())
                return fail("--assets needs a folder");
            options.Assets = text;
        } else if (flag == "--seconds") {
            if (!value(text))
                return fail("--seconds needs a number of seconds");
            // The optional doubles as the parser's verdict: empty after the assignment means the
            // text was bad. The other converted values below work the same way, and a flag given
            // twice keeps its last value.
            options.Seconds = ParseSeconds(text);
            if (!options.Seconds)
                return fail("--seconds needs a number of seconds of 0 or more, not \"" + text + "\"");
        } else if (flag == "--clock") {
            if (!value(text))
                return fail("--clock needs a local date and time such as \"6/24/2024 3:05:09 PM\"");
            options.Clock = platform::ParseDateTime(text);
            if (!options.Clock)
                return fail(
                    "--clock needs a local date and time such as \"6/24/2024 3:05:09 PM\", not \"" + text + "\"");
        } else if (flag == "--script") {
            if (!value(text) || text.empty())
                return fail("--script needs a file");
            options.Script = text;
        } else if (flag == "--screenshot") {
            if (!value(text) || text.empty())
                return fail("--screenshot needs a PNG file to write");
            options.Screenshot = text;
        } else if (flag == "--window") {
            if (!value(text))
                return fail("--window needs a size such as 540x960");
            options.WindowSize = ParseWindowSize(text);
            if (!options.WindowSize)
                return fail("--window needs a size such as 540x960, not \"" + text + "\"");
        } else if (flag == "--scene") {
            // Kept apart from the text so the message can tell a missing value from a wrong one:
            // only a wrong one is quoted back.
            const bool given = value(text);
            if (!given || (text != "0" && text != "1" && text != "2" && text != "3"))
                return fail(std::string("--scene needs the scene to start at: 0 the title screen, 1 the house and "
                                        "the dice, 2 the treasure hunt or 3 the attack")
                    + (given ? ", not \"" + text + "\"" : ""));
            // The text is known to be a single digit from 0 to 3 by now, so "2" gives 2.
            options.Scene = text[0] - '0';
            sceneGiven = true;
        } else if (flag == "--house") {
            const std::string wanted
                = "--house needs the number of a house of the street, from 0 (the first) to " + std::to_string(MaxHouseNumber);
            if (!value(text))
                return fail(wanted);
            options.House = ParseHouseNumber(text);
            if (!options.House)
                return fail(wanted + ", not \"" + text + "\"");
        } else if (flag == "--list-controls") {
            options.ListControls = true;
        } else if (flag == "--mute") {
            options.Mute = true;
        } else if (flag == "--seed") {
            const std::string wanted = "--seed needs a whole number from 0 to 4294967295";
            if (!value(text))
                return fail(wanted);
            options.Seed = ParseSeed(text);
            if (!options.Seed)
                return fail(wanted + ", not \"" + text + "\"");
        } else if (flag == "--render") {
            const bool given = value(text);
            if (!given || (text != "whole" && text != "kept"))
                return fail(std::string("--render needs how frames are drawn: whole, or kept (the world kept between "
                                        "frames)")
                    + (given ? ", not \"" + text + "\"" : ""));
            // Assigned rather than only switched on, so a later "--render kept" undoes an earlier
            // "--render whole".
            options.RenderWhole = text == "whole";
        } else if (flag == "--export-progress") {
            if (!value(text) || text.empty())
                return fail("--export-progress needs a file to write the save to");
            options.ExportProgress = text;
        } else if (flag == "--import-progress") {
            if (!value(text) || text.empty())
                return fail("--import-progress needs a save file to read");
            options.ImportProgress = text;
        } else {
            return fail("unknown flag \"" + flag + "\"");
        }
    }
    if (options.Clock && !options.Headless)
        return fail("--clock sets the simulated clock and needs --headless");
    // The designer's look is the main scene on a store of its own, so a save has nothing to do with it.
    if (options.House && sceneGiven && options.Scene != 1)
        return fail("--house opens the main scene and cannot be used with --scene " + std::to_string(options.Scene));
    if (options.House && options.DataDir)
        return fail("--house shows a house without any save and cannot be used with --data-dir");
    if (options.ExportProgress && options.ImportProgress)
        return fail("--export-progress and --import-progress cannot be used together");
    if (options.House && (options.ExportProgress || options.ImportProgress))
        return fail("--house shows a house without any save and cannot be used with --export-progress or "
                    "--import-progress");
    // Has to follow the check against --scene, which must see the number the player typed. The
    // test is whether a house was given, not its number, so house 0 counts too.
    if (options.House)
        options.Scene = 1;
    if (options.Screenshot && options.Headless)
        return fail("--screenshot pictures the window and cannot be used with --headless");
    return result;
}

std::string HelpText()
{
    // The pieces join into one string, so each line needs its own line break. The highest house
    // number stands here as plain digits and has to change together with MaxHouseNumber, which the
    // parser and its error message use directly.
    return "Usage: rollhouse [flags]\n"
           "Roll three dice for prizes and build a house with the coins.\n"
           "\n"
           "  --help               show this text and quit\n"
           "  --data-dir DIR       keep the save (settings.json) and analytics.jsonl in DIR\n"
           "                       (default: $XDG_DATA_HOME/rollhouse or ~/.local/share/rollhouse)\n"
           "  --assets DIR         read the game's data files (houses/*.json, config/*.json) from DIR\n"
           "                       instead of the ones that came with the game\n"
           "  --headless           run without a window on a simulated clock\n"
           "  --seconds N          run N seconds, then quit (saving as on a focus loss)\n"
           "  --fast               headless, as fast as the CPU allows\n"
           "  --clock \"M/D/YYYY h:mm:ss AM\"\n"
           "                       headless: the simulated local clock starts there\n"
           "  --dump-state         at exit, print the profile and every stored key as JSON\n"
           "  --script FILE        play timed input: \"at SECONDS press|release|tap NAME\",\n"
           "                       \"at SECONDS drag NAME DX DY\", \"at SECONDS focus lost|gained\",\n"
           "                       \"at SECONDS quit\"; # starts a comment\n"
           "  --autoplay           a bot plays: it builds, rolls, collects rewards and plays the\n"
           "                       mini-games through the controls, as a player would\n"
           "  --screenshot FILE    write a PNG of the window at the end of the run\n"
           "  --window WxH         open the window W x H pixels (default 540x960, at least 405x720)\n"
           "  --scene N            start at scene N (0 launch, 1 main, 2 treasure hunt, 3 attack)\n"
           "  --house N            open the main scene on house N of the street (0 the first, up to\n"
           "                       1000000) with all its groups built, to look at; no save is read\n"
           "                       or written\n"
           "  --list-controls      at the end, print the named controls of the scene and whether\n"
           "                       each is active\n"
           "  --mute               play without sound, leaving the sound settings as they are\n"
           "  --seed N             seed the game's random source with N, so that a run with the same\n"
           "                       seed, clock and input plays the same (a benchmark's replays)\n"
           "  --render whole|kept  draw every frame whole, or keep the world between frames where it\n"
           "                       holds still (the default); whole is slower, for chasing a drawing fault\n"
           "  --export-progress FILE\n"
           "                       write the save to FILE, to take the progress to another device, and quit\n"
           "  --import-progress FILE\n"
           "                       make the save in FILE the player's, keeping the one there as\n"
           "                       settings.before-import.json beside it, and quit\n";
}

} // namespace app
