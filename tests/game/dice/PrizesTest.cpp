#include <gtest/gtest.h>
#include <set>

#include "game/dice/Prizes.h"

namespace {

// A row's decoration must suit its face: the award plays the sparkle, and only the switchable face has pictures.
bool Suits(const prizes::Staging& staging)
{
    using prizes::Decoration;
    switch (staging.decoration) {
    case Decoration::None:
        return staging.face != FaceKind::Gold && staging.face != FaceKind::Izumrud && staging.face != FaceKind::Attaka;
    case Decoration::RedSparkle:
        return staging.face == FaceKind::Gold;
    case Decoration::GreenSparkle:
        return staging.face == FaceKind::Izumrud;
    case Decoration::AttackPicture:
    case Decoration::CompassPicture:
    case Decoration::BookPicture:
        return staging.face == FaceKind::Attaka;
    }
    return false;
}

TEST(PrizesTest, EveryStagingShowsOneToThreeDiceDecoratedAsItsFaceWants)
{
    std::set<std::string_view> names;
    for (const prizes::Prize& prize : prizes::Table) {
        EXPECT_TRUE(names.insert(prize.name).second) << prize.name;
        if (prize.award == prizes::Award::Nothing) {
            EXPECT_EQ(prize.staging.dice, 0) << prize.name;
            continue;
        }
        for (const prizes::Staging* staging : {&prize.staging, &prize.alternative}) {
            if (staging == &prize.alternative && staging->dice == 0)
                continue;
            EXPECT_GE(staging->dice, 1) << prize.name;
            EXPECT_LE(staging->dice, 3) << prize.name;
            EXPECT_TRUE(Suits(*staging)) << prize.name;
        }
    }
    for (const prizes::Staging& filler : prizes::Fillers) {
        EXPECT_TRUE(Suits(filler));
        // A filler never looks like a prize die: no sparkle, and the switchable face shows the attack.
        EXPECT_NE(filler.face, FaceKind::Gold);
        EXPECT_NE(filler.face, FaceKind::Izumrud);
    }
}

// What a code pays is the game's, and the loader, the choice and the award all read it from the table.
TEST(PrizesTest, TheCodesPayWhatTheGameAnnounces)
{
    struct Pay {
        prizes::Code code;
        prizes::Award award;
        std::int32_t amount;
    };
    const Pay pays[] = {
        {prizes::Prize100, prizes::Award::Coins, 100},
        {prizes::Prize1000, prizes::Award::Coins, 1000},
        {prizes::Prize5000, prizes::Award::Coins, 5000},
        {prizes::Prize10000, prizes::Award::Jackpot, 10000},
        {prizes::PrizeDefault, prizes::Award::Sheeld, 1},
        {prizes::Prize3Сompas, prizes::Award::Compasses, 5},
        {prizes::Prize3Book, prizes::Award::Books, 5},
    };
    for (const Pay& pay : pays) {
        EXPECT_EQ(prizes::Table[pay.code].award, pay.award) << prizes::Table[pay.code].name;
        EXPECT_EQ(prizes::Table[pay.code].amount, pay.amount) << prizes::Table[pay.code].name;
    }
    EXPECT_EQ(prizes::CodeCount, 16);
    EXPECT_EQ(prizes::AwardOf(-1), prizes::Award::Nothing);
    EXPECT_EQ(prizes::AwardOf(16), prizes::Award::Nothing);
}

} // namespace
