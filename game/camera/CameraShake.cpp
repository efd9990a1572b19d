/*
 * Offsets the node randomly around a remembered rest position, less as time runs out.
 */
#include "game/camera/CameraShake.h"

#include "platform/core/Node.h"
#include "platform/core/Scene.h"

void CameraShake::Shake(double seconds, float amplitude)
{
    // A shake begun during another keeps the old rest, since the node is now displaced.
    if (m_left <= 0)
        m_rest = GetNode().LocalPosition();
    m_seconds = seconds;
    m_left = seconds;
    m_amplitude = amplitude;
}

void CameraShake::Update()
{
    if (m_left <= 0)
        return;
    m_left -= GetScene().DeltaTime();
    if (m_left <= 0) {
        GetNode().SetLocalPosition(m_rest);
        return;
    }
    // Halfway through, an amplitude of 0.4 gives 0.2.
    const float strength = m_amplitude * static_cast<float>(m_left / m_seconds);
    const glm::vec3 offset{m_random.Range(-1.0f, 1.0f), m_random.Range(-1.0f, 1.0f), m_random.Range(-0.3f, 0.3f)};
    GetNode().SetLocalPosition(m_rest + offset * strength);
}
