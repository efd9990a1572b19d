/*
 * Boots a scene holding one particle effect, runs it in frames of 1/60 s and checks the particles
 * it reports: how many there are, where they are and how they look. Each test starts from the
 * settings of Still, changes those it is about and hands them to BootEffect, which must run before
 * object or effect is used. Play, Emit, Stop and Clear act at once, while movement, ageing and
 * streaming wait for the next frames, so many checks turn on whether a frame ran in between.
 */
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/epsilon.hpp>

#include "platform/core/Euler.h"
#include "platform/effects/ParticleEffect.h"

#include "../core/CoreFixture.h"

namespace effects_test {
namespace {

using platform::EmitAxis;
using platform::Particle;
using platform::ParticleEffect;
using platform::ParticleSettings;
using platform::SceneObject;

constexpr double Frame = 1.0 / 60.0;

/// A scene with one object "Effect" at (1, 2, 3) carrying a ParticleEffect with the given settings.
class ParticleEffectTest : public core_test::CoreFixture {
protected:
    // Both are owned by the scene and filled in by the builder; a new BootEffect destroys what
    // they pointed at and sets them afresh.
    SceneObject* object = nullptr;
    ParticleEffect* effect = nullptr;

    void BootEffect(ParticleSettings settings)
    {
        // The settings are copied into the builder, since it stays in build after this call has
        // returned.
        build = [this, settings](platform::Scene& s) {
            object = &s.CreateObject("Effect");
            object->GetNode().SetPosition({1, 2, 3});
            effect = &object->AddComponent<ParticleEffect>(settings);
        };
        engine.reset(); // a test may boot several effects in turn
        Boot();
    }
};

// A burst of 12 that stays where it is born for one second. Lifetime and StartSpeed are ranges,
// and equal ends leave nothing to chance.
ParticleSettings Still()
{
    ParticleSettings settings;
    settings.BurstCount = 12;
    settings.Lifetime = {1.0f, 1.0f};
    settings.StartSpeed = {0.0f, 0.0f};
    return settings;
}

TEST_F(ParticleEffectTest, BurstEmitsTheCountAtThePlaceWhereItPlays)
{
    BootEffect(Still());
    EXPECT_FALSE(effect->IsAlive());
    // Moved after the boot but before Play, so the particles show that the place is read at the
    // burst and not when the component was made.
    object->GetNode().SetPosition({4, 1001.35f, -2});
    effect->Play();
    ASSERT_EQ(effect->Particles().size(), 12u);
    for (const Particle& particle : effect->Particles())
        EXPECT_EQ(particle.Position, glm::vec3(4, 1001.35f, -2));
    Frames(30);
    EXPECT_EQ(effect->Particles().size(), 12u) << "a burst only: nothing streams";
    EXPECT_TRUE(effect->IsPlaying()) << "until the cycle of Duration seconds is over";
    Frames(31);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(ParticleEffectTest, ParticlesFadeShrinkAndFall)
{
    ParticleSettings settings = Still();
    settings.Gravity = 10.0f;
    settings.StartSize = 1.0f;
    settings.EndSize = 0.0f;
    settings.StartColour = {1.0f, 0.5f, 0.0f, 1.0f};
    settings.EndColour = {1.0f, 0.5f, 0.0f, 0.0f};
    BootEffect(settings);
    effect->Play();
    // Half of the one-second life: alpha and size have each gone from 1 to 0.5, while green is 0.5
    // at both ends. The fall over 30 steps is 1.208 or 1.292 depending on whether a step moves the
    // particle before or after adding speed, and the tolerance of 0.05 around 1.25 takes either.
    Frames(30);
    ASSERT_EQ(effect->Particles().size(), 12u);
    const Particle& particle = effect->Particles().front();
    EXPECT_NEAR(particle.Colour.a, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(particle.Colour.g, 0.5f);
    EXPECT_NEAR(particle.Size, 0.5f, 1e-3);
    // Half a second of a 10 units/s^2 pull: about 1.25 units down, stepped a frame at a time.
    EXPECT_NEAR(particle.Position.y, 2.0f - 1.25f, 0.05f);
    EXPECT_NEAR(particle.Velocity.y, -5.0f, 1e-3);
    // 61 frames in all, just past the one-second life. The reference taken above must not be used
    // from here on, as its particle is gone.
    Frames(31);
    EXPECT_TRUE(effect->Particles().empty());
    EXPECT_FALSE(effect->IsAlive());
}

TEST_F(ParticleEffectTest, DirectionsStayInTheConeAroundTheTurnedAxis)
{
    struct Case {
        EmitAxis axis;
        glm::vec3 euler;    // the node's turn
        glm::vec3 expected; // the world direction of the cone's axis
    };
    // A turn of -90 degrees about z takes up to +x, and one of 90 degrees about y takes forward to
    // +x, so a cone that ignored the node's turn would fail.
    for (const Case c : {Case{EmitAxis::Up, {0, 0, 0}, {0, 1, 0}}, Case{EmitAxis::Up, {0, 0, -90}, {1, 0, 0}},
             Case{EmitAxis::Forward, {0, 0, 0}, {0, 0, 1}}, Case{EmitAxis::Forward, {0, 90, 0}, {1, 0, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        ParticleSettings settings = Still();
        // Enough directions that some should fall near the edge of the cone, which the lower bound
        // of 15 degrees below relies on.
        settings.BurstCount = 200;
        settings.StartSpeed = {2.0f, 3.0f};
        settings.ConeAngle = 20.0f;
        settings.Axis = c.axis;
        BootEffect(settings);
        object->GetNode().SetEulerAngles(c.euler);
        // No frame runs after this, so the velocities are read just as they were given at birth.
        effect->Play();
        float widest = 0.0f;
        for (const Particle& particle : effect->Particles()) {
            const float speed = glm::length(particle.Velocity);
            EXPECT_GE(speed, 2.0f - 1e-4f);
            EXPECT_LE(speed, 3.0f + 1e-4f);
            // Rounding can bring the dot product slightly above 1, where acos would return NaN;
            // the clamp prevents that.
            const float angle = std::acos(std::clamp(glm::dot(particle.Velocity / speed, c.expected), -1.0f, 1.0f));
            widest = std::max(widest, angle * 180.0f / 3.14159265f);
        }
        EXPECT_LE(widest, 20.01f);
        EXPECT_GT(widest, 15.0f) << "the spread uses the cone, not just its axis";
    }
}

TEST_F(ParticleEffectTest, AStreamEmitsItsRateOverTheDurationAndALoopBurstsEachCycle)
{
    ParticleSettings stream = Still();
    stream.BurstCount = 0;
    stream.RatePerSecond = 30.0f;
    stream.Duration = 1.0f;
    // Lives far longer than the run, so that the number of particles is the number ever emitted.
    stream.Lifetime = {10.0f, 10.0f};
    BootEffect(stream);
    effect->Play();
    // 1.5 s, half a second beyond the duration: 30 particles if the stream ends in time, 45 if it
    // ran on.
    Frames(90);
    EXPECT_NEAR(static_cast<double>(effect->Particles().size()), 30.0, 1.0);
    EXPECT_FALSE(effect->IsPlaying());

    ParticleSettings loop = Still();
    loop.BurstCount = 5;
    loop.Duration = 0.5f;
    loop.Loop = true;
    loop.Lifetime = {10.0f, 10.0f};
    BootEffect(loop);
    effect->Play();
    // Bursts fall at 0, 0.5 and 1.0 s, which makes 3 x 5 = 15; the next is not due until 1.5 s.
    Frames(70); // 1.17 s: the first burst and two more cycles
    EXPECT_EQ(effect->Particles().size(), 15u);
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(ParticleEffectTest, StopLetsLiveParticlesFinishAndClearRemovesThem)
{
    ParticleSettings settings = Still();
    settings.BurstCount = 0;
    settings.RatePerSecond = 60.0f;
    settings.Loop = true;
    settings.Lifetime = {0.5f, 0.5f};
    BootEffect(settings);
    effect->Play();
    // A third of a second gives about 20 particles, none of them yet at the end of its half-second
    // life.
    Frames(20);
    const size_t flying = effect->Particles().size();
    ASSERT_GT(flying, 15u);
    effect->Stop();
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(effect->IsAlive());
    Frames(1);
    EXPECT_LE(effect->Particles().size(), flying) << "nothing new after a stop";
    EXPECT_FALSE(effect->Particles().empty());
    // With the frame before, 31 frames or 0.517 s since the stop, so even the particle born last
    // has outlived its 0.5 s.
    Frames(30);
    EXPECT_FALSE(effect->IsAlive());

    effect->Play();
    effect->Emit(3);
    effect->Clear();
    EXPECT_TRUE(effect->Particles().empty());
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(ParticleEffectTest, ADetachedEffectDestroysItsObjectOnceFinished)
{
    ParticleSettings settings = Still();
    settings.Lifetime = {0.5f, 0.5f};
    settings.Duration = 0.2f;
    settings.DestroyWhenFinished = true;
    BootEffect(settings);
    SceneObject* unplayed = nullptr;
    unplayed = &scene().CreateObject("Unplayed");
    unplayed->AddComponent<ParticleEffect>(settings);
    effect->Play();
    // After 25 frames (0.417 s) the 0.2 s cycle is over but the burst still flies, so the object
    // must stay; after 35 (0.583 s) the particles are gone and the object with them. The effect
    // pointer is dead from then on.
    Frames(25);
    EXPECT_NE(scene().Find("Effect"), nullptr);
    Frames(10);
    EXPECT_EQ(scene().Find("Effect"), nullptr);
    EXPECT_NE(scene().Find("Unplayed"), nullptr) << "an effect waiting for its first play stays";
}

TEST_F(ParticleEffectTest, TheSameSeedFliesTheSameParticlesAndLeavesTheGameDrawsAlone)
{
    ParticleSettings settings = Still();
    settings.StartSpeed = {1.0f, 4.0f};
    settings.Lifetime = {0.5f, 2.0f};
    settings.ShapeRadius = 0.5f;
    settings.ConeAngle = 180.0f;
    settings.Seed = 42;
    std::vector<std::vector<Particle>> flights;
    for (std::uint32_t seed : {42u, 42u, 43u}) {
        settings.Seed = seed;
        BootEffect(settings);
        effect->Play();
        Frames(10);
        // A copy is kept, because the next BootEffect destroys this effect and its particles.
        flights.push_back(effect->Particles());
    }
    ASSERT_EQ(flights[0].size(), flights[1].size());
    for (size_t i = 0; i < flights[0].size(); ++i) {
        EXPECT_EQ(flights[0][i].Position, flights[1][i].Position);
        EXPECT_EQ(flights[0][i].Lifetime, flights[1][i].Lifetime);
    }
    EXPECT_NE(flights[0][0].Position, flights[2][0].Position);

    // The fixture's random source was also seeded with 7 and lives through all three boots, so its
    // first draw matches a fresh one only if no effect has drawn from it.
    platform::SeededRandom untouched{7};
    EXPECT_EQ(random.Range(0, 1000000), untouched.Range(0, 1000000));
}

TEST_F(ParticleEffectTest, LocalParticlesTravelWithTheNodeAndWorldParticlesStay)
{
    for (const auto space : {platform::SimulationSpace::World, platform::SimulationSpace::Local}) {
        ParticleSettings settings = Still();
        settings.Space = space;
        BootEffect(settings);
        effect->Play();
        Frames(1);
        // The particles have no speed of their own, so x can change from 1 to 6 only by following
        // the node.
        object->GetNode().SetPosition({6, 2, 3});
        Frames(1);
        const float x = space == platform::SimulationSpace::Local ? 6.0f : 1.0f;
        EXPECT_FLOAT_EQ(effect->Particles().front().Position.x, x);
    }
}

// What the renderer reads between two updates is what the last update left, whatever moved or burst since.
TEST_F(ParticleEffectTest, ParticlesReadBetweenUpdatesShowTheLastUpdate)
{
    ParticleSettings settings = Still();
    settings.Space = platform::SimulationSpace::Local;
    settings.BurstCount = 1;
    settings.StartSize = 1.0f;
    settings.EndSize = 0.0f;
    BootEffect(settings);
    effect->Play();
    Frames(30);
    object->GetNode().SetPosition({6, 2, 3});
    effect->Emit(1);
    ASSERT_EQ(effect->Particles().size(), 2u);
    // Taken after Emit, since adding a particle may move the others in memory; the older one stays
    // in front.
    const Particle& old = effect->Particles().front();
    EXPECT_FLOAT_EQ(old.Position.x, 1.0f) << "the node moved after the update";
    EXPECT_NEAR(old.Size, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(effect->Particles().back().Position.x, 6.0f) << "born where the node is now";
    EXPECT_FLOAT_EQ(effect->Particles().back().Size, 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(effect->Particles().front().Position.x, 6.0f);
}

TEST_F(ParticleEffectTest, PlayOnEnableBurstsEachTimeTheObjectIsShownAndHidingClears)
{
    ParticleSettings settings = Still();
    settings.PlayOnEnable = true;
    BootEffect(settings);
    Frames(1);
    EXPECT_EQ(effect->Particles().size(), 12u);
    object->SetActive(false);
    EXPECT_FALSE(effect->IsAlive()) << "hidden particles would hang frozen in the air";
    // No frame runs between hiding and showing, so the burst comes with the call itself; 12 and
    // not 24 shows that the old particles did not return.
    object->SetActive(true);
    EXPECT_EQ(effect->Particles().size(), 12u);
}

} // namespace
} // namespace effects_test
