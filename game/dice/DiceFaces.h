#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

class DiceData;

namespace platform {
class Node;
}

/// The six face kinds of a die, in the order of the dice asset's arrays.
enum class FaceKind { Gold, Bronya, Izumrud, Almaz, Attaka, Sunduk };

/// What each face kind is, in one row a kind: its name as the dice asset spells it in its field names ("Gold",
/// "Bronya", ...) and the outward normal of its face in the die's own axes.
struct FaceKindRow {
    FaceKind kind;
    std::string_view name;
    std::array<float, 3> normal;
};

/// The face kinds' table, indexed by the kind (FaceIndex): the one place that lists them.
inline constexpr std::array<FaceKindRow, 6> FaceKinds{{
    {FaceKind::Gold, "Gold", {1, 0, 0}},
    {FaceKind::Bronya, "Bronya", {-1, 0, 0}},
    {FaceKind::Izumrud, "Izumrud", {0, 1, 0}},
    {FaceKind::Almaz, "Almaz", {0, -1, 0}},
    {FaceKind::Attaka, "Attaka", {0, 0, 1}},
    {FaceKind::Sunduk, "Sunduk", {0, 0, -1}},
}};

/// The kind's row in FaceKinds and in every array kept by face kind.
constexpr std::size_t FaceIndex(FaceKind kind)
{
    return static_cast<std::size_t>(kind);
}

/// Every face kind, in FaceKind order.
inline constexpr std::array<FaceKind, FaceKinds.size()> AllFaceKinds = [] {
    std::array<FaceKind, FaceKinds.size()> kinds{};
    for (std::size_t i = 0; i < FaceKinds.size(); ++i)
        kinds[i] = FaceKinds[i].kind;
    return kinds;
}();

static_assert(
    [] {
        for (std::size_t i = 0; i < FaceKinds.size(); ++i)
            if (FaceIndex(FaceKinds[i].kind) != i)
                return false;
        return true;
    }(),
    "FaceKinds lists the kinds in FaceKind order");

/// The kind's name as the dice asset spells it in its field names ("Gold", "Bronya", ...).
std::string_view FaceKindName(FaceKind kind);

/// The outward normal of the kind's face in the die's own axes: +x gold, -x `Bronya`, +y `Izumrud`,
/// -y `Almaz`, +z `Attaka`, -z `Sunduk`.
glm::vec3 FaceNormal(FaceKind kind);

/// The kind whose face points most nearly straight up for a die with `node`'s world rotation.
FaceKind TopFace(const platform::Node& node);

/// The torques (N m s) of the kind's throw variants.
const std::vector<glm::vec3>& TorquesOf(const DiceData& data, FaceKind kind);
/// The start rotations (Euler degrees) of the kind's throw variants, paired with TorquesOf.
const std::vector<glm::vec3>& EulersOf(const DiceData& data, FaceKind kind);
