#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "game/dice/DiceFaces.h"
#include "game/dice/Prizes.h"
#include "game/quests/QuestPanel.h"
#include "platform/core/Component.h"
#include "platform/random/Random.h"

namespace platform {
class Node;
class ParticleEffect;
class RigidBody;
class SceneObject;
class Trail;
} // namespace platform

class DiceData;
class DiceOarticleController;
class DiceOfflineController;
class EconomyData;
class Feedback;

/// The three dice. Each roll's prize is chosen before the dice move; the throw is staged from tuned
/// throw variants so that the dice land showing it, and the prize is paid once all three rest. Sits on
/// an object that stays active, so its sequences outlive a switch of view.
class DiceController : public platform::Component {
public:
    static constexpr int DiceCount = 3;
    /// Longest settle wait, in seconds: a tuned throw rests in about 1.2 s.
    static constexpr double SettleLimitSeconds = 6.0;

    /// Makes the controller with the variants in order; its generator is seeded from the engine's random source
    /// at the first shuffle, so a run that seeds the engine replays the same stagings.
    DiceController();

    bool RandomBool = false;     ///< designer toggle: the next frame randomises the dice asset's scratch vectors
    std::int32_t PrizeIndex = 0; ///< the prize code of the current roll, 0 to 15
    Feedback* feedback = nullptr; ///< what the player is shown of the rolls and their prizes
    std::array<platform::Node*, DiceCount> DiceObjects{};
    std::array<platform::Node*, DiceCount> DiceStartPos{};
    std::array<platform::RigidBody*, DiceCount> DiceRB{};
    std::array<platform::Trail*, DiceCount> Trails{};
    /// The throw variant of each die, a permutation of 0, 1, 2 kept from roll to roll.
    std::array<std::int32_t, DiceCount> vectorVariants{0, 1, 2};
    /// 1 on the dice that show the prize face in the last mixed staging, 0 on the fillers; empty before one.
    std::vector<std::int32_t> colorVariants;
    std::array<platform::ParticleEffect*, DiceCount> RedParticles{};   ///< on a die that shows gold
    std::array<platform::ParticleEffect*, DiceCount> GreenParticles{}; ///< on a die that shows `Izumrud`
    /// The effects the award plays; the staging fills them, empty slots play nothing.
    std::array<platform::ParticleEffect*, DiceCount> ActiveParticles{};
    DiceData* diceData = nullptr; ///< not const: the designer toggle writes its scratch vectors
    const EconomyData* economyData = nullptr;
    DiceOfflineController* diceOfflineController = nullptr;
    /// The dice's own components: a roll clears their poof flag, the staging sets their face picture.
    std::array<DiceOarticleController*, DiceCount> diceOarticleController{};
    QuestPanel* CompasQuestPanel = nullptr;
    QuestPanel* BookQuestPanel = nullptr;
    float JackPotDiceForceFront = 0.0f; ///< pull of each die towards this node in the jackpot, per unit of distance
    float JackPotDiceForceUp = 0.0f;    ///< push of each die along its own x axis in the jackpot
    platform::SceneObject* JackPotSunduk = nullptr;
    platform::ParticleEffect* JackPotParticle = nullptr;
    /// Seconds the shield's card stands before it closes by itself.
    static constexpr double SheeldMenuSeconds = 1.5;

    /// Throws the dice for one spin: resets them, spends the spin, chooses and stages the prize and
    /// waits for the dice to rest to pay it. Called only when the player holds a spin.
    void Roll();
    /// Pays the prize of a roll that a quit or a crash cut short before its payout, as the store recorded it;
    /// nothing when every roll was paid. Called once the main scene has started.
    void PayPendingPrize();
    /// Adds `Count` spins outside the regeneration and shows the new count; the countdown is left alone.
    void AddRolls(std::int32_t Count);
    /// Shows the spins held against the most that regenerate.
    void DisplayRolls();
    /// Shows `Timer` seconds as the time until the next spin.
    void DisplayTimer(std::int32_t Timer);

    /// Reseeds the generator behind the shuffles, so a test or a replay gets the same stagings.
    void SeedRandom(std::uint32_t seed)
    {
        _random = platform::SeededRandom(seed);
        m_seeded = true;
    }

protected:
    void FixedUpdate() override;
    void Update() override;

private:
    using Face = FaceKind;

    void ChoosePrize();
    void GetPrize();

    void Stage(const prizes::Prize& prize);
    void PrizeNothing();
    void ThreeOfAKind(const prizes::Staging& staging);
    void Mixed(const prizes::Staging& staging);
    void ThrowFiller(int die, int filler);
    void ThrowDecorated(int die, const prizes::Staging& staging);
    void ThrowFace(int die, Face face);
    void ClearActiveParticles();
    void PayCoins(std::int32_t amount);
    void PayCoinsQuietly(std::int32_t amount);
    void PlayCoinShower(std::int32_t amount);
    void PayQuestItems(QuestPanel::Type quest, std::int32_t count);

    void SetDiceTouque(platform::RigidBody* diceRB, glm::vec3 torqueVector, glm::vec3 startEuler);
    void Shuffle(std::span<std::int32_t> numbers);

    platform::Sequence RollIE();
    platform::Sequence Prize10000IE();
    platform::Sequence PrizeSheeldIE();

    platform::SeededRandom _random{0}; // drives the shuffles of the staging
    bool m_seeded = false;             // whether _random has its seed yet

    std::uint64_t m_fixedSteps = 0; // fixed steps run so far; the settle wait waits for the throw's first
};
