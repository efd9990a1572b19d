#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/building/HouseChecker.h"
#include "game/building/HouseGenerator.h"
#include "game/building/HouseStyles.h"

namespace {

constexpr int FirstGenerated = 3; // the hand-made cottage, townhouse and farm come first


std::string Faults(const std::vector<HouseFault>& faults)
{
    std::string all;
    for (const HouseFault& fault : faults)
        all += "\n  group " + std::to_string(fault.Group) + " object " + std::to_string(fault.Object) + ": " + fault.Rule;
    return all;
}

TEST(HouseGeneratorTest, AHouseIsMadeFromItsNumberAloneTheSameEachTime)
{
    // Made again after another house, so no state of the generator's carries from one house to the next.
    for (int number : {3, 4, 40, 1000, 123456, 2000000000}) {
        const StreetHouse first = GenerateHouse(number);
        const StreetHouse other = GenerateHouse(number + 1);
        EXPECT_NE(other, first);
        EXPECT_EQ(GenerateHouse(number), first) << number;
    }
}

TEST(HouseGeneratorTest, TheFirst500GeneratedHousesAreSoundWithTenGroupsOfSixToTwenty)
{
    for (int number = FirstGenerated; number < FirstGenerated + 500; ++number) {
        const StreetHouse made = GenerateHouse(number);
        const HouseData& house = made.House;
        ASSERT_EQ(house.Groups.size(), 10u) << made.Name;
        ASSERT_EQ(house.BuildingGroups.size(), house.Groups.size() + 4) << made.Name;
        for (size_t g = 0; g < house.Groups.size(); ++g) {
            const size_t count = house.Groups[g].Objects.size();
            EXPECT_TRUE(count >= 6 && count <= 20)
                << "house " << number << " " << made.Name << " group " << g << " \"" << house.BuildingGroups[g].Name
                << "\" has " << count << " objects";
            EXPECT_FALSE(house.BuildingGroups[g].Name.empty());
            for (const HouseObject& object : house.Groups[g].Objects)
                EXPECT_TRUE(object.Tag.empty() || object.Tag == "SizeSpawn");
        }
        EXPECT_EQ(house.BuildingGroups[10].Name, "House finished");
        const std::vector<HouseFault> faults = CheckHouse(house);
        EXPECT_TRUE(faults.empty()) << "house " << number << " " << made.Name << Faults(faults);
    }
}

std::string StyleOf(const StreetHouse& house)
{
    for (const HouseStyle& style : HouseStyles())
        if (house.Name.ends_with(" " + std::string(style.Noun)))
            return std::string(style.Noun);
    return "";
}

TEST(HouseGeneratorTest, TheFirstNineShowEveryStyleAndNoStyleComesBackWithinFourHouses)
{
    ASSERT_GE(HouseStyles().size(), 8u);
    // The hand-made farm, townhouse and cottage stand just before the first generated house.
    std::vector<std::string> styles{"Cottage", "Townhouse", "Farm"};
    std::string previous = "The farm";
    for (int number = FirstGenerated; number < FirstGenerated + 500; ++number) {
        const StreetHouse made = GenerateHouse(number);
        const std::string style = StyleOf(made);
        ASSERT_FALSE(style.empty()) << made.Name;
        EXPECT_NE(made.Name, previous) << number;
        for (size_t back = 1; back <= 3; ++back)
            EXPECT_NE(style, styles[styles.size() - back]) << "house " << number << " " << made.Name;
        styles.push_back(style);
        previous = made.Name;
    }
    const std::set<std::string> first(styles.begin() + 3, styles.begin() + 3 + static_cast<long>(HouseStyles().size()));
    EXPECT_EQ(first.size(), HouseStyles().size());
}

// A house a player started with an earlier generator is finished as it was made, so every earlier version
// stays known.
TEST(HouseGeneratorTest, TheCurrentVersionAndEveryEarlierOneAreKnown)
{
    EXPECT_EQ(HouseGeneratorVersion, 2);
    EXPECT_TRUE(IsKnownGeneratorVersion(1));
    EXPECT_TRUE(IsKnownGeneratorVersion(2));
    EXPECT_FALSE(IsKnownGeneratorVersion(0));
    EXPECT_FALSE(IsKnownGeneratorVersion(HouseGeneratorVersion + 1));
}

// The table of one version's first 50 houses, five to a line, and how many differ from `expected`.
int ChangedHouses(int version, const std::uint32_t (&expected)[50], std::string& table)
{
    int changed = 0;
    for (int i = 0; i < 50; ++i) {
        const std::uint32_t hash = HouseHash(GenerateHouse(FirstGenerated + i, version));
        char line[64];
        std::snprintf(line, sizeof line, "0x%08xu,%s", hash, i % 5 == 4 ? "\n" : " ");
        table += line;
        changed += hash != expected[i];
    }
    return changed;
}

// The first 50 generated houses of each version, held still: a change to the generator that alters one of
// them changes the street players are building, so it must come with a new generator version (and the old one
// kept) or be meant. Update a hash only when the change is a decision.
TEST(HouseGeneratorTest, TheFirst50HousesOfEachVersionAreHeldStill)
{
    const std::uint32_t expected[50] = { // version 1
        0x7be84fe9u, 0xfe9e7adau, 0xff542a95u, 0x2d07513eu, 0x465d386bu,
        0xb31ba9cdu, 0xd0c7464bu, 0xe2831b21u, 0x575eeb17u, 0x72e2be4fu,
        0x29bedb64u, 0xe4dfc728u, 0x0cac0da0u, 0x6438dd60u, 0xb99868bcu,
        0x33a0954fu, 0x51e383adu, 0x66d10e04u, 0x81066000u, 0xe0515a2du,
        0x6252e0f4u, 0x4f050aabu, 0x759a647du, 0xf759de45u, 0x9c605803u,
        0xd78a75f8u, 0xf9e92526u, 0xe464b02au, 0x5542eda0u, 0x333023cfu,
        0xd9227733u, 0x8a950fbdu, 0x58571441u, 0xa4d655dbu, 0x5ec168a9u,
        0xbf8054c2u, 0x75dcf54eu, 0x71513afau, 0xc67ba173u, 0xbdf2c29cu,
        0x69141aaau, 0xf38619c9u, 0x6673255bu, 0x3e689f31u, 0x9c2b845cu,
        0xfda670efu, 0x669294b6u, 0xa5622a71u, 0x724543ceu, 0xf87b6979u,
    };
    const std::uint32_t second[50] = { // version 2
        0xbb8b2b27u, 0xfe9e7adau, 0xff542a95u, 0x2d07513eu, 0xfc9969bdu,
        0x9d601bfau, 0xd0c7464bu, 0xff834fc2u, 0x575eeb17u, 0xd29076d9u,
        0x00fe07b0u, 0xe4dfc728u, 0x0cac0da0u, 0x6438dd60u, 0xb99868bcu,
        0x0db373ddu, 0x51e383adu, 0x8b448011u, 0x81066000u, 0xe0515a2du,
        0xc4d1b6a7u, 0x4f050aabu, 0xc6f423dfu, 0x0651f97bu, 0x9c605803u,
        0x641d034eu, 0xf9e92526u, 0xe464b02au, 0x5542eda0u, 0xfddb65f1u,
        0xd9227733u, 0x2037adaau, 0x58571441u, 0xa4d655dbu, 0xeb005855u,
        0xbf8054c2u, 0x75dcf54eu, 0xf464aa7cu, 0xc67ba173u, 0xbdf2c29cu,
        0x5e6bb9dfu, 0x080ea9b6u, 0x6673255bu, 0x2ac82ed0u, 0x0ef0aed7u,
        0xfda670efu, 0x669294b6u, 0xa5622a71u, 0x41f2e11du, 0x90551a64u,
    };
    std::string table;
    EXPECT_EQ(ChangedHouses(1, expected, table), 0) << "version 1's houses changed; the new table:\n" << table;
    table.clear();
    EXPECT_EQ(ChangedHouses(2, second, table), 0) << "version 2's houses changed; the new table:\n" << table;
    // Version 2 hipped some roofs and moved some chimneys; the rest of its houses are version 1's.
    int same = 0;
    for (int i = 0; i < 50; ++i)
        same += expected[i] == second[i];
    EXPECT_GT(same, 10);
}

} // namespace
