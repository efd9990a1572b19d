/*
 * Applies one equal turn per fixed step, not scaled by time.
 */
#include "game/camera/RotateScript.h"

#include "platform/core/Node.h"

void RotateScript::FixedUpdate()
{
    GetNode().Rotate(Speed, platform::Space::Self);
}
