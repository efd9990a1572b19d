#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/building/BuildCost.h"
#include "game/building/StreetEconomy.h"
#include "game/quests/QuestRounds.h"
#include "support/HeadlessGame.h"

namespace {

constexpr int Groups = 10;
// Far below the store's 32-bit limit: a hundredth of it, so that a hundred houses' worth of coins held at
// once would still fit.
constexpr std::int64_t FarBelow = std::numeric_limits<std::int32_t>::max() / 100;

struct HouseFigures {
    std::int64_t coins = 0; // what every object of the house costs together, as the build charges them
    std::int64_t spins = 0;
    std::int32_t cheapest = std::numeric_limits<std::int32_t>::max(); // the cheapest object
    std::int32_t dearest = 0;
    std::int32_t fewestSpins = std::numeric_limits<std::int32_t>::max(); // the group paying fewest spins
};

// The house as the build charges it, with `objects` objects in every group.
HouseFigures Figures(int houseNumber, int objects)
{
    HouseFigures house;
    for (int g = 0; g < Groups; ++g) {
        const GroupEconomy economy = EconomyOf(houseNumber, g, objects);
        std::int32_t cost = economy.StartCost;
        for (int k = 0; k < objects; ++k) {
            house.coins += cost;
            house.cheapest = std::min(house.cheapest, cost);
            house.dearest = std::max(house.dearest, cost);
            cost = NextBuildCost(cost, economy.CostCoef);
        }
        house.spins += economy.SpinValue;
        house.fewestSpins = std::min(house.fewestSpins, economy.SpinValue);
    }
    return house;
}

// Every price, every house's sum and every group's spins never fall from one house to the next, and stay
// far below the store's limits all the way to house 100,000, for groups small and large.
TEST(StreetEconomyTest, PricesAndSpinsNeverFallAndStayFarBelowTheLimitsToHouse100000)
{
    for (const int objects : {6, 12, 20}) {
        SCOPED_TRACE(std::to_string(objects) + " objects a group");
        HouseFigures before = Figures(3, objects);
        // Every spin the street's groups pay up to house 100,000: a player who never rolled would hold them all.
        std::int64_t allSpins = before.spins;
        GroupEconomy groupsBefore[Groups];
        for (int g = 0; g < Groups; ++g)
            groupsBefore[g] = EconomyOf(3, g, objects);
        // The finished houses' rewards, from the first house on.
        HouseReward rewardBefore = HouseRewardOf(0);
        for (int house = 1; house <= 100'000; ++house) {
            const HouseReward reward = HouseRewardOf(house);
            ASSERT_GE(reward.Coins, rewardBefore.Coins) << "house " << house;
            ASSERT_GE(reward.Spins, rewardBefore.Spins) << "house " << house;
            ASSERT_EQ(reward.Coins % 1000, 0) << "house " << house;
            ASSERT_LT(reward.Coins, FarBelow) << "house " << house;
            ASSERT_LT(reward.Spins, 100) << "house " << house;
            rewardBefore = reward;
        }
        EXPECT_EQ(HouseRewardOf(std::numeric_limits<int>::max()).Coins, rewardBefore.Coins);
        for (int house = 4; house <= 100'000; ++house) {
            for (int g = 0; g < Groups; ++g) {
                const GroupEconomy economy = EconomyOf(house, g, objects);
                ASSERT_GE(economy.StartCost, groupsBefore[g].StartCost) << "house " << house << " group " << g;
                ASSERT_GE(economy.CostCoef, groupsBefore[g].CostCoef) << "house " << house << " group " << g;
                ASSERT_GE(economy.SpinValue, groupsBefore[g].SpinValue) << "house " << house << " group " << g;
                groupsBefore[g] = economy;
            }
            const HouseFigures figures = Figures(house, objects);
            ASSERT_GT(figures.cheapest, 0) << "house " << house;
            ASSERT_GT(figures.fewestSpins, 0) << "house " << house;
            ASSERT_GE(figures.cheapest, before.cheapest) << "house " << house;
            ASSERT_GE(figures.dearest, before.dearest) << "house " << house;
            ASSERT_GE(figures.coins, before.coins) << "house " << house;
            ASSERT_GE(figures.spins, before.spins) << "house " << house;
            ASSERT_LT(figures.coins, FarBelow) << "house " << house;
            ASSERT_LT(figures.spins, FarBelow) << "house " << house;
            allSpins += figures.spins;
            before = figures;
        }
        EXPECT_LT(allSpins, std::numeric_limits<std::int32_t>::max() / 50);
        // Flat: house 100,000 asks less than 1 % more than house 50, and the largest house number is sound.
        EXPECT_LT(before.coins, Figures(50, objects).coins * 101 / 100);
        const HouseFigures last = Figures(std::numeric_limits<int>::max(), objects);
        EXPECT_EQ(last.coins, before.coins);
        EXPECT_EQ(last.spins, before.spins);
    }
}

// What a group asks depends on the house, not on how many objects the generator put into it.
TEST(StreetEconomyTest, AGroupAsksTheSameWhateverItsObjects)
{
    for (const int house : {3, 5, 50, 300}) {
        const double typical = static_cast<double>(Figures(house, 12).coins);
        for (const int objects : {1, 6, 20}) {
            const double coins = static_cast<double>(Figures(house, objects).coins);
            EXPECT_NEAR(coins / typical, 1.0, 0.01) << "house " << house << ", " << objects << " objects";
        }
        EXPECT_NEAR(typical / static_cast<double>(HouseCoins(house)), 1.0, 0.01) << "house " << house;
    }
}

// The first generated house follows the farm: a little dearer, a few more spins, and its groups rise as
// the hand-made ones do, the first quick to finish and the last the dearest.
TEST(StreetEconomyTest, HouseThreeIsALittleDearerThanTheFarm)
{
    const HouseData& farm = testing_support::ShippedAssets().street.Houses.at(2).House;
    std::int64_t farmCoins = 0;
    std::int64_t farmSpins = 0;
    for (std::size_t g = 0; g < farm.Groups.size(); ++g) {
        const BuildingGroup& entry = farm.BuildingGroups[g];
        std::int32_t cost = entry.StartCost;
        for (std::size_t k = 0; k < farm.Groups[g].Objects.size(); ++k) {
            farmCoins += cost;
            cost = NextBuildCost(cost, entry.CostCoef);
        }
        farmSpins += entry.SpinValue;
    }
    const HouseFigures house3 = Figures(3, 12);
    EXPECT_GT(house3.coins, farmCoins);
    EXPECT_LT(house3.coins, farmCoins * 115 / 100);
    EXPECT_GE(house3.spins, farmSpins);
    EXPECT_LT(house3.spins, farmSpins * 115 / 100);
    for (int g = 1; g < Groups; ++g) {
        EXPECT_GT(EconomyOf(3, g).StartCost, EconomyOf(3, g - 1).StartCost) << "group " << g;
        EXPECT_GE(EconomyOf(3, g).SpinValue, EconomyOf(3, g - 1).SpinValue) << "group " << g;
    }
}

// The curve is held still: a house a player has started keeps its prices across an update, so a change to
// these figures is a decision, not an accident.
TEST(StreetEconomyTest, TheCurveIsHeldStill)
{
    struct Case {
        int house, group, objects;
        std::int32_t startCost;
        float costCoef;
        std::int32_t spinValue;
    };
    const Case cases[] = {
        {3, 0, 6, 5528, 552.8f, 13},
        {3, 0, 20, 1658, 43.6315804f, 13},
        {3, 9, 6, 50985, 5098.5f, 43},
        {3, 9, 20, 15296, 402.526306f, 43},
        {5, 0, 20, 1769, 46.5526314f, 14},
        {5, 9, 6, 54376, 5437.6f, 46},
        {50, 0, 6, 7449, 744.9f, 18},
        {50, 9, 20, 20611, 542.394714f, 58},
        {1000, 0, 6, 7463, 746.3f, 18},
        {1000, 9, 20, 20649, 543.394714f, 58},
    };
    for (const Case& c : cases) {
        const GroupEconomy economy = EconomyOf(c.house, c.group, c.objects);
        EXPECT_EQ(economy.StartCost, c.startCost) << "house " << c.house << " group " << c.group;
        EXPECT_EQ(economy.CostCoef, c.costCoef) << "house " << c.house << " group " << c.group;
        EXPECT_EQ(economy.SpinValue, c.spinValue) << "house " << c.house << " group " << c.group;
    }
}

// The model of a quarter of an hour a day (StreetEconomy.cpp says where its figures come from): the player
// rolls about 320 times a day, the time and not the spins running out. A house then takes a little under two
// days, as long at house 50 as at house 5, as the quests' coins grow with their rounds as fast as the prices.
TEST(StreetEconomyTest, AHouseTakesAsLongAtHouseFiftyAsAtHouseFive)
{
    constexpr double RollsADay = 320.0;
    constexpr double DiceAndMiniGameCoinsARoll = 1050.0 + 1450.0;
    constexpr double CalendarCoinsADay = 435000.0 / 7.0;
    // The first round's coins of each quest over the rolls that fill it (items come at 0.5 a roll).
    const PrizeTier compasCoins[] = {{5, PrizeTier::PrizeType::Coins, 500}, {15, PrizeTier::PrizeType::Coins, 1500},
        {30, PrizeTier::PrizeType::Coins, 5000}, {50, PrizeTier::PrizeType::Coins, 15000}};
    const PrizeTier bookCoins[] = {{10, PrizeTier::PrizeType::Coins, 1000}, {25, PrizeTier::PrizeType::Coins, 3000},
        {50, PrizeTier::PrizeType::Coins, 10000}, {80, PrizeTier::PrizeType::Coins, 25000}};
    constexpr double CompasRoundRolls = 245 / 0.5;
    constexpr double BookRoundRolls = 285 / 0.5;
    auto daysFor = [&](int house) {
        // House 3 is begun on about the fifth day, and each house takes a little under two.
        const double day = 4.5 + 1.75 * (house - 3);
        auto coinsARoll = [&](const auto& tiers, double roundRolls) {
            const auto round = static_cast<std::int32_t>(day * RollsADay / roundRolls) + 1;
            double coins = 0.0;
            for (const PrizeTier& tier : tiers)
                coins += TierOfRound(tier, round).count();
            return coins / roundRolls;
        };
        const double aDay = RollsADay
                * (DiceAndMiniGameCoinsARoll + coinsARoll(compasCoins, CompasRoundRolls)
                    + coinsARoll(bookCoins, BookRoundRolls))
            + CalendarCoinsADay;
        return static_cast<double>(HouseCoins(house)) / aDay;
    };
    EXPECT_NEAR(daysFor(3), 1.75, 0.25);
    EXPECT_NEAR(daysFor(5), 1.75, 0.25);
    EXPECT_NEAR(daysFor(50) / daysFor(5), 1.0, 0.1);
    EXPECT_NEAR(daysFor(300) / daysFor(5), 1.0, 0.1);
}

} // namespace
