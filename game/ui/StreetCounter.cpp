#include "game/ui/StreetCounter.h"

#include <algorithm>
#include <limits>

#include "game/state/Profile.h"
#include "platform/ui/Label.h"

std::string StreetCounter::HouseText(std::int32_t houseLevel)
{
    // Counted from 1, as a player counts houses; the last int has no number after it.
    const std::int32_t shown = std::clamp(houseLevel, 0, std::numeric_limits<std::int32_t>::max() - 1) + 1;
    return "House " + Profile::CostToString(shown);
}

// The label is laid out again only when its words change, once a house.
void StreetCounter::Update()
{
    const std::int32_t level = Profile::houseLevel();
    if (level == m_shown)
        return;
    m_shown = level;
    HouseTxt->Text = HouseText(level);
}
