// An input script as --script reads it: any bytes give events in time order or one line naming the line
// that is wrong, never both and never a crash.
#include <cstdlib>

#include "ScratchFile.h"
#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::set<std::string> controls = {"PlayButton", "RollButton", "BuildButton", "Aim0"};
    const app::ParsedScript script = app::LoadScript(fuzzing::WriteInput("script.txt", data, size), controls);
    if (!script.error.empty() && (!script.events.empty() || script.error.find('\n') != std::string::npos))
        std::abort();
    for (size_t i = 1; i < script.events.size(); ++i)
        if (script.events[i].At < script.events[i - 1].At)
            std::abort();
    return 0;
}
