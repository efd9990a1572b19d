#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "DiceGame.h"
#include "game/data/Sounds.h"
#include "game/dice/Prizes.h"
#include "game/quests/QuestPrizeTiers.h"
#include "game/state/SaveSystem.h"
#include "game/ui/DiceMode.h"
#include "game/ui/MoneyEffect.h"
#include "game/ui/RollButton.h"
#include "game/ui/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/render/Camera.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace dice_test {
namespace {

bool IsFiller(Shown shown)
{
    return shown == Shown::Bronya || shown == Shown::Almaz || shown == Shown::Bomb || shown == Shown::Sunduk;
}

// What a die showing the staging's face looks like: the switchable face shows its picture.
Shown ShownByStaging(const prizes::Staging& staging)
{
    const int picture = staging.decoration == prizes::Decoration::CompassPicture ? 1
        : staging.decoration == prizes::Decoration::BookPicture                  ? 2
                                                                                 : 0;
    return ShownOf(staging.face, picture);
}

// Whether the dice show the staging: its face on as many dice as it names, fillers elsewhere.
bool ShowsStaging(const prizes::Staging& staging, const std::array<Shown, 3>& shows)
{
    const auto fillers = std::count_if(shows.begin(), shows.end(), IsFiller);
    if (staging.dice == 0)
        return fillers == 3 && !(shows[0] == shows[1] && shows[1] == shows[2]);
    const auto prizeDice = std::count(shows.begin(), shows.end(), ShownByStaging(staging));
    return prizeDice == staging.dice && (staging.dice == 3 || fillers == 3 - staging.dice);
}

// Whether the dice show what prize `code` stages, by either of its stagings.
testing::AssertionResult ShowsPrize(int code, const std::array<Shown, 3>& shows)
{
    const prizes::Prize& prize = prizes::Table[static_cast<size_t>(code)];
    if (ShowsStaging(prize.staging, shows) || (prize.alternative.dice > 0 && ShowsStaging(prize.alternative, shows)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << prize.name << " shows " << NameOf(shows[0]) << ", " << NameOf(shows[1])
                                       << ", " << NameOf(shows[2]);
}

// The sparkle of a die is the red one on gold, the green one on an emerald, none elsewhere.
testing::AssertionResult SparklesMatch(DiceController& dice, const std::array<Shown, 3>& shows)
{
    for (int i = 0; i < 3; ++i) {
        platform::ParticleEffect* expected = shows[i] == Shown::Gold ? dice.RedParticles[i]
            : shows[i] == Shown::Izumrud                             ? dice.GreenParticles[i]
                                                                     : nullptr;
        // A filler never sparkles, whatever the prize; a three-gold 1000 sparkles red on all three.
        if (dice.ActiveParticles[i] != expected)
            return testing::AssertionFailure()
                << "die " << i << " showing " << NameOf(shows[i]) << " has the wrong sparkle";
        if (expected && !expected->IsPlaying())
            return testing::AssertionFailure() << "the sparkle of die " << i << " does not play";
    }
    return testing::AssertionSuccess();
}

class StagingTest : public testing::TestWithParam<int> {};

// Every prize, over every order of the throw variants, at the frame rate of the parameter: the dice
// come to rest showing what the prize says, read at the moment it is paid.
TEST_P(StagingTest, DiceRestShowingThePrizeOverEveryVariantOrder)
{
    const int fps = GetParam();
    constexpr int MaxRollsPerCode = 60;
    std::vector<std::int32_t> script;
    for (int code = 0; code < prizes::CodeCount; ++code)
        script.insert(script.end(), MaxRollsPerCode, code);
    DiceGame game(script, fps);
    game.Dice().SeedRandom(7);
    for (int code = 0; code < prizes::CodeCount; ++code) {
        Profile::SetDiceLvl(code * MaxRollsPerCode);
        std::set<std::array<std::int32_t, 3>> orders;
        // Roll until every order of the variants has been thrown (the nothing prize keeps one order).
        for (int roll = 0; roll < MaxRollsPerCode && orders.size() < (code == 0 ? 1u : 6u); ++roll) {
            game.RollToPayout();
            EXPECT_EQ(game.Dice().PrizeIndex, code);
            const std::array<Shown, 3> shows = game.Shows();
            EXPECT_TRUE(ShowsPrize(code, shows)) << "roll " << roll << " at " << fps << " fps";
            EXPECT_TRUE(SparklesMatch(game.Dice(), shows)) << "prize " << code;
            orders.insert(game.Dice().vectorVariants);
            // The player stays for the next throw instead of going to the mini-game.
            game.Ui().StopSequence("TheasureHunterPrizeMenuIe");
            game.Ui().StopSequence("AttackPrizeMenuIe");
            // The jackpot's two seconds and the shield's menu run out before the next roll.
            if (prizes::AwardOf(code) == prizes::Award::Jackpot || prizes::AwardOf(code) == prizes::Award::Sheeld)
                game.Step(2.0);
        }
        EXPECT_EQ(orders.size(), code == 0 ? 1u : 6u) << "prize " << code << " did not meet every order";
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, StagingTest, testing::Values(30, 60, 144),
    [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "fps"; });

// The stagings' shuffles draw their seed from the engine's random source: two runs seeded alike throw the
// same variants in the same order and their dice rest after the same time, as a benchmark's replays must.
TEST(DiceRollTest, TwoRunsSeededAlikeThrowTheSameRolls)
{
    auto play = [] {
        std::vector<std::int32_t> script;
        for (int code = 1; code < 9; ++code)
            script.push_back(code);
        DiceGame game(script);
        std::vector<std::pair<std::array<std::int32_t, 3>, double>> rolls;
        for (size_t roll = 0; roll < script.size(); ++roll) {
            const double seconds = game.RollToPayout();
            rolls.emplace_back(game.Dice().vectorVariants, seconds);
            game.Ui().StopSequence("TheasureHunterPrizeMenuIe");
            game.Ui().StopSequence("AttackPrizeMenuIe");
            game.Step(2.0);
        }
        return rolls;
    };
    const auto first = play();
    EXPECT_EQ(play(), first);
    std::set<std::array<std::int32_t, 3>> orders;
    for (const auto& roll : first)
        orders.insert(roll.first);
    EXPECT_GT(orders.size(), 1u) << "the variants are shuffled at all";
}

// The big wins read big at a glance: a word of their own over a larger banner that stays longer, their own
// call and a beat of the dice camera leaning in; the smaller wins' banners grow a little with the amount.
TEST(DiceRollTest, TheBigWinsHaveAMomentOfTheirOwn)
{
    struct Case {
        std::int32_t code;
        const char* caption;
        const char* state;
        const char* sound; // empty for none
    };
    const Case cases[] = {
        {prizes::Prize100, "", "Show", ""},
        {prizes::Prize1000, "", "Show", ""},
        {prizes::Prize5000, "Big win!", "Big", sounds::BigWin},
        {prizes::Prize10000, "Jackpot!", "Jackpot", sounds::JackpotWin},
    };
    float smaller = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        DiceGame game({c.code});
        platform::Camera& camera = *game.Ui().diceCamera;
        const float wide = camera.FieldOfView;
        game.RollToPayout();
        if (c.code == prizes::Prize10000)
            game.Step(2.05); // the jackpot's coins land two seconds after the dice rest
        ASSERT_TRUE(game.Ui().RollWinObject->ActiveSelf());
        EXPECT_EQ(game.Ui().RollWinCaption->Text, c.caption);
        EXPECT_EQ(game.Ui().RollWinObject->GetComponent<platform::Animator>()->CurrentState(), c.state);
        const float scale = game.Ui().RollWinHolder->LocalScale().x;
        EXPECT_GT(scale, smaller);
        smaller = scale;
        const bool big = *c.sound != '\0';
        EXPECT_EQ(game.Audio().Plays(sounds::BigWin).size() + game.Audio().Plays(sounds::JackpotWin).size(), big ? 1u : 0u);
        if (big) {
            EXPECT_EQ(game.Audio().Plays(c.sound).size(), 1u);
        }
        game.Step(0.3);
        if (big) {
            EXPECT_LT(camera.FieldOfView, wide * 0.95f) << "the camera leans in";
        } else {
            EXPECT_EQ(camera.FieldOfView, wide);
        }
        game.Step(2.0);
        EXPECT_EQ(camera.FieldOfView, wide) << "and comes back";
        // A big win's banner is still up when a small one's has gone.
        EXPECT_EQ(game.Ui().RollWinObject->ActiveSelf(), big);
    }
}

TEST(DiceRollTest, NothingKeepsTheVariantOrderOfTheRollBefore)
{
    DiceGame game({2, 0, 0});
    game.Dice().SeedRandom(3);
    game.RollToPayout();
    const auto order = game.Dice().vectorVariants;
    game.RollToPayout();
    EXPECT_EQ(game.Dice().vectorVariants, order);
    game.RollToPayout();
    EXPECT_EQ(game.Dice().vectorVariants, order);
}

TEST(DiceRollTest, CoinsArePaidWhenTheDiceRestWithOnePulse)
{
    DiceGame game({3});
    Profile::SetMoney(1000);
    game.Game().Roll();
    EXPECT_TRUE(game.Object("UIBlocker").ActiveSelf()) << "the blocker is up while the dice roll";
    EXPECT_EQ(Profile::money(), 1000);
    while (game.Dice().IsSequenceRunning("RollIE"))
        game.Frame();
    EXPECT_EQ(Profile::money(), 1500);
    // The counter starts from the old balance and counts up; the label shows what was won.
    EXPECT_EQ(game.Ui().MoneyTxt->Text, "1,000");
    EXPECT_EQ(game.Ui().AddMoneyTxt->Text, "500");
    // The win shows large over the dice; its coins fly to the counter, which holds until they land.
    EXPECT_EQ(game.Ui().RollWinTxt->Text, "+500");
    EXPECT_TRUE(game.Ui().RollWinObject->ActiveSelf());
    game.Step(0.3);
    EXPECT_EQ(game.Ui().MoneyTxt->Text, "1,000");
    for (MoneyEffect* coin : game.Ui().coinEffects)
        EXPECT_TRUE(coin->IsFlying());
    game.Step(1.7);
    EXPECT_EQ(game.Ui().MoneyTxt->Text, "1,500");
    for (MoneyEffect* coin : game.Ui().coinEffects)
        EXPECT_FALSE(coin->IsFlying()) << "every coin ends on the counter";
    EXPECT_FALSE(game.Object("UIBlocker").ActiveSelf());
    EXPECT_EQ(game.Haptics().Pulses(), std::vector{platform::RecordingHaptics::Pulse::Medium});
    EXPECT_EQ(Profile::diceLevel(), 1);
}

TEST(DiceRollTest, QuestItemsArePaidFiveForThreeOfAKind)
{
    DiceGame game({10, 11, 12, 13, 14, 15});
    // Tiers out of reach, so that no quest pays out and empties its count on the way.
    for (const char* panel : {"CompasQuestPanel", "BookQuestPanel"})
        game.Get<QuestPrizeTiers>(panel).prizeTiers = {{100, PrizeTier::PrizeType::Coins, 1}};
    const int compasses[] = {1, 3, 8, 8, 8, 8};
    const int books[] = {0, 0, 0, 1, 3, 8};
    for (int roll = 0; roll < 6; ++roll) {
        game.RollToPayout();
        EXPECT_EQ(Profile::compas(), compasses[roll]) << "roll " << roll;
        EXPECT_EQ(Profile::books(), books[roll]) << "roll " << roll;
    }
    EXPECT_EQ(game.Haptics().Pulses().size(), 6u);
}

constexpr double SaveEvery = SaveSystem::SaveEvery;

TEST(DiceRollTest, ARollCutShortBeforeItsPayoutIsPaidOnceAtTheNextStart)
{
    testing_support::TempDir dir;
    const scenes::GameAssets assets = DiceGame::WithRewards({5}); // 5,000 coins
    auto start = [&] {
        auto game = std::make_unique<testing_support::HeadlessGame>(1, dir.Path(), assets);
        game->Frame();
        game->Get<UIController>("Canvas").SetDiceMode();
        return game;
    };
    std::int32_t money = 0;
    {
        auto game = start();
        Profile::SetSpins(3);
        money = Profile::money();
        game->Step(2 * SaveEvery + 0.05); // saves the spins; after a quiet second the next change is saved at once
        game->Get<GameController>("GameController").Roll();
        game->Step(0.2);
        ASSERT_TRUE(game->Get<DiceController>("DiceControllers").IsSequenceRunning("RollIE"));
        ASSERT_EQ(Profile::money(), money);
    } // killed: no focus loss, no quit
    {
        auto game = start();
        EXPECT_EQ(Profile::spins(), 2) << "the spin stays spent";
        EXPECT_EQ(Profile::money(), money + 5000) << "and its prize is paid at the start";
        EXPECT_FALSE(game->Store().HasKey("PendingPrize"));
        game->Step(SaveSystem::SaveEvery + 0.05);
    }
    auto again = start();
    EXPECT_EQ(Profile::money(), money + 5000) << "never twice";
    EXPECT_EQ(Profile::spins(), 2);
}

TEST(DiceRollTest, AMiniGameWonByARollCutShortIsPlayedAtTheNextStart)
{
    testing_support::TempDir dir;
    const scenes::GameAssets assets = DiceGame::WithRewards({7});
    {
        testing_support::HeadlessGame game(1, dir.Path(), assets);
        game.Frame();
        game.Get<UIController>("Canvas").SetDiceMode();
        Profile::SetSpins(3);
        game.Step(2 * SaveEvery + 0.05);
        game.Get<GameController>("GameController").Roll();
        game.Step(0.2);
    }
    testing_support::HeadlessGame game(1, dir.Path(), assets);
    game.Frame();
    game.Step(0.2);
    game.Tap("TheasureHunterPrizeMenuClose"); // the treasure hunt that roll won, announced again
    game.Step(1.5);
    EXPECT_EQ(game.Engine().ActiveSceneIndex(), 2);
    EXPECT_TRUE(game.Store().HasKey("PendingPrize")) << "until the hunt pays";
}

TEST(DiceRollTest, AThrowThatNeverSettlesIsStoppedAfterTheLimitAndPaid)
{
    scenes::GameAssets assets = DiceGame::WithRewards({1});
    // A push that sends the dice off the table for good.
    const TuningAssets::Variant wild{glm::vec3(0.0f), glm::vec3(0.0f)};
    std::array<std::vector<TuningAssets::Variant>, 6> variants;
    variants.fill({wild, wild, wild});
    assets.dice = TuningAssets::MakeDiceData(glm::vec3(0.0f, 20000.0f, 0.0f), variants);
    testing_support::HeadlessGame game(1, {}, assets);
    game.Frame();
    auto& ui = game.Get<UIController>("Canvas");
    ui.SetDiceMode();
    Profile::SetSpins(1);
    const std::int32_t money = Profile::money();
    testing::internal::CaptureStderr();
    game.Get<GameController>("GameController").Roll();
    game.Step(DiceController::SettleLimitSeconds - 0.5);
    EXPECT_TRUE(game.Object("UIBlocker").ActiveSelf());
    game.Step(1.0);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(game.Object("UIBlocker").ActiveSelf()) << "the blocker comes down";
    EXPECT_EQ(Profile::money(), money + 100) << "the chosen prize is paid";
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find("still moving"), std::string::npos) << told;
}

// A mini-game is the player's to start: a hold stops at its card, says why, and the card waits for its Go.
TEST(DiceRollTest, AHoldStopsAtAMiniGameAndSaysWhy)
{
    DiceGame game({0, 7, 0});
    game.Press("RollButton");
    for (int i = 0; i < 100 && !game.Ui().TheasureHunterPrizeMenu->ActiveSelf(); ++i)
        game.Step(0.1);
    game.Step(1.0);
    const RollButton& roll = *game.Ui().diceMode->rollButton;
    EXPECT_TRUE(game.Ui().TheasureHunterPrizeMenu->ActiveSelf());
    EXPECT_FALSE(roll.IsStarted);
    EXPECT_TRUE(roll.HoldStopObject->ActiveSelf());
    EXPECT_EQ(roll.HoldStopTxt->Text, "A treasure hunt to play!");
    EXPECT_EQ(Profile::diceLevel(), 2) << "no roll after the hunt's";
    EXPECT_EQ(game.Engine().ActiveSceneIndex(), 1);
    game.Release("RollButton");
    game.Tap("TheasureHunterPrizeMenuClose");
    game.Step(1.5);
    EXPECT_EQ(game.Engine().ActiveSceneIndex(), 2);
}

// The shield's card closes by itself: it has no button, and a bar counts its moment down.
TEST(DiceRollTest, TheShieldCardCountsDownInPlaceOfAButtonAndClosesByItself)
{
    DiceGame game({9, 0, 0});
    game.RollToPayout();
    EXPECT_TRUE(game.Ui().SheeldPizeMenu->ActiveSelf());
    EXPECT_FALSE(game.Object("SheeldPizeMenuClose").ActiveInHierarchy());
    const auto& bar = game.Get<platform::Slider>("SheeldPizeMenuCountdown");
    game.Step(0.75);
    EXPECT_NEAR(bar.Value(), 0.5f, 0.05f);
    game.Step(0.8);
    EXPECT_FALSE(game.Ui().SheeldPizeMenu->ActiveSelf());
    EXPECT_EQ(Profile::sheeld(), 1);
    EXPECT_FALSE(game.Dice().IsSequenceRunning("PrizeSheeldIE"));
    EXPECT_TRUE(game.Object("Shield0").ActiveSelf());

    // A hold of the roll button begun after it rolls on.
    const std::int32_t spins = Profile::spins();
    game.Press("RollButton");
    game.Step(4.0);
    EXPECT_LE(Profile::spins(), spins - 2) << "the hold rolled on";
    game.Release("RollButton");
}

TEST(DiceRollTest, AShieldBeyondTheThirdShowsAsFourWhileTheMenuIsUpThenIsDropped)
{
    DiceGame game({9, 9});
    Profile::SetSheeld(2);
    game.RollToPayout();
    game.Step(1.6);
    EXPECT_EQ(Profile::sheeld(), 3);

    game.RollToPayout();
    EXPECT_EQ(Profile::sheeld(), 4);
    EXPECT_FALSE(game.Object("UIBlocker").ActiveSelf()) << "the shield menu does not block";
    game.Step(1.4);
    EXPECT_EQ(Profile::sheeld(), 4);
    game.Step(0.2);
    EXPECT_EQ(Profile::sheeld(), 3);
    EXPECT_FALSE(game.Dice().IsSequenceRunning("PrizeSheeldIE"));
    // One pulse per shield, none from the award itself.
    EXPECT_EQ(game.Haptics().Pulses().size(), 2u);
}

TEST(DiceRollTest, TheJackpotPaysTwoSecondsAfterTheDiceRestAndHidesThem)
{
    DiceGame game({6, 1});
    Profile::SetMoney(0);
    game.RollToPayout();
    EXPECT_TRUE(game.Object("UIBlocker").ActiveSelf()) << "the jackpot blocks the controls again";
    EXPECT_TRUE(game.Dice().JackPotSunduk->ActiveSelf());
    EXPECT_EQ(game.Haptics().Pulses(), std::vector{platform::RecordingHaptics::Pulse::Success});
    game.Step(0.5);
    EXPECT_TRUE(game.Dice().JackPotParticle->IsPlaying());
    game.Step(1.4);
    EXPECT_EQ(Profile::money(), 0);
    EXPECT_TRUE(game.Dice().DiceObjects[0]->Object().ActiveSelf());
    game.Step(0.2);
    EXPECT_EQ(Profile::money(), 10000);
    EXPECT_FALSE(game.Object("UIBlocker").ActiveSelf());
    EXPECT_FALSE(game.Dice().JackPotParticle->IsPlaying());
    for (platform::Node* die : game.Dice().DiceObjects)
        EXPECT_FALSE(die->Object().ActiveSelf());

    // The next roll brings the dice back before it throws them.
    game.RollToPayout();
    for (platform::Node* die : game.Dice().DiceObjects)
        EXPECT_TRUE(die->Object().ActiveSelf());
    EXPECT_EQ(Profile::money(), 10100);
}

TEST(DiceRollTest, EachDiePuffsOnceAThrowAtTheLandingHeight)
{
    DiceGame game({0, 0});
    for (int roll = 0; roll < 2; ++roll) {
        game.Game().Roll();
        for (DiceOarticleController* die : game.Dice().diceOarticleController)
            EXPECT_FALSE(die->PoofBool);
        int plays = 0;
        bool wasPlaying = false;
        while (game.Dice().IsSequenceRunning("RollIE")) {
            game.Frame();
            const bool playing = game.Dice().diceOarticleController[0]->MyParticleSystem->IsPlaying();
            plays += playing && !wasPlaying;
            wasPlaying = playing;
        }
        EXPECT_EQ(plays, 1) << "roll " << roll;
        for (DiceOarticleController* die : game.Dice().diceOarticleController) {
            EXPECT_TRUE(die->PoofBool);
            EXPECT_FLOAT_EQ(die->MyParticleSystemTransform->Position().y, 1001.35f);
        }
    }
}

TEST(DiceRollTest, TheDesignerToggleRandomisesTheScratchVectorsOnTheNextFrameAndSwitchesOff)
{
    DiceGame game({});
    DiceController& dice = game.Dice();
    const glm::vec3 force = dice.diceData->testForce();
    dice.RandomBool = true;
    game.Frame();
    EXPECT_FALSE(dice.RandomBool);
    EXPECT_NE(dice.diceData->testVector(), glm::vec3(0.0f));
    EXPECT_NE(dice.diceData->testEuler(), glm::vec3(0.0f));
    EXPECT_EQ(dice.diceData->testForce(), force) << "no throw reads the scratch vectors";
}

} // namespace
} // namespace dice_test
