#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <optional>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BulletStepClock.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {

// Bullet's default pools hold 4,096 contact manifolds and 4,096 collision algorithms, cleared afresh with
// every world; a tray of three dice among a few walls keeps a few dozen. Past the pool Bullet takes
// from the heap, so a busier scene still works, only a little slower.
btDefaultCollisionConstructionInfo PoolsForATray()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

} // namespace

// What meets what: the table of collision algorithms for each pair of shapes and the pools their memory
// comes from. It holds nothing of a throw once every body has left the world (each pair then gives its
// algorithm and its contact manifold back), and making the table is most of the cost of a fresh world, so
// it lasts as long as the physics world.
struct PhysicsWorld::Collision {
    btDefaultCollisionConfiguration configuration{PoolsForATray()};
    btCollisionDispatcher dispatcher{&configuration};
};

// Everything Bullet keeps between steps; Rebuild replaces all of it, so no cache of an earlier throw
// (warm starts, broadphase ids, pair order) can reach the next one.
struct PhysicsWorld::Bullet {
    explicit Bullet(Collision& collision)
        : world(&collision.dispatcher, &broadphase, &solver, &collision.configuration)
    {
    }
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    // The gravity last given to the world and its boxes; a fresh world starts with Bullet's own.
    std::optional<glm::vec3> gravity;
};

PhysicsWorld::PhysicsWorld()
    : m_collision(std::make_unique<Collision>()), m_bullet(std::make_unique<Bullet>(*m_collision))
{
}

PhysicsWorld::~PhysicsWorld()
{
    RemoveFrom(0);
    for (RigidBody* body : m_bodies) {
        Drop(*body);
        body->m_world = nullptr;
    }
}

void PhysicsWorld::Rebuild()
{
    RemoveFrom(0);
    for (RigidBody* body : m_bodies)
        Drop(*body);
    m_bullet.reset();
    RH_ASSERT(m_collision->dispatcher.getNumManifolds() == 0, "a contact manifold outlived its world");
    m_bullet = std::make_unique<Bullet>(*m_collision);
    Sync();
}

std::vector<ContactBegin> PhysicsWorld::Step()
{
    Sync();
    btDiscreteDynamicsWorld& world = m_bullet->world;
    // On every body: a fresh Bullet world starts with its own gravity, and Bullet passes a change on only
    // to the bodies awake at that moment. A body added later takes the world's.
    if (m_bullet->gravity != Gravity) {
        const btVector3 gravity(Gravity.x, Gravity.y, Gravity.z);
        world.setGravity(gravity);
        for (RigidBody* body : m_bodies)
            if (body->m_body && body->Shape == BodyShape::Box)
                body->m_body->setGravity(gravity);
        m_bullet->gravity = Gravity;
    }
    // Bullet keeps the sleep delay in a global; only our worlds use it, one scene at a time.
    gDeactivationTime = DeactivationTime;
    for (RigidBody* body : m_bodies)
        if (body->m_body)
            body->PullIfMoved();
    // One internal step of our own tick: a force added for one step lasts exactly that step.
    {
        const BulletStepTiming timing;
        world.stepSimulation(static_cast<btScalar>(Scene::FixedStep), 0);
    }
    // Bullet moves no sleeping body: its node already stands where the body does.
    for (RigidBody* body : m_bodies)
        if (body->m_body && body->Shape == BodyShape::Box && body->m_body->getActivationState() != ISLAND_SLEEPING)
            body->PushToNode();
    return FindNewTouches();
}

std::vector<ContactBegin> PhysicsWorld::FindNewTouches()
{
    // A manifold can hold points that are only near (positive distance); a touch needs one inside.
    std::vector<Touch>& touches = m_touches;
    touches.clear();
    btCollisionDispatcher& dispatcher = m_collision->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* deepest = nullptr;
        btScalar impulse = 0;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            impulse += point.getAppliedImpulse();
            if (point.getDistance() < 0 && (!deepest || point.getDistance() < deepest->getDistance()))
                deepest = &point;
        }
        if (!deepest)
            continue;
        auto* a = static_cast<RigidBody*>(manifold->getBody0()->getUserPointer());
        auto* b = static_cast<RigidBody*>(manifold->getBody1()->getUserPointer());
        if (a->m_order > b->m_order)
            std::swap(a, b);
        const btVector3 middle = (deepest->getPositionWorldOnA() + deepest->getPositionWorldOnB()) * btScalar(0.5);
        touches.push_back(
            {{a->m_order, b->m_order}, {&a->Object(), &b->Object(), glm::vec3(middle.x(), middle.y(), middle.z()), static_cast<float>(impulse)}});
    }
    std::sort(touches.begin(), touches.end(), [](const Touch& l, const Touch& r) { return l.key < r.key; });

    std::vector<ContactBegin> begun;
    std::vector<std::pair<std::uint64_t, std::uint64_t>>& touching = m_touchingNext;
    touching.clear();
    for (const Touch& touch : touches) {
        if (!touching.empty() && touching.back() == touch.key)
            continue;
        touching.push_back(touch.key);
        if (!std::binary_search(m_touching.begin(), m_touching.end(), touch.key))
            begun.push_back(touch.contact);
    }
    // Two bodies that did not move in this step cannot have parted, even where Bullet has no manifold for
    // them: one taken out and put back to keep the creation order comes back asleep, and its manifold
    // is made again only once it wakes, which must not count as a new touch.
    const size_t found = touching.size();
    for (const auto& key : m_touching) {
        if (std::binary_search(touching.begin(), touching.begin() + static_cast<std::ptrdiff_t>(found), key))
            continue;
        const RigidBody* a = Find(key.first);
        const RigidBody* b = Find(key.second);
        if (a && b && Resting(*a) && Resting(*b))
            touching.push_back(key);
    }
    std::sort(touching.begin(), touching.end());
    m_touching.swap(touching);
    return begun;
}

const RigidBody* PhysicsWorld::Find(std::uint64_t order) const
{
    auto at = std::lower_bound(m_bodies.begin(), m_bodies.end(), order,
        [](const RigidBody* body, std::uint64_t value) { return body->m_order < value; });
    return at != m_bodies.end() && (*at)->m_order == order ? *at : nullptr;
}

bool PhysicsWorld::Resting(const RigidBody& body)
{
    return body.m_body && (body.Shape == BodyShape::StaticBox || body.m_body->getActivationState() == ISLAND_SLEEPING);
}

void PhysicsWorld::Join(RigidBody& body)
{
    auto at = std::upper_bound(m_bodies.begin(), m_bodies.end(), &body,
        [](const RigidBody* l, const RigidBody* r) { return l->m_order < r->m_order; });
    m_bodies.insert(at, &body);
    body.m_world = this;
}

void PhysicsWorld::Leave(RigidBody& body)
{
    TakeOut(body);
    m_bodies.erase(m_bodies.begin() + static_cast<std::ptrdiff_t>(IndexOf(body)));
    body.m_world = nullptr;
}

void PhysicsWorld::TakeOut(RigidBody& body)
{
    if (!body.m_body)
        return;
    const size_t index = IndexOf(body);
    WakeTouching(body);
    RemoveFrom(index);
    Drop(body);
    AddFrom(index);
}

void PhysicsWorld::WakeTouching(const RigidBody& leaving)
{
    // Bullet leaves a sleeping body hanging when what held it up goes; so whatever touches it wakes and falls.
    const btCollisionObject* gone = leaving.m_body.get();
    btCollisionDispatcher& dispatcher = m_collision->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = nullptr;
        if (manifold->getBody0() == gone)
            other = manifold->getBody1();
        else if (manifold->getBody1() == gone)
            other = manifold->getBody0();
        if (other && manifold->getNumContacts() > 0 && !other->isStaticOrKinematicObject())
            static_cast<RigidBody*>(other->getUserPointer())->m_body->activate(true);
    }
}

void PhysicsWorld::Sync()
{
    size_t first = 0;
    while (first < m_bodies.size() && m_bodies[first]->WantsWorld() == (m_bodies[first]->m_body != nullptr))
        ++first;
    if (first == m_bodies.size())
        return;
    for (size_t i = first; i < m_bodies.size(); ++i)
        if (!m_bodies[i]->WantsWorld() && m_bodies[i]->m_body)
            WakeTouching(*m_bodies[i]);
    // Take out everything made after the first change and put it back in order, so the world's
    // arrays keep the creation order.
    RemoveFrom(first);
    for (size_t i = first; i < m_bodies.size(); ++i) {
        RigidBody& body = *m_bodies[i];
        if (body.WantsWorld() && !body.m_body)
            Make(body);
        else if (!body.WantsWorld() && body.m_body)
            Drop(body);
    }
    AddFrom(first);
}

void PhysicsWorld::RemoveFrom(size_t first)
{
    // Last first: Bullet removes by swapping with the last entry, which keeps the rest in order only
    // when the one removed is the last.
    for (size_t i = m_bodies.size(); i-- > first;)
        if (m_bodies[i]->m_body)
            m_bullet->world.removeRigidBody(m_bodies[i]->m_body.get());
}

void PhysicsWorld::AddFrom(size_t first)
{
    for (size_t i = first; i < m_bodies.size(); ++i)
        if (m_bodies[i]->m_body)
            m_bullet->world.addRigidBody(m_bodies[i]->m_body.get(), m_bodies[i]->m_group, m_bodies[i]->m_mask);
}

void PhysicsWorld::Make(RigidBody& body)
{
    const bool dynamic = body.Shape == BodyShape::Box;
    RH_ASSERT(body.HalfExtents.x > 0 && body.HalfExtents.y > 0 && body.HalfExtents.z > 0,
        "RigidBody with a half extent of zero or less: give every half extent a positive size");
    RH_ASSERT(!dynamic || body.Mass > 0, "RigidBody Box with no mass: give it a positive Mass, or make it a StaticBox");
    body.m_shape = std::make_unique<btBoxShape>(btVector3(body.HalfExtents.x, body.HalfExtents.y, body.HalfExtents.z));
    const btScalar mass = dynamic ? body.Mass : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (dynamic)
        body.m_shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.m_shape.get(), inertia);
    info.m_friction = body.Friction;
    info.m_restitution = body.Restitution;
    info.m_linearDamping = body.LinearDamping;
    info.m_angularDamping = body.AngularDamping;
    info.m_linearSleepingThreshold = body.SleepLinear;
    info.m_angularSleepingThreshold = body.SleepAngular;
    body.m_body = std::make_unique<btRigidBody>(info);
    body.m_body->setUserPointer(&body);
    // Bullet pairs two bodies only when each one's group is in the other's mask: static boxes touch every
    // box, boxes touch each other unless one of them keeps to the static ones.
    constexpr int Static = btBroadphaseProxy::StaticFilter;
    constexpr int Moving = btBroadphaseProxy::DefaultFilter;
    body.m_group = dynamic ? Moving : Static;
    body.m_mask = dynamic ? Static : Moving;
    if (dynamic && body.CollidesWithDynamic)
        body.m_mask |= Moving;
    // Made at the start pose, so nothing of an earlier pose is left in the body.
    body.m_seenPosition = glm::vec3(1e30f);
    body.m_seenStamp = ~std::uint64_t(0);
    body.PullIfMoved();
}

void PhysicsWorld::Drop(RigidBody& body)
{
    body.m_body.reset();
    body.m_shape.reset();
}

size_t PhysicsWorld::IndexOf(const RigidBody& body) const
{
    auto at = std::find(m_bodies.begin(), m_bodies.end(), &body);
    RH_ASSERT(at != m_bodies.end(), "a rigid body the physics world does not know");
    return static_cast<size_t>(at - m_bodies.begin());
}

} // namespace platform
