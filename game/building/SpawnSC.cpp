#include "game/building/SpawnSC.h"

#include <glm/geometric.hpp>

#include "game/data/Sounds.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/MoveTowards.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/ParticleEffect.h"

namespace {

// A squared distance under this (a distance under 0.00001 units) counts as landed.
constexpr float Landed = 9.9999994e-11f;

} // namespace

void SpawnSC::StartVoid(platform::Node& newObject)
{
    BuildingObject = &newObject;
    Position = newObject.Position();
    newObject.SetPosition(Position + glm::vec3(0.0f, static_cast<float>(Yvisota), 0.0f));
    Start = true;
}

void SpawnSC::FixedUpdate()
{
    if (!Start)
        return;
    BuildingObject->SetPosition(platform::MoveTowards(BuildingObject->Position(), Position, Speed));
    const glm::vec3 left = BuildingObject->Position() - Position;
    if (glm::dot(left, left) >= Landed)
        return;
    // The puff outlives this helper: it leaves for the scene's root, keeping its place in the world.
    PS->GetNode().SetParent(nullptr, platform::KeepWorldPose::Yes);
    PS->GetNode().SetPosition(BuildingObject->Position() - glm::vec3(0.0f, 1.0f, 0.0f));
    PS->Play();
    GetEngine().GetAudio().Play(sounds::Thud, 0.55f);
    GetScene().Destroy(Object());
}
