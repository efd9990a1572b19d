#include "game/dice/DiceController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "game/dice/DiceData.h"
#include "game/dice/DiceOarticleController.h"
#include "game/dice/DiceOfflineController.h"
#include "game/dice/DieThrow.h"
#include "game/dice/EconomyData.h"
#include "game/dice/PrizeChoice.h"
#include "game/quests/QuestPanel.h"
#include "game/state/PlayerSettings.h"
#include "game/state/Profile.h"
#include "game/ui/Sounds.h"
#include "game/ui/UIController.h"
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

namespace {

std::uint32_t ClockSeed()
{
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace

DiceController::DiceController() : _random(ClockSeed()) {}

void DiceController::Roll()
{
    uIController->SetUiBlocker(true);
    // The jackpot hides the dice; the next roll shows them again before it throws them.
    for (platform::Node* die : DiceObjects)
        die->Object().SetActive(true);
    for (int i = 0; i < DiceCount; ++i) {
        // The die's node is the node of its body.
        die_throw::PlaceAtStart(*DiceRB[i], *DiceStartPos[i]);
        Trails[i]->Clear();
        diceOarticleControllers[i]->PoofBool = false;
    }
    // A fresh physics world for every throw, built from the start poses: a reused one carries caches
    // and pair orders from the last throw, and the tuned variants land their faces only from a clean start.
    GetScene().Physics().Rebuild();
    diceOfflineController->MinusRoll();
    ChoosePrize();
    StartSequence("RollIE", RollIE());
}

void DiceController::AddRolls(std::int32_t Count)
{
    Profile::SetSpins(Profile::spins() + Count);
    uIController->TestSpinTxtToString();
}

void DiceController::DisplayRolls()
{
    uIController->DisplayRolls();
}

void DiceController::DisplayTimer(std::int32_t Timer)
{
    uIController->DisplayTimer(Timer);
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
    PrizeIndex = prize_choice::Choose(level, economyData->diceRewards(), store.HasKey("CompasDone"),
        store.HasKey("BooksDone"), GetEngine().GetRandom());
    Profile::SetDiceLvl(level + 1);
    // From the 41st roll on, every roll asks for the calendar hint.
    if (Profile::diceLevel() > 40)
        uIController->EnableHandCalendarButton();

    switch (PrizeIndex) {
    case 0:
        PrizeNothing();
        break;
    case 1:
        Prize100();
        break;
    case 2:
        Prize200();
        break;
    case 3:
        Prize500();
        break;
    case 4:
        Prize1000();
        break;
    case 5:
        Prize5000();
        break;
    case 6:
        Prize10000();
        break;
    case 7:
        PrizeKopanie();
        break;
    case 8:
        PrizeAttack();
        break;
    case 9:
        PrizeDefault();
        break;
    case 10:
        Prize1Сompas();
        break;
    case 11:
        Prize2Сompas();
        break;
    case 12:
        Prize3Сompas();
        break;
    case 13:
        Prize1Book();
        break;
    case 14:
        Prize2Book();
        break;
    case 15:
        Prize3Book();
        break;
    default:
        break; // a wrong table entry throws nothing: the reset dice just drop
    }
}

void DiceController::GetPrize()
{
    platform::Haptics& haptics = player_settings::Haptics(GetEngine());
    switch (PrizeIndex) {
    case 1:
        PayCoins(100);
        break;
    case 2:
        PayCoins(200);
        break;
    case 3:
        PayCoins(500);
        break;
    case 4:
        PayCoins(1000);
        break;
    case 5:
        PayCoins(5000);
        break;
    case 6:
        StartSequence("Prize10000IE", Prize10000IE());
        break;
    case 7:
        GetEngine().GetAudio().Play(sounds::HuntSting);
        uIController->ActiveTheasureHunterPrizeMenu();
        haptics.Medium();
        break;
    case 8:
        GetEngine().GetAudio().Play(sounds::AttackSting);
        uIController->ActiveAttackPrizeMenu();
        haptics.Medium();
        break;
    case 9:
        StartSequence("PrizeSheeldIE", PrizeSheeldIE());
        break;
    case 10:
        PayQuestItems(true, 1);
        break;
    case 11:
        PayQuestItems(true, 2);
        break;
    case 12:
        PayQuestItems(true, 5);
        break;
    case 13:
        PayQuestItems(false, 1);
        break;
    case 14:
        PayQuestItems(false, 2);
        break;
    case 15:
        PayQuestItems(false, 5);
        break;
    default:
        break;
    }
    for (platform::ParticleEffect* effect : ActiveParticles)
        if (effect)
            effect->Play();
}

void DiceController::PayCoins(std::int32_t amount)
{
    Profile::SetMoney(Profile::money() + amount);
    // The counter counts up from the old balance to the new one.
    uIController->MoneyToString(Profile::money() - amount);
    uIController->DiceMoneyShow(amount);
    PlayCoinShower(amount);
    player_settings::Haptics(GetEngine()).Medium();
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

void DiceController::PayQuestItems(bool compasses, std::int32_t count)
{
    if (compasses) {
        Profile::SetCompas(Profile::compas() + count);
        CompasQuestPanel->ShowTxt(count);
    } else {
        Profile::SetBooks(Profile::books() + count);
        BookQuestPanel->ShowTxt(count);
    }
    GetEngine().GetAudio().Play(sounds::QuestBlip);
    player_settings::Haptics(GetEngine()).Medium();
}

// The stagings. Each names the face every die lands on; the tuned variants do the rest.

void DiceController::PrizeNothing()
{
    ClearActiveParticles();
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

void DiceController::Prize100()
{
    ClearActiveParticles();
    Mixed(1, Face::Gold, [this](int i) { ActiveParticles[i] = RedParticles[i]; });
}

void DiceController::Prize200()
{
    ClearActiveParticles();
    Mixed(2, Face::Gold, [this](int i) { ActiveParticles[i] = RedParticles[i]; });
}

void DiceController::Prize500()
{
    ClearActiveParticles();
    Mixed(1, Face::Izumrud, [this](int i) { ActiveParticles[i] = GreenParticles[i]; });
}

void DiceController::Prize1000()
{
    ClearActiveParticles();
    // Two stagings of the same prize, at even odds: three gold, or two emeralds and a filler.
    if (GetEngine().GetRandom().Range(0, 2) == 1)
        ThreeOfAKind(Face::Gold, [this](int i) { ActiveParticles[i] = RedParticles[i]; });
    else
        Mixed(2, Face::Izumrud, [this](int i) { ActiveParticles[i] = GreenParticles[i]; });
}

void DiceController::Prize5000()
{
    ClearActiveParticles();
    ThreeOfAKind(Face::Izumrud, [this](int i) { ActiveParticles[i] = GreenParticles[i]; });
}

void DiceController::Prize10000()
{
    ClearActiveParticles();
    ThreeOfAKind(Face::Almaz, {});
}

void DiceController::PrizeKopanie()
{
    ClearActiveParticles();
    ThreeOfAKind(Face::Sunduk, {});
}

void DiceController::PrizeAttack()
{
    ClearActiveParticles();
    ThreeOfAKind(Face::Attaka, [this](int i) { diceOarticleController[i]->SetMech(); });
}

void DiceController::PrizeDefault()
{
    ClearActiveParticles();
    ThreeOfAKind(Face::Bronya, {});
}

void DiceController::Prize1Сompas()
{
    ClearActiveParticles();
    Mixed(1, Face::Attaka, [this](int i) { diceOarticleController[i]->SetCompas(); });
}

void DiceController::Prize2Сompas()
{
    ClearActiveParticles();
    Mixed(2, Face::Attaka, [this](int i) { diceOarticleController[i]->SetCompas(); });
}

void DiceController::Prize3Сompas()
{
    ClearActiveParticles();
    ThreeOfAKind(Face::Attaka, [this](int i) { diceOarticleController[i]->SetCompas(); });
}

void DiceController::Prize1Book()
{
    ClearActiveParticles();
    Mixed(1, Face::Attaka, [this](int i) { diceOarticleController[i]->SetBook(); });
}

void DiceController::Prize2Book()
{
    ClearActiveParticles();
    Mixed(2, Face::Attaka, [this](int i) { diceOarticleController[i]->SetBook(); });
}

void DiceController::Prize3Book()
{
    ClearActiveParticles();
    ThreeOfAKind(Face::Attaka, [this](int i) { diceOarticleController[i]->SetBook(); });
}

void DiceController::ThreeOfAKind(Face face, const AfterThrow& after)
{
    Shuffle(vectorVariants);
    for (int i = 0; i < DiceCount; ++i) {
        ThrowFace(i, face);
        if (after)
            after(i);
    }
}

void DiceController::Mixed(int prizeDice, Face face, const AfterThrow& after)
{
    // Which dice carry the prize changes from roll to roll, and so does which variant each die takes.
    colorVariants.assign(DiceCount, 0);
    for (int i = 0; i < prizeDice; ++i)
        colorVariants[static_cast<size_t>(i)] = 1;
    Shuffle(colorVariants);
    Shuffle(vectorVariants);
    for (int i = 0; i < DiceCount; ++i) {
        if (colorVariants[static_cast<size_t>(i)] == 1) {
            ThrowFace(i, face);
            after(i);
        } else {
            ThrowFiller(i, GetEngine().GetRandom().Range(0, 4));
        }
    }
}

// A filler never shows a prize: the switchable face goes back to the attack picture, which only pays
// as three of a kind.
void DiceController::ThrowFiller(int die, int filler)
{
    switch (filler) {
    case 0:
        ThrowFace(die, Face::Bronya);
        break;
    case 1:
        ThrowFace(die, Face::Almaz);
        break;
    case 2:
        ThrowFace(die, Face::Attaka);
        diceOarticleController[die]->SetMech();
        break;
    case 3:
        ThrowFace(die, Face::Sunduk);
        break;
    default:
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
    for (size_t i = numbers.size(); i-- > 1;) {
        const size_t j = static_cast<size_t>(_random.Range(0, static_cast<int>(i) + 1));
        std::swap(numbers[i], numbers[j]);
    }
}

// Settle wait: pay the prize once all three dice rest.
platform::Sequence DiceController::RollIE()
{
    // The dice stand still at this moment: the throw's torque and force act at the next fixed step, and
    // a frame of 1/60 s may hold no fixed step at all (they run 50 a second). Until one has run, die 0
    // would pass its rest test at once, so its test also waits for the step count to move on.
    const std::uint64_t thrownAt = m_fixedSteps;
    co_await platform::WaitUntil(
        [this, thrownAt] { return m_fixedSteps > thrownAt && die_throw::IsResting(*DiceRB[0]); });
    co_await platform::WaitUntil([this] { return die_throw::IsResting(*DiceRB[1]); });
    co_await platform::WaitUntil([this] { return die_throw::IsResting(*DiceRB[2]); });
    GetEngine().GetAudio().Play(sounds::DiceSettle, 0.7f);
    uIController->SetUiBlocker(false);
    GetPrize();
    StopSequence("RollIE");
}

// The jackpot: the dice fly at the chest, which opens; the coins land two seconds after the dice rest.
platform::Sequence DiceController::Prize10000IE()
{
    uIController->SetUiBlocker(true);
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
    GetEngine().GetAudio().Play(sounds::Jackpot);
    GetEngine().GetAudio().Duck(0.3f, 4.0f);
    co_await platform::WaitSeconds(0.5);

    JackPotParticle->Play();
    co_await platform::WaitSeconds(1.5);

    Profile::SetMoney(Profile::money() + 10000);
    uIController->MoneyToString(Profile::money() - 10000);
    uIController->DiceMoneyShow(10000);
    PlayCoinShower(10000);
    JackPotParticle->Stop();
    uIController->SetUiBlocker(false);
    // The dice went into the chest; the next roll brings them back.
    for (int i = 0; i < DiceCount; ++i)
        DiceObjects[i]->Object().SetActive(false);
    StopSequence("Prize10000IE");
}

// The shield menu shows for 1.5 s. A fourth shield shows in the count while the menu is up, then the
// count falls back to the three a player may hold.
platform::Sequence DiceController::PrizeSheeldIE()
{
    Profile::SetSheeld(Profile::sheeld() + 1);
    uIController->SetSheeldPizeMenu(true);
    GetEngine().GetAudio().Play(sounds::ShieldClang);
    player_settings::Haptics(GetEngine()).Medium();
    co_await platform::WaitSeconds(1.5);

    uIController->SetSheeldPizeMenu(false);
    if (Profile::sheeld() < 4)
        uIController->AddSheeld();
    else
        Profile::SetSheeld(3);
    StopSequence("PrizeSheeldIE");
}
