#include "app/HouseView.h"

#include "game/building/HouseGenerator.h"
#include "game/state/StoreKeys.h"

namespace app {

platform::SettingsStore HouseViewStore(const StreetData& street, int number)
{
    platform::SettingsStore store;
    const StreetHouse house = HouseOfStreet(street, number, HouseGeneratorVersion);
    store.SetInt(StoreKeys::HouseLevel, number);
    store.SetInt(StoreKeys::BuildGroupIndex, static_cast<int>(house.House.Groups.size()));
    store.SetInt(StoreKeys::BuildObjectIndex, 0);
    // No hint of the tutorial stands in front of the house; the calendar, which a new player does not have yet,
    // stays shut.
    for (std::string_view step : {StoreKeys::Step1DiceEnabled, StoreKeys::Step2DiceEnabled, StoreKeys::GoToDiceModeStep,
             StoreKeys::GoToBuildingModeStep})
        store.SetInt(step, 1);
    return store;
}

} // namespace app
