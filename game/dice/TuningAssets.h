#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/dice/DiceData.h"
#include "game/dice/EconomyData.h"

/// Reads and checks the two tuning assets. A file that breaks a rule the game relies on is refused
/// with one message naming the file, the field and the fault.
class TuningAssets {
public:
    /// One throw variant: an impulse torque and the start rotation it is tuned for.
    struct Variant {
        glm::vec3 torque{0.0f};
        glm::vec3 euler{0.0f};
    };

    /// Reads `EconomyData.json`; empty with `error` set when the file is missing, unreadable or breaks a rule.
    [[nodiscard]] static std::optional<EconomyData> LoadEconomyData(
        const std::filesystem::path& file, std::string& error);
    /// Reads `DiceData.json`; empty with `error` set when the file is missing, unreadable or breaks a rule.
    [[nodiscard]] static std::optional<DiceData> LoadDiceData(const std::filesystem::path& file, std::string& error);

    /// An economy asset with the given values, unchecked; for tests and tools.
    static EconomyData MakeEconomyData(std::int32_t maxSpin, std::int32_t rollTime, std::vector<std::int32_t> thRewards,
        std::vector<std::int32_t> attackRewards, std::vector<std::int32_t> diceRewards);
    /// A dice asset with `testForce` and, for each face kind in FaceKind order, its variants; for the tuner.
    static DiceData MakeDiceData(
        glm::vec3 testForce, const std::array<std::vector<Variant>, FaceKinds.size()>& variants);
    /// The dice asset as the text of `DiceData.json`, fields in their declared order.
    static std::string DiceDataText(const DiceData& data);
};
