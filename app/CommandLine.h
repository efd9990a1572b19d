#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/time/LocalDateTime.h"

namespace app {

/// The flags of one run of rollhouse.
struct Options {
    bool Help = false;
    std::optional<std::filesystem::path> DataDir; ///< --data-dir; the default folder otherwise
    std::optional<std::filesystem::path> Assets;  ///< --assets; the data files that came with the game otherwise
    bool Headless = false;
    std::optional<double> Seconds;                ///< --seconds: run that long, then quit
    bool Fast = false;                            ///< headless, as fast as the CPU allows
    std::optional<platform::LocalDateTime> Clock; ///< --clock: where the simulated local clock starts
    bool DumpState = false;
    std::optional<std::filesystem::path> Script;     ///< --script: timed input events
    std::optional<std::filesystem::path> Screenshot; ///< --screenshot: a PNG of the window at the end
    std::optional<glm::ivec2> WindowSize;            ///< --window: the window's size; portrait 540 x 960 otherwise
    int Scene = 0;                                   ///< --scene: the build index to start at
    bool Autoplay = false;                           ///< --autoplay: a bot plays the game
    bool ListControls = false;                       ///< --list-controls: the named controls at the end
    bool Mute = false;                               ///< --mute: no sound this run, whatever the settings say
    std::optional<std::uint32_t> Seed;               ///< --seed: the random source's seed, else a fresh one each run
    std::optional<int> House;                        ///< --house: that house of the street, finished, with no save
    bool RenderWhole = false;                        ///< --render whole: every frame drawn whole, nothing kept
    std::optional<std::filesystem::path> ExportProgress; ///< --export-progress: write the save there and quit
    std::optional<std::filesystem::path> ImportProgress; ///< --import-progress: make that save the player's and quit
};

/// The outcome of reading the command line: the options, or one sentence saying what is wrong.
struct ParsedCommandLine {
    Options options;
    std::string error; ///< empty when the command line is good
};

/// A window size written "WIDTHxHEIGHT", each a whole number of pixels from 1 to 16384, or nothing.
std::optional<glm::ivec2> ParseWindowSize(const std::string& text);

/// The highest house number --house takes: far along any street a player builds.
inline constexpr int MaxHouseNumber = 1000000;

/// A house number of the street written as a whole number from 0 (the first house) to MaxHouseNumber, or
/// nothing.
std::optional<int> ParseHouseNumber(const std::string& text);

/// Reads the arguments after the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

/// The text printed by --help.
std::string HelpText();

} // namespace app
