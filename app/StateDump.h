#pragma once

#include <string>

namespace platform {
class SettingsStore;
}

namespace app {

/// One JSON object with every persisted profile field and every stored key with its value.
std::string DumpState(const platform::SettingsStore& store);

} // namespace app
