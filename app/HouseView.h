#pragma once

#include "game/building/StreetData.h"
#include "platform/store/SettingsStore.h"

namespace app {

/// The store of a designer's look at house `number` of `street` (--house): in memory only, so no save is read or
/// written, holding a player who stands on that house with all its groups built and the tutorial behind them.
platform::SettingsStore HouseViewStore(const StreetData& street, int number);

} // namespace app
