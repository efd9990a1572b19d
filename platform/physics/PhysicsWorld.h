#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {

class RigidBody;
class SceneObject;

/// Two objects whose bodies began to touch in a physics step.
struct ContactBegin {
    SceneObject* first = nullptr;  ///< the object of the body made earlier
    SceneObject* second = nullptr; ///< the object of the body made later
    glm::vec3 point{0.0f};         ///< a world point of the touch, its deepest
    float impulse = 0.0f;          ///< the push between the bodies in the step they met, newton-seconds
};

/// The Bullet world of one scene: the scene owns it and makes it on first use (the first rigid body
/// that becomes active makes it too), and steps it once a fixed step, after the fixed updates.
///
/// Bodies are always in the world in their creation order, whatever order they become active in. A
/// throw lands bit for bit the same way only from a fresh world: call Rebuild at the start of each throw.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 Gravity{0.0f, -9.81f, 0.0f}; ///< world units a second squared, read at each step
    /// Seconds a body stays below its sleep thresholds before it falls asleep, read at each step.
    float DeactivationTime = 0.2f;

    /// Throws the Bullet world away and builds it anew from the rigid bodies in creation order, each at
    /// its node's pose now, with zero velocities and awake. Call it after placing the bodies at their
    /// start poses and before the rotations, forces and impulses of the throw, which it would undo.
    void Rebuild();

    /// Runs one physics step of Scene::FixedStep and returns the pairs of bodies that began to touch in
    /// it, earliest made first. The scene calls it after the fixed updates; the game does not.
    [[nodiscard]] std::vector<ContactBegin> Step();

private:
    friend class RigidBody;
    struct Collision;
    struct Bullet;

    void Join(RigidBody& body);
    void Leave(RigidBody& body);
    void TakeOut(RigidBody& body);
    void WakeTouching(const RigidBody& leaving);
    // Makes and drops Bullet bodies so that exactly the active rigid bodies are in the world.
    void Sync();
    void RemoveFrom(size_t first);
    void AddFrom(size_t first);
    void Make(RigidBody& body);
    static void Drop(RigidBody& body);
    size_t IndexOf(const RigidBody& body) const;
    std::vector<ContactBegin> FindNewTouches();
    const RigidBody* Find(std::uint64_t order) const;
    static bool Resting(const RigidBody& body);

    std::unique_ptr<Collision> m_collision; // outlives every world made with it
    std::unique_ptr<Bullet> m_bullet;
    // A manifold with a point inside: the creation numbers of its bodies and the touch it makes.
    struct Touch {
        std::pair<std::uint64_t, std::uint64_t> key;
        ContactBegin contact;
    };

    std::vector<RigidBody*> m_bodies;                                // every joined body, in creation order
    std::vector<std::pair<std::uint64_t, std::uint64_t>> m_touching; // creation numbers, sorted
    // Kept between steps only for their memory: a step takes nothing from the heap for them.
    std::vector<Touch> m_touches;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> m_touchingNext;
};

} // namespace platform
