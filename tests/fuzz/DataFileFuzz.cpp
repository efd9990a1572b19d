// One of the game's data files as it is read at start: any bytes load, or are refused with one line that
// says what is wrong; never a crash, a hang or a load that also reports a fault. The build makes one fuzzer
// per file, naming the file in FUZZ_FILE and its loader in FUZZ_LOAD.
#include <cstdlib>

#include "ScratchFile.h"
#include "game/building/HouseData.h"
#include "game/dice/TuningAssets.h"
#include "game/quests/QuestTiers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    const bool loaded = FUZZ_LOAD(fuzzing::WriteInput(FUZZ_FILE, data, size), error).has_value();
    if (loaded != error.empty() || error.find('\n') != std::string::npos)
        std::abort();
    return 0;
}
