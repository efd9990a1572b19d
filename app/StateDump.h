#pragma once

#include <string>

#include "game/building/StreetData.h"

namespace platform {
class SettingsStore;
}

namespace app {

/// One JSON object with every persisted profile field and every stored key with its value; with `house`, a
/// designer's look at it, also its number, name and hash ("house"), by which the browser's generator is
/// compared with the desktop's.
std::string DumpState(const platform::SettingsStore& store, const StreetHouse* house = nullptr, int number = 0);

} // namespace app
