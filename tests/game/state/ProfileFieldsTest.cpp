/*
 * Walks the table of profile fields and checks its rows against the global Profile that they read
 * and write. Keys must be unique, defaults must lie within the ranges, and a setter must change
 * its own field alone. The tests that compare values reset the profile first, as it is shared
 * state that outlives a test.
 */
#include <gtest/gtest.h>
#include <set>

#include "game/state/ProfileFields.h"

namespace {

TEST(ProfileFieldsTest, EveryFieldStartsAtItsDefaultWithinItsRange)
{
    Profile::ResetToDefaults();
    std::set<std::string_view> keys;
    for (const ProfileField& field : ProfileFields) {
        EXPECT_TRUE(keys.insert(field.key).second) << "twice: " << field.key;
        EXPECT_EQ(field.get(), field.defaultValue) << field.key;
        EXPECT_LE(field.min, field.defaultValue) << field.key;
        EXPECT_LE(field.defaultValue, field.max) << field.key;
    }
    EXPECT_EQ(Profile::money(), 25000);
    EXPECT_EQ(Profile::cost(), 5);
}

// Each row reads and writes its own field: a row wired to a neighbour's getter or setter shows here.
TEST(ProfileFieldsTest, EachRowReachesItsOwnField)
{
    for (std::size_t i = 0; i < ProfileFields.size(); ++i) {
        Profile::ResetToDefaults();
        const ProfileField& field = ProfileFields[i];
        // A field without a limit gets 1000 plus its row number, so row 3 is set to 1003 and two
        // such rows never share a value. A limited field gets its maximum, as 1000 would lie
        // outside its range.
        const std::int32_t value
            = field.max == profile_fields::NoLimit ? 1000 + static_cast<std::int32_t>(i) : field.max;
        field.set(value);
        for (const ProfileField& other : ProfileFields)
            EXPECT_EQ(other.get(), &other == &field ? value : other.defaultValue)
                << "setting " << field.key << " changed " << other.key;
    }
    Profile::ResetToDefaults();
}

TEST(ProfileFieldsTest, TheRangesAreTheGamesOwn)
{
    struct Range {
        std::string_view key;
        std::int32_t min, max;
    };
    // The quests' rounds count from 1.
    const Range bounded[] = {{"Sheeld", 0, 3}, {"RewardDayStreak", 0, 6}, {"CompasRound", 1, profile_fields::NoLimit},
        {"BooksRound", 1, profile_fields::NoLimit}};
    for (const ProfileField& field : ProfileFields) {
        // A field that is not listed above must run from 0 without a limit, so a field given
        // another range has to be added there.
        std::int32_t min = 0;
        std::int32_t max = profile_fields::NoLimit;
        for (const Range& range : bounded)
            if (range.key == field.key) {
                min = range.min;
                max = range.max;
            }
        EXPECT_EQ(field.min, min) << field.key;
        EXPECT_EQ(field.max, max) << field.key;
    }
}

} // namespace
