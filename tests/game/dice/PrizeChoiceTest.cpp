/*
 * Tests how a roll's prize code is chosen from the dice level, the scripted table and the two
 * quest flags. A scripted random source stands in for chance, so each case fixes the code that
 * comes out and also the exact ranges drawn from, in order. A missing, extra or differently
 * bounded draw therefore fails even when the code is right.
 */
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/dice/PrizeChoice.h"
#include "platform/random/Random.h"
#include "support/CaseName.h"

namespace {

// Hands out the integers it was given and writes down the range each draw asked for.
class ScriptedRandom final : public platform::Random {
public:
    explicit ScriptedRandom(std::deque<int> values) : m_values(std::move(values)) {}

    // Records the request before looking for a value, so that an unexpected draw shows up in
    // `asked` as well. With the script used up it returns the lower bound, since front() on an
    // empty deque is undefined.
    int Range(int a, int b) override
    {
        asked.emplace_back(a, b);
        EXPECT_FALSE(m_values.empty()) << "an unexpected draw from [" << a << ", " << b << ")";
        if (m_values.empty())
            return a;
        const int value = m_values.front();
        m_values.pop_front();
        return value;
    }
    // Float draws are neither recorded nor taken from the script.
    float Range(float a, float) override { return a; }

    std::vector<std::pair<int, int>> asked;

private:
    std::deque<int> m_values;
};

using Ranges = std::vector<std::pair<int, int>>;

struct ChoiceCase {
    const char* story;
    int diceLevel;
    std::vector<int> table;
    bool compasDone;
    bool booksDone;
    std::deque<int> draws;
    int expected;
    Ranges asked;
};

class PrizeChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(PrizeChoiceTest, ChoosesAsTheTableAndTheQuestsSay)
{
    const ChoiceCase& c = GetParam();
    ScriptedRandom random(c.draws);
    EXPECT_EQ(prize_choice::Choose(c.diceLevel, c.table, c.compasDone, c.booksDone, random), c.expected);
    EXPECT_EQ(random.asked, c.asked);
}

// The dice level is the index into this table: levels 0 to 4 are scripted and 5 is the first one
// drawn.
const std::vector<int> Script{4, 7, 12, 15, 9};

// The upper bound is exclusive, so {0, 16} covers codes 0 to 15 and {0, 9} stops at 8. With
// compasses done, the scripted 12 and the draws 11 and 10 are turned down and 13 is kept; with
// books done, 15 and 14 are turned down and 12 is kept.
INSTANTIATE_TEST_SUITE_P(Cases, PrizeChoiceTest,
    testing::Values(ChoiceCase{"the first roll takes the first entry", 0, Script, false, false, {}, 4, {}},
        ChoiceCase{"the last entry is still scripted", 4, Script, false, false, {}, 9, {}},
        ChoiceCase{"past the table every roll is drawn", 5, Script, false, false, {3}, 3, {{0, 16}}},
        ChoiceCase{"an empty table leaves the first roll to chance", 0, {}, false, false, {15}, 15, {{0, 16}}},
        ChoiceCase{"a negative level from a damaged save is drawn", -3, Script, false, false, {2}, 2, {{0, 16}}},
        ChoiceCase{"both quests done: one redraw below the shield", 2, Script, true, true, {8}, 8, {{0, 9}}},
        ChoiceCase{"both done: the redraw is not repeated", 3, Script, true, true, {0}, 0, {{0, 9}}},
        ChoiceCase{"both done: other prizes stay", 4, Script, true, true, {}, 9, {}},
        ChoiceCase{"compasses done: redrawn until no compass, a book may come", 2, Script, true, false, {11, 10, 13},
            13, {{0, 16}, {0, 16}, {0, 16}}},
        ChoiceCase{"compasses done: a scripted book stays", 3, Script, true, false, {}, 15, {}},
        ChoiceCase{"books done: redrawn until no book, a compass may come", 3, Script, false, true, {14, 12}, 12,
            {{0, 16}, {0, 16}}},
        ChoiceCase{"the filter applies to random draws too", 9, Script, false, true, {13, 5}, 5, {{0, 16}, {0, 16}}}),
    testing_support::NamedByStory());

} // namespace
