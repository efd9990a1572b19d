/*
 * Takes the light's direction from its node on every call.
 */
#include "platform/render/DirectionalLight.h"

#include "platform/core/Node.h"

namespace platform {

glm::vec3 DirectionalLight::Direction() const
{
    return GetNode().Forward();
}

} // namespace platform
