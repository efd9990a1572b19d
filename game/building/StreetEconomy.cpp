#include "game/building/StreetEconomy.h"

GroupEconomy EconomyOf(int houseNumber, int group)
{
    (void)houseNumber;
    return GroupEconomy{10000 + 1000 * group, 500.0f, 5 + group};
}
