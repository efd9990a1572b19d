#include "platform/effects/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Assert.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
constexpr float Pi = 3.14159265358979f;
} // namespace

void ParticleEffect::Play()
{
    RH_ASSERT(
        !Settings.Loop || Settings.Duration > 0.0f, "ParticleEffect::Play: a looping effect needs a positive Duration");
    m_playing = true;
    m_played = true;
    StartCycle();
}

void ParticleEffect::Stop()
{
    m_playing = false;
}

void ParticleEffect::Clear()
{
    m_particles.clear();
    m_looks.due = false;
}

void ParticleEffect::Emit(int count)
{
    if (m_looks.due)
        WorkOutLooks();
    if (!m_seeded) {
        m_random.seed(Settings.Seed);
        m_seeded = true;
    }
    const int room = std::max(0, Settings.MaxParticles - static_cast<int>(m_particles.size()));
    for (int i = 0; i < std::min(count, room); ++i)
        EmitOne();
}

void ParticleEffect::OnEnable()
{
    if (Settings.PlayOnEnable)
        Play();
}

void ParticleEffect::OnDisable()
{
    // Hidden particles would hang frozen in the air and pop up again when the object comes back.
    Stop();
    Clear();
}

void ParticleEffect::Update()
{
    Advance(GetScene().DeltaTime());
}

void ParticleEffect::Advance(double seconds)
{
    const ParticleSettings& s = Settings;
    // Every particle that lives on gets its looks anew at the end.
    m_looks.due = false;
    // Most effects of a scene wait for their next play with nothing in the air.
    if (!m_playing && m_particles.empty()) {
        if (s.DestroyWhenFinished && m_played)
            GetScene().Destroy(Object());
        return;
    }
    const float step = static_cast<float>(seconds);

    // Live particles move first, so those emitted below start this frame where they were born.
    glm::vec3 gravity(0.0f, -s.Gravity, 0.0f);
    if (s.Space == SimulationSpace::Local)
        gravity = glm::inverse(GetNode().Rotation()) * gravity;
    for (Particle& particle : m_particles) {
        particle.Age += step;
        particle.Velocity += gravity * step;
        particle.Local += particle.Velocity * step;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    if (m_playing) {
        const double before = m_cycleTime;
        m_cycleTime += seconds;
        const double streamed = s.Loop ? seconds : std::max(0.0, std::min(m_cycleTime, double(s.Duration)) - before);
        m_streamOwed += streamed * s.RatePerSecond;
        const int due = static_cast<int>(m_streamOwed);
        m_streamOwed -= due;
        Emit(due);
        if (m_cycleTime >= s.Duration) {
            if (s.Loop) {
                m_cycleTime = std::fmod(m_cycleTime, double(s.Duration));
                Emit(s.BurstCount);
            } else {
                m_playing = false;
            }
        }
    }

    // The node's pose once for all particles: each reading walks up the hierarchy.
    m_looks.local = s.Space != SimulationSpace::World && !m_particles.empty();
    m_looks.origin = m_looks.local ? GetNode().Position() : glm::vec3(0.0f);
    m_looks.turn = m_looks.local ? GetNode().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    m_looks.due = !m_particles.empty();

    if (s.DestroyWhenFinished && m_played && !IsAlive())
        GetScene().Destroy(Object());
}

void ParticleEffect::WorkOutLooks() const
{
    const ParticleSettings& s = Settings;
    for (Particle& particle : m_particles) {
        const float t = std::clamp(particle.Age / particle.Lifetime, 0.0f, 1.0f);
        particle.Size = s.StartSize + (s.EndSize - s.StartSize) * t;
        particle.Colour = s.StartColour + (s.EndColour - s.StartColour) * t;
        particle.Position = m_looks.local ? m_looks.origin + m_looks.turn * particle.Local : particle.Local;
    }
    m_looks.due = false;
}

void ParticleEffect::StartCycle()
{
    m_cycleTime = 0.0;
    m_streamOwed = 0.0;
    Emit(Settings.BurstCount);
}

void ParticleEffect::EmitOne()
{
    const ParticleSettings& s = Settings;

    // A direction spread evenly over the cap of the cone, first about +y, then turned onto the axis.
    const float cosLimit = std::cos(std::clamp(s.ConeAngle, 0.0f, 180.0f) * Pi / 180.0f);
    const float cosTheta = Uniform(cosLimit, 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = Uniform(0.0f, 2.0f * Pi);
    glm::vec3 direction(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    if (s.Axis == EmitAxis::Forward)
        direction = glm::vec3(direction.x, -direction.z, direction.y);

    // A start point evenly inside the ball of the shape radius.
    glm::vec3 offset(0.0f);
    if (s.ShapeRadius > 0.0f) {
        const float z = Uniform(-1.0f, 1.0f);
        const float around = Uniform(0.0f, 2.0f * Pi);
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        offset = glm::vec3(ring * std::cos(around), z, ring * std::sin(around))
            * (s.ShapeRadius * std::cbrt(Uniform(0.0f, 1.0f)));
    }

    Particle particle;
    particle.Lifetime = std::max(1e-4f, Uniform(s.Lifetime.Min, s.Lifetime.Max));
    const float speed = Uniform(s.StartSpeed.Min, s.StartSpeed.Max);
    if (s.Space == SimulationSpace::World) {
        const glm::quat rotation = GetNode().Rotation();
        particle.Local = GetNode().Position() + rotation * offset;
        particle.Velocity = rotation * direction * speed;
    } else {
        particle.Local = offset;
        particle.Velocity = direction * speed;
    }
    particle.Position = ToWorld(particle.Local);
    particle.Size = s.StartSize;
    particle.Colour = s.StartColour;
    m_particles.push_back(particle);
}

float ParticleEffect::Uniform(float a, float b)
{
    // Our own mapping from the raw draws, so a seed gives the same particles with every standard library.
    const double unit = static_cast<double>(m_random()) / 4294967296.0;
    return a + static_cast<float>((b - a) * unit);
}

glm::vec3 ParticleEffect::ToWorld(glm::vec3 local) const
{
    if (Settings.Space == SimulationSpace::World)
        return local;
    return GetNode().Position() + GetNode().Rotation() * local;
}

} // namespace platform
