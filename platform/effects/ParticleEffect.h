#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/render/Picture.h"

namespace platform {

/// Whether live particles stay where they were emitted in the world or travel with the effect's node.
enum class SimulationSpace { World, Local };

/// The axis of the node around which particles leave: its up (+y) or its forward (+z).
enum class EmitAxis { Up, Forward };

/// A range a value is drawn from uniformly; Min equal to Max gives that value.
struct FloatRange {
    float Min = 0.0f;
    float Max = 0.0f;
};

/// How an effect emits and how its particles live; set by the scene builder before the effect plays.
struct ParticleSettings {
    int BurstCount = 10;               ///< particles emitted at once at the start of each cycle
    float RatePerSecond = 0.0f;        ///< particles streamed a second while the cycle runs
    float Duration = 1.0f;             ///< seconds of one emission cycle
    bool Loop = false;                 ///< start a new cycle (and its burst) when one ends, until Stop
    FloatRange Lifetime{0.8f, 1.2f};   ///< seconds a particle lives
    FloatRange StartSpeed{1.0f, 2.0f}; ///< world units a second at emission
    float ConeAngle = 30.0f;           ///< degrees between the axis and the farthest direction; 180 is every way
    EmitAxis Axis = EmitAxis::Up;
    float Gravity = 0.0f;        ///< world units a second squared, pulling toward world -y
    float StartSize = 0.2f;      ///< world units across at emission
    float EndSize = 0.0f;        ///< world units across at the end of the life
    glm::vec4 StartColour{1.0f}; ///< straight alpha
    glm::vec4 EndColour{1.0f, 1.0f, 1.0f, 0.0f};
    float ShapeRadius = 0.0f; ///< particles start within a ball of this radius around the node
    SimulationSpace Space = SimulationSpace::World;
    bool PlayOnEnable = false;        ///< play each time the component becomes active and enabled
    bool DestroyWhenFinished = false; ///< destroy the effect's object once a play has fully died out
    int MaxParticles = 1000;          ///< emission stops while this many live
    std::uint32_t Seed = 1;           ///< seeds the effect's own generator the first time it emits
    Picture Image;                    ///< what each particle shows; unset draws a soft round dot
};

/// One live particle, as the renderer reads it.
struct Particle {
    glm::vec3 Position{0.0f}; ///< world units, refreshed each update, also in local space
    glm::vec3 Local{0.0f};    ///< position in the simulation space (the world or the node's)
    glm::vec3 Velocity{0.0f}; ///< units a second in the simulation space
    float Size = 0.0f;        ///< world units across, drawn facing the camera
    glm::vec4 Colour{1.0f};   ///< straight alpha, multiplied into the picture or dot
    float Age = 0.0f;         ///< seconds since emission
    float Lifetime = 1.0f;    ///< seconds it lives in all
};

/// A burst or a stream of particles that fly from the node, fall, shrink and fade. Randomness comes
/// from the effect's own generator so that effects never shift the game's draws.
class ParticleEffect : public Component {
public:
    ParticleEffect() = default;
    explicit ParticleEffect(ParticleSettings settings) : Settings(std::move(settings)) {}

    ParticleSettings Settings;

    /// Starts a new emission cycle from the beginning, bursting at once at the node's current place.
    void Play();
    /// Stops emitting; particles already flying live out their lives.
    void Stop();
    /// Removes every live particle at once; emission, if playing, goes on.
    void Clear();
    /// Emits `count` particles at once at the node's current place, whether playing or not.
    void Emit(int count);
    /// True while the effect emits.
    bool IsPlaying() const { return m_playing; }
    /// True while the effect emits or any particle still lives.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    /// The live particles, oldest first; valid until the next update or call on the effect.
    const std::vector<Particle>& Particles() const
    {
        if (m_looks.due)
            WorkOutLooks();
        return m_particles;
    }
    /// What each particle shows; unset means a soft round dot.
    const Picture& Image() const { return Settings.Image; }

    /// Advances emission and every particle by `seconds`; Update calls it with the frame's duration.
    void Advance(double seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartCycle();
    void EmitOne();
    float Uniform(float a, float b);
    glm::vec3 ToWorld(glm::vec3 local) const;

    // Each particle's size, colour and world position from its age and place, as the last update left
    // them: worked out when the particles are read, since a frame that is not drawn (a headless run)
    // reads none of them, and before anything else changes them, so they come out as that update's.
    void WorkOutLooks() const;
    struct Looks {
        bool due = false;   // the sizes, colours and world positions lag behind the last update
        bool local = false; // the positions follow the node's pose below
        glm::vec3 origin{0.0f};
        glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    };

    mutable std::vector<Particle> m_particles;
    mutable Looks m_looks;
    std::mt19937 m_random;
    bool m_seeded = false;
    bool m_playing = false;
    bool m_played = false;     // a play happened, so finishing may destroy the object
    double m_cycleTime = 0.0;  // seconds into the current emission cycle
    double m_streamOwed = 0.0; // fractional particles the stream has yet to emit
};

} // namespace platform
