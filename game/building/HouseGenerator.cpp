#include "game/building/HouseGenerator.h"

#include "game/building/StreetEconomy.h"

bool IsKnownGeneratorVersion(int version)
{
    return version == HouseGeneratorVersion;
}

// A first stand-in: a plain box house of ten groups.
StreetHouse GenerateHouse(int houseNumber, int version)
{
    (void)version;
    StreetHouse made;
    made.Name = "House " + std::to_string(houseNumber + 1);
    for (int g = 0; g < 10; ++g) {
        HouseGroupData group;
        for (int i = 0; i < 6; ++i) {
            HouseObject object;
            object.Size = {1.0f, 0.5f, 1.0f};
            object.Position = {-2.5f + static_cast<float>(i), 0.25f + 0.5f * static_cast<float>(g), 0.0f};
            object.Colour = {0.8f, 0.7f, 0.6f, 1.0f};
            group.Objects.push_back(object);
        }
        made.House.Groups.push_back(std::move(group));
    }
    for (int g = 0; g < 14; ++g) {
        BuildingGroup entry;
        const GroupEconomy economy = EconomyOf(houseNumber, g % 10);
        entry.Name = "Storey " + std::to_string(g % 10 + 1);
        entry.StartCost = economy.StartCost;
        entry.CostCoef = economy.CostCoef;
        entry.SpinValue = economy.SpinValue;
        entry.CameraVisotaY = 0.5f + 0.5f * static_cast<float>(g % 10);
        made.House.BuildingGroups.push_back(std::move(entry));
    }
    return made;
}
