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

// A hash of everything the generator makes of a house, the same on every target: FNV-1a over the name, the
// group table's names and camera heights and every object, numbers rounded to a thousandth. The prices and
// spins come from the street's economy, which holds its own curve still.
std::uint32_t HashOf(const StreetHouse& house)
{
    std::uint32_t hash = 2166136261u;
    auto bytes = [&hash](const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            hash ^= static_cast<const unsigned char*>(data)[i];
            hash *= 16777619u;
        }
    };
    auto text = [&bytes](const std::string& value) { bytes(value.data(), value.size() + 1); };
    auto number = [&bytes](double value) {
        const auto rounded = static_cast<std::int64_t>(std::llround(value * 1000.0));
        bytes(&rounded, sizeof rounded);
    };
    auto vector = [&number](auto value) {
        for (int i = 0; i < value.length(); ++i)
            number(value[i]);
    };
    text(house.Name);
    for (const BuildingGroup& entry : house.House.BuildingGroups) {
        text(entry.Name);
        number(entry.CameraVisotaY);
    }
    for (const HouseGroupData& group : house.House.Groups)
        for (const std::vector<HouseObject>* objects : {&group.Objects, &group.Simplified}) {
            number(static_cast<double>(objects->size()));
            for (const HouseObject& object : *objects) {
                number(static_cast<int>(object.Shape));
                vector(object.Size);
                vector(object.Colour);
                vector(object.Position);
                vector(object.Rotation);
                text(object.Tag);
            }
        }
    return hash;
}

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

TEST(HouseGeneratorTest, EveryStyleComesInTheFirst50AndNeighboursDiffer)
{
    std::set<std::string> nouns;
    std::string previous;
    for (int number = FirstGenerated; number < FirstGenerated + 50; ++number) {
        const StreetHouse made = GenerateHouse(number);
        EXPECT_NE(made.Name, previous) << number;
        for (const HouseStyle& style : HouseStyles())
            if (made.Name.ends_with(" " + std::string(style.Noun)))
                nouns.insert(std::string(style.Noun));
        previous = made.Name;
    }
    EXPECT_EQ(nouns.size(), HouseStyles().size());
    EXPECT_GE(HouseStyles().size(), 8u);
}

TEST(HouseGeneratorTest, OnlyTheCurrentVersionIsKnown)
{
    EXPECT_TRUE(IsKnownGeneratorVersion(HouseGeneratorVersion));
    EXPECT_FALSE(IsKnownGeneratorVersion(0));
    EXPECT_FALSE(IsKnownGeneratorVersion(HouseGeneratorVersion + 1));
}

// The first 50 generated houses, held still: a change to the generator that alters one of them changes the
// street players are building, so it must come with a new generator version (and the old one kept) or be
// meant. Update a hash only when the change is a decision.
TEST(HouseGeneratorTest, TheFirst50HousesAreHeldStill)
{
    const std::uint32_t expected[50] = {
        0xcb012f43u, 0xa057dcd7u, 0x8d9d1c0bu, 0x9b804c98u, 0xbaa723e1u,
        0x48922de2u, 0xd0c7464bu, 0xe983a3ffu, 0xeceb604cu, 0x5bde140au,
        0xf122c466u, 0xadca7fb0u, 0x4f4d8d5eu, 0x61bf7127u, 0xe63d005fu,
        0x80153eccu, 0x88e5f4ffu, 0x96e777e9u, 0x44c43a00u, 0xaa29b1c2u,
        0x80d9cfb8u, 0x678aa4bbu, 0xb7694448u, 0x711bf178u, 0x0dd43717u,
        0x7619e0dfu, 0x3732a036u, 0xe1405cbfu, 0x65f44d1fu, 0x88f5ba88u,
        0x3e525800u, 0x94f5be69u, 0xe4d24ec6u, 0xf99ed57cu, 0xaed992bbu,
        0xbf8054c2u, 0x728bc2feu, 0x42b5588bu, 0xd288c5edu, 0x2b73252du,
        0xd54d71c8u, 0xfd5a5c5cu, 0xfcc31ff6u, 0xfa5d6282u, 0xa7d45b46u,
        0xf565293eu, 0x89e3c6ccu, 0x6d283de3u, 0x54947545u, 0x05dc0026u,
    };
    std::string table;
    int changed = 0;
    for (int i = 0; i < 50; ++i) {
        const std::uint32_t hash = HashOf(GenerateHouse(FirstGenerated + i));
        char line[64];
        std::snprintf(line, sizeof line, "0x%08xu,%s", hash, i % 5 == 4 ? "\n" : " ");
        table += line;
        changed += hash != expected[i];
    }
    EXPECT_EQ(changed, 0) << "the generated houses changed; the new table:\n" << table;
}

} // namespace
