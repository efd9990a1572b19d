/*
 * Tunes memory and parses the arguments, then stops early or runs the game, whose result becomes
 * the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/core/MemoryTuning.h"

int main(int argc, char** argv)
{
    platform::TuneMemory();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::ParsedCommandLine parsed = app::ParseCommandLine(arguments);
    // An error wins over a help request: with both set, the exit code is 2.
    if (!parsed.error.empty()) {
        std::cerr << "rollhouse: " << parsed.error << " (see --help)\n";
        return 2;
    }
    if (parsed.options.Help) {
        std::cout << app::HelpText();
        return 0;
    }
    return app::RunGame(parsed.options, std::cout, std::cerr);
}
