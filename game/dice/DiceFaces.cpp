/*
 * Turns a face kind into its name, normal and throw variants by table lookup, and works the other
 * way in TopFace, which finds the kind a die shows from its rotation.
 */
#include "game/dice/DiceFaces.h"

#include <glm/gtc/quaternion.hpp>

#include "game/dice/DiceData.h"
#include "platform/core/Node.h"

std::string_view FaceKindName(FaceKind kind)
{
    return FaceKinds[FaceIndex(kind)].name;
}

glm::vec3 FaceNormal(FaceKind kind)
{
    const std::array<float, 3>& normal = FaceKinds[FaceIndex(kind)].normal;
    return {normal[0], normal[1], normal[2]};
}

FaceKind TopFace(const platform::Node& node)
{
    const glm::quat rotation = node.Rotation();
    FaceKind best = FaceKind::Gold;
    // Below any height a turned unit normal can have, -1 to 1, so the first kind always replaces
    // it.
    float bestUp = -2.0f;
    for (FaceKind kind : AllFaceKinds) {
        // The height of the face's normal once turned into world axes: an unrotated die gives 1
        // for Izumrud, -1 for Almaz and 0 for the rest.
        const float up = (rotation * FaceNormal(kind)).y;
        // Strictly greater, so on a tie the kind earlier in FaceKind order stays.
        if (up > bestUp) {
            bestUp = up;
            best = kind;
        }
    }
    return best;
}

const std::vector<glm::vec3>& TorquesOf(const DiceData& data, FaceKind kind)
{
    return data.throwsOf(kind).torques;
}

const std::vector<glm::vec3>& EulersOf(const DiceData& data, FaceKind kind)
{
    return data.throwsOf(kind).eulers;
}
