// The player's store as it is read at start: any bytes in settings.json load, or are kept aside, and every
// key read back is one the store can hold.
#include <cstdlib>
#include <sstream>

#include "ScratchFile.h"
#include "platform/store/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::WriteInput("settings.json", data, size);
    std::ostringstream diagnostics;
    platform::SettingsStore store = platform::SettingsStore::Open(fuzzing::ScratchFolder(), diagnostics);
    for (const auto& [key, value] : store.Values()) {
        if (!store.HasKey(key))
            std::abort();
        (void)store.GetInt(key);
        (void)store.GetString(key);
    }
    return 0;
}
