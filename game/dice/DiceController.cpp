#include "game/dice/DiceController.h"

#include <algorithm>
#include <limits>
#include <cmath>
#include <iostream>
#include <utility>

#include <glm/geometric.hpp>

#include "game/data/Sounds.h"
#include "game/dice/DiceData.h"
#include "game/dice/DiceOarticleController.h"
#include "game/dice/DiceOfflineController.h"
#include "game/dice/DieThrow.h"
#include "game/dice/EconomyData.h"
#include "game/dice/PrizeChoice.h"
#include "game/dice/Prizes.h"
#include "game/quests/QuestPanel.h"
#include "game/state/PlayerSettings.h"
#include "game/state/Profile.h"
#include "game/state/SaveSystem.h"
#include "game/state/SharedRules.h"
#include "game/state/StoreKeys.h"
#include "game/ui/Feedback.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/effects/Trail.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/Haptics.h"
#include "platform/store/SettingsStore.h"

DiceController::DiceController() = default;

void DiceController::Roll()
{
    feedback->SetUiBlocker(true);
    // The jackpot hides the dice; the next roll shows them again before it throws them.
    for (platform::Node* die : DiceObjects)
        die->Object().SetActive(true);
    for (int i = 0; i < DiceCount; ++i) {
        // The die's node is the node of its body.
        die_throw::PlaceAtStart(*DiceRB[i], *DiceStartPos[i]);
        Trails[i]->Clear();
        diceOarticleController[i]->PoofBool = false;
    }
    // A fresh physics world for every throw, built from the start poses: a reused one carries caches
    // and pair orders from the last throw, and the tuned variants land their faces only from a clean start.
    GetScene().Physics().Rebuild();
    diceOfflineController->MinusRoll();
    ChoosePrize();
    // The prize is recorded with the spin it cost: both reach the disk in the same save, and it is paid
    // exactly once, when the dice rest or at the next start.
    SaveSystem::SetPendingPrize(PrizeIndex);
    StartSequence("RollIE", RollIE());
}

void DiceController::PayPendingPrize()
{
    const std::int32_t code = SaveSystem::GetPendingPrize(prizes::CodeCount);
    if (code < 0)
        return;
    PrizeIndex = code;
    ClearActiveParticles(); // the dice of that roll are gone; only the award is left
    GetPrize();
}

void DiceController::AddRolls(std::int32_t Count)
{
    Profile::AddSpins(Count);
    feedback->TestSpinTxtToString();
}

void DiceController::DisplayRolls()
{
    feedback->DisplayRolls();
}

void DiceController::DisplayTimer(std::int32_t Timer)
{
    feedback->DisplayTimer(Timer);
}

void DiceController::FixedUpdate()
{
    ++m_fixedSteps;
}

void DiceController::Update()
{
    if (RandomBool) {
        diceData->TestRandom(GetEngine().GetRandom());
        RandomBool = false;
    }
}

void DiceController::ChoosePrize()
{
    platform::SettingsStore& store = GetEngine().Store();
    const std::int32_t level = Profile::diceLevel();
    PrizeIndex = prize_choice::Choose(level, economyData->diceRewards(), store.HasKey(StoreKeys::CompasDone),
        store.HasKey(StoreKeys::BooksDone), GetEngine().GetRandom());
    Profile::SetDiceLvl(rules::Stepped(level, 1));
    // After the opening rolls, every roll asks for the calendar hint.
    if (Profile::diceLevel() > rules::OpeningRolls)
        feedback->EnableHandCalendarButton();

    // A wrong table entry throws nothing: the reset dice just drop.
    if (prizes::IsCode(PrizeIndex))
        Stage(prizes::Table[static_cast<size_t>(PrizeIndex)]);
}

void DiceController::GetPrize()
{
    platform::Haptics& haptics = player_settings::Haptics(GetEngine());
    const std::int32_t amount = prizes::IsCode(PrizeIndex) ? prizes::Table[static_cast<size_t>(PrizeIndex)].amount : 0;
    const prizes::Award award = prizes::AwardOf(PrizeIndex);
    // The jackpot pays two seconds on, and a mini-game when it is played: their prizes stay recorded until then.
    if (award != prizes::Award::Jackpot && award != prizes::Award::TreasureHunt && award != prizes::Award::Attack)
        SaveSystem::ClearPendingPrize();
    switch (award) {
    case prizes::Award::Nothing:
        break;
    case prizes::Award::Coins:
        PayCoins(amount);
        break;
    case prizes::Award::Jackpot:
        StartSequence("Prize10000IE", Prize10000IE());
        break;
    case prizes::Award::TreasureHunt:
        GetEngine().GetAudio().Play(sounds::HuntSting);
        feedback->MiniGameWon(Feedback::MiniGame::TreasureHunt);
        haptics.Medium();
        break;
    case prizes::Award::Attack:
        GetEngine().GetAudio().Play(sounds::AttackSting);
        feedback->MiniGameWon(Feedback::MiniGame::Attack);
        haptics.Medium();
        break;
    case prizes::Award::Sheeld:
        StartSequence("PrizeSheeldIE", PrizeSheeldIE());
        break;
    case prizes::Award::Compasses:
        PayQuestItems(QuestPanel::Type::Compas, amount);
        break;
    case prizes::Award::Books:
        PayQuestItems(QuestPanel::Type::Books, amount);
        break;
    }
    for (platform::ParticleEffect* effect : ActiveParticles)
        if (effect)
            effect->Play();
}

void DiceController::PayCoins(std::int32_t amount)
{
    PayCoinsQuietly(amount);
    player_settings::Haptics(GetEngine()).Medium();
}

void DiceController::PayCoinsQuietly(std::int32_t amount)
{
    const std::int32_t before = Profile::money();
    Profile::AddMoney(amount);
    // The counter counts up from the old balance to the new one.
    feedback->CoinsWon(before, amount);
    PlayCoinShower(amount);
}

// The shower grows with the prize: a longer one from 1,000 coins, louder towards 5,000, and the music
// steps aside for the biggest.
void DiceController::PlayCoinShower(std::int32_t amount)
{
    platform::Audio& audio = GetEngine().GetAudio();
    const float size = std::clamp(std::log10(static_cast<float>(amount) / 100.0f) / std::log10(50.0f), 0.0f, 1.0f);
    audio.Play(amount >= 1000 ? sounds::CoinShowerBig : sounds::CoinShower, 0.6f + 0.4f * size);
    if (amount >= 5000)
        audio.Duck(0.35f, 2.0f);
}

void DiceController::PayQuestItems(QuestPanel::Type quest, std::int32_t count)
{
    if (quest == QuestPanel::Type::Compas) {
        Profile::SetCompas(rules::Stepped(Profile::compas(), count));
        CompasQuestPanel->ShowTxt(count);
    } else {
        Profile::SetBooks(rules::Stepped(Profile::books(), count));
        BookQuestPanel->ShowTxt(count);
    }
    GetEngine().GetAudio().Play(sounds::QuestBlip);
    player_settings::Haptics(GetEngine()).Medium();
}

// The stagings. Each names the face every die lands on; the tuned variants do the rest.
void DiceController::Stage(const prizes::Prize& prize)
{
    ClearActiveParticles();
    if (prize.staging.dice == 0) {
        PrizeNothing();
        return;
    }
    // A prize with two stagings takes either at even odds.
    const bool alternative = prize.alternative.dice > 0 && GetEngine().GetRandom().Range(0, 2) == 0;
    const prizes::Staging& staging = alternative ? prize.alternative : prize.staging;
    if (staging.dice == DiceCount)
        ThreeOfAKind(staging);
    else
        Mixed(staging);
}

void DiceController::PrizeNothing()
{
    // Three filler faces, never all of one kind. The variant order stays as the last roll left it.
    platform::Random& random = GetEngine().GetRandom();
    std::array<int, DiceCount> fillers{0, 0, 0};
    while (fillers[0] == fillers[1] && fillers[1] == fillers[2]) {
        fillers[0] = random.Range(0, 4);
        fillers[1] = random.Range(0, 4);
        fillers[2] = random.Range(0, 4);
    }
    for (int i = 0; i < DiceCount; ++i)
        ThrowFiller(i, fillers[static_cast<size_t>(i)]);
}

void DiceController::ThreeOfAKind(const prizes::Staging& staging)
{
    Shuffle(vectorVariants);
    for (int i = 0; i < DiceCount; ++i)
        ThrowDecorated(i, staging);
}

void DiceController::Mixed(const prizes::Staging& staging)
{
    // Which dice carry the prize changes from roll to roll, and so does which variant each die takes.
    colorVariants.assign(DiceCount, 0);
    for (int i = 0; i < staging.dice; ++i)
        colorVariants[static_cast<size_t>(i)] = 1;
    Shuffle(colorVariants);
    Shuffle(vectorVariants);
    for (int i = 0; i < DiceCount; ++i) {
        if (colorVariants[static_cast<size_t>(i)] == 1)
            ThrowDecorated(i, staging);
        else
            ThrowFiller(i, GetEngine().GetRandom().Range(0, 4));
    }
}

void DiceController::ThrowFiller(int die, int filler)
{
    if (filler >= 0 && static_cast<size_t>(filler) < prizes::Fillers.size())
        ThrowDecorated(die, prizes::Fillers[static_cast<size_t>(filler)]);
}

void DiceController::ThrowDecorated(int die, const prizes::Staging& staging)
{
    ThrowFace(die, staging.face);
    switch (staging.decoration) {
    case prizes::Decoration::None:
        break;
    case prizes::Decoration::RedSparkle:
        ActiveParticles[die] = RedParticles[die];
        break;
    case prizes::Decoration::GreenSparkle:
        ActiveParticles[die] = GreenParticles[die];
        break;
    case prizes::Decoration::AttackPicture:
        diceOarticleController[die]->SetMech();
        break;
    case prizes::Decoration::CompassPicture:
        diceOarticleController[die]->SetCompas();
        break;
    case prizes::Decoration::BookPicture:
        diceOarticleController[die]->SetBook();
        break;
    }
}

void DiceController::ThrowFace(int die, Face face)
{
    const size_t variant = static_cast<size_t>(vectorVariants[static_cast<size_t>(die)]);
    SetDiceTouque(DiceRB[die], TorquesOf(*diceData, face)[variant], EulersOf(*diceData, face)[variant]);
}

void DiceController::ClearActiveParticles()
{
    ActiveParticles.fill(nullptr);
}

void DiceController::SetDiceTouque(platform::RigidBody* diceRB, glm::vec3 torqueVector, glm::vec3 startEuler)
{
    die_throw::Throw(*diceRB, torqueVector, startEuler, diceData->testForce());
}

void DiceController::Shuffle(std::span<std::int32_t> numbers)
{
    if (!m_seeded)
        SeedRandom(static_cast<std::uint32_t>(GetEngine().GetRandom().Range(0, std::numeric_limits<int>::max())));
    for (size_t i = numbers.size(); i-- > 1;) {
        const size_t j = static_cast<size_t>(_random.Range(0, static_cast<int>(i) + 1));
        std::swap(numbers[i], numbers[j]);
    }
}

// Settle wait: pay the prize once all three dice rest, or once the settle limit has passed.
platform::Sequence DiceController::RollIE()
{
    // The dice stand still at this moment: the throw's torque and force act at the next fixed step, and
    // a frame of 1/60 s may hold no fixed step at all (they run 50 a second). Until one has run, die 0
    // would pass its rest test at once, so its test also waits for the step count to move on.
    const std::uint64_t thrownAt = m_fixedSteps;
    const double giveUpAt = GetScene().Time() + SettleLimitSeconds;
    auto rests
        = [this, giveUpAt](int die) { return die_throw::IsResting(*DiceRB[die]) || GetScene().Time() >= giveUpAt; };
    co_await platform::WaitUntil([this, thrownAt, rests] { return m_fixedSteps > thrownAt && rests(0); });
    co_await platform::WaitUntil([rests] { return rests(1); });
    co_await platform::WaitUntil([rests] { return rests(2); });
    if (GetScene().Time() >= giveUpAt) {
        // A throw that never settles would hold the blocker up for good: it ends where it is, and pays.
        for (platform::RigidBody* die : DiceRB) {
            die->SetVelocity(glm::vec3(0.0f));
            die->SetAngularVelocity(glm::vec3(0.0f));
        }
        std::cerr << "rollhouse: the dice were still moving " << SettleLimitSeconds
                  << " s after the throw; stopped them where they were and paid the prize\n";
    }
    GetEngine().GetAudio().Play(sounds::DiceSettle, 0.7f);
    feedback->SetUiBlocker(false);
    GetPrize();
}

// The jackpot: the dice fly at the chest, which opens; the coins land two seconds after the dice rest.
platform::Sequence DiceController::Prize10000IE()
{
    feedback->SetUiBlocker(true);
    const glm::vec3 centre = GetNode().Position();
    for (int i = 0; i < DiceCount; ++i) {
        // Not normalised: a die further away is pulled harder.
        DiceRB[i]->AddForce(JackPotDiceForceFront * (centre - DiceObjects[i]->Position()));
        DiceRB[i]->AddForce(DiceObjects[i]->Right() * JackPotDiceForceUp);
    }
    // Switching the chest off and on again replays its appearance.
    JackPotSunduk->SetActive(false);
    JackPotSunduk->SetActive(true);
    player_settings::Haptics(GetEngine()).Success();
    GetEngine().GetAudio().Play(sounds::Jackpot, 0.85f);
    GetEngine().GetAudio().Duck(0.3f, 4.0f);
    co_await platform::WaitSeconds(0.5);

    JackPotParticle->Play();
    co_await platform::WaitSeconds(1.5);

    PayCoinsQuietly(prizes::Table[prizes::Prize10000].amount);
    SaveSystem::ClearPendingPrize();
    JackPotParticle->Stop();
    feedback->SetUiBlocker(false);
    // The dice went into the chest; the next roll brings them back.
    for (int i = 0; i < DiceCount; ++i)
        DiceObjects[i]->Object().SetActive(false);
}

// The shield menu shows for 1.5 s, counting down, then closes by itself; a hold rolls on after it. A shield beyond the most a player may hold shows in
// the count while the menu is up, then the count falls back.
platform::Sequence DiceController::PrizeSheeldIE()
{
    Profile::SetSheeld(rules::Stepped(Profile::sheeld(), prizes::Table[prizes::PrizeDefault].amount));
    feedback->SetSheeldPizeMenu(true);
    GetEngine().GetAudio().Play(sounds::ShieldClang);
    player_settings::Haptics(GetEngine()).Medium();
    // Whatever closes the menu early ends the prize with it; closing it again then would cut a hold begun since.
    const double closesAt = GetScene().Time() + SheeldMenuSeconds;
    co_await platform::WaitUntil([this, closesAt] {
        return GetScene().Time() >= closesAt || !feedback->IsSheeldPizeMenuOpen();
    });
    if (feedback->IsSheeldPizeMenuOpen())
        feedback->SetSheeldPizeMenu(false);
    if (Profile::sheeld() <= rules::MaxSheeld)
        feedback->AddSheeld();
    else
        Profile::SetSheeld(rules::MaxSheeld);
}
