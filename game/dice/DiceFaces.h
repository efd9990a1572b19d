#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

class DiceData;

namespace platform {
class Node;
}

/// The six face kinds of a die, in the order of the dice asset's arrays.
enum class FaceKind { Gold, Bronya, Izumrud, Almaz, Attaka, Sunduk };

inline constexpr std::array<FaceKind, 6> AllFaceKinds{
    FaceKind::Gold, FaceKind::Bronya, FaceKind::Izumrud, FaceKind::Almaz, FaceKind::Attaka, FaceKind::Sunduk};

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
