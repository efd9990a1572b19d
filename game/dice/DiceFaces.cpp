/*
 * Ties each face kind to its name, its direction on an unturned die and its throw lists in the
 * dice data. The controller indexes the torque and Euler lists with one variant number, so both
 * lookups must map a kind to lists of the same pair.
 */
#include "game/dice/DiceFaces.h"

#include <glm/gtc/quaternion.hpp>

#include "game/dice/DiceData.h"
#include "platform/core/Node.h"

std::string_view FaceKindName(FaceKind kind)
{
    switch (kind) {
    case FaceKind::Gold:
        return "Gold";
    case FaceKind::Bronya:
        return "Bronya";
    case FaceKind::Izumrud:
        return "Izumrud";
    case FaceKind::Almaz:
        return "Almaz";
    case FaceKind::Attaka:
        return "Attaka";
    case FaceKind::Sunduk:
        return "Sunduk";
    }
    return "?";
}

// Opposite faces share an axis with opposite signs; a value outside the enumerators gives the zero
// vector.
glm::vec3 FaceNormal(FaceKind kind)
{
    switch (kind) {
    case FaceKind::Gold:
        return {1, 0, 0};
    case FaceKind::Bronya:
        return {-1, 0, 0};
    case FaceKind::Izumrud:
        return {0, 1, 0};
    case FaceKind::Almaz:
        return {0, -1, 0};
    case FaceKind::Attaka:
        return {0, 0, 1};
    case FaceKind::Sunduk:
        return {0, 0, -1};
    }
    return {0, 0, 0};
}

FaceKind TopFace(const platform::Node& node)
{
    const glm::quat rotation = node.Rotation();
    FaceKind best = FaceKind::Gold;
    // Lower than any unit normal's y, which is at least -1, so the first kind tested replaces it.
    float bestUp = -2.0f;
    for (FaceKind kind : AllFaceKinds) {
        // A quarter turn about z takes Gold's (1, 0, 0) to (0, 1, 0): its y is 1, and Gold wins.
        const float up = (rotation * FaceNormal(kind)).y;
        // Strict, so on a tie the kind earlier in `AllFaceKinds` stays.
        if (up > bestUp) {
            bestUp = up;
            best = kind;
        }
    }
    return best;
}

// The reference points into `data` and is valid only while that object lives.
const std::vector<glm::vec3>& TorquesOf(const DiceData& data, FaceKind kind)
{
    switch (kind) {
    case FaceKind::Gold:
        return data.vectorsGold();
    case FaceKind::Bronya:
        return data.vectorsBronya();
    case FaceKind::Izumrud:
        return data.vectorsIzumrud();
    case FaceKind::Almaz:
        return data.vectorsAlmaz();
    case FaceKind::Attaka:
        return data.vectorsAttaka();
    case FaceKind::Sunduk:
        return data.vectorsSunduk();
    }
    return data.vectorsGold();
}

const std::vector<glm::vec3>& EulersOf(const DiceData& data, FaceKind kind)
{
    switch (kind) {
    case FaceKind::Gold:
        return data.vectorsGoldEuler();
    case FaceKind::Bronya:
        return data.vectorsBronyaEuler();
    case FaceKind::Izumrud:
        return data.vectorsIzumrudEuler();
    case FaceKind::Almaz:
        return data.vectorsAlmazEuler();
    case FaceKind::Attaka:
        return data.vectorsAttakaEuler();
    case FaceKind::Sunduk:
        return data.vectorsSundukEuler();
    }
    return data.vectorsGoldEuler();
}
