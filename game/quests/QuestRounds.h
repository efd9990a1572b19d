#pragma once

#include <cstdint>

#include "game/quests/PrizeTier.h"

/// The round a quest starts in. After its last tier a quest starts its next round on its first tier again,
/// so it never ends and a quest piece always fills something.
inline constexpr std::int32_t FirstQuestRound = 1;

/// Tier `tier` as round `round` pays it: the first round (and any round below it) pays what the tier says;
/// later rounds pay more on the street's curve, up to ten times the coins and half as many spins again, the
/// coins rounded to two figures. The items the tier asks for stay the same in every round.
PrizeTier TierOfRound(const PrizeTier& tier, std::int32_t round);
