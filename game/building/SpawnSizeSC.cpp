/*
 * Grows a newly placed object from a quarter of its x scale to full size, one fixed step at a
 * time, then removes the helper that did it. Until StartVoid has run, FixedUpdate does nothing.
 */
#include "game/building/SpawnSizeSC.h"

#include "game/data/Sounds.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/ParticleEffect.h"

void SpawnSizeSC::StartVoid(platform::Node& newObject)
{
    BuildingObject = &newObject;
    SizeNeed = newObject.LocalScale();
    Size = SizeNeed.x * 0.25f;
    newObject.SetLocalScale(glm::vec3(Size));
    // An x scale of 2 starts at 0.5 and gains 0.1 a step.
    Speed = (SizeNeed.x - Size) / 15.0f;
    Start = true;
    // The sparkles stay where the object stands while this helper goes once the object is grown.
    PS->GetNode().SetPosition(newObject.Position());
    PS->GetNode().SetParent(nullptr, platform::KeepWorldPose::Yes);
    PS->Play();
    GetEngine().GetAudio().Play(sounds::Pop, 0.6f);
}

void SpawnSizeSC::FixedUpdate()
{
    if (!Start)
        return;
    Size += Speed;
    BuildingObject->SetLocalScale(glm::vec3(Size));
    if (Size > SizeNeed.x) {
        Size = SizeNeed.x;
        // The last step can overshoot, so the scale is set to the exact target.
        BuildingObject->SetLocalScale(glm::vec3(SizeNeed.x));
        Start = false;
        GetScene().Destroy(Object());
    }
}
