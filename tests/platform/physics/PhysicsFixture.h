#pragma once

#include <cstring>
#include <ostream>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "../core/CoreFixture.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace physics_test {

/// Writes down every contact-begin its object is told of.
class ContactLog : public platform::Component {
public:
    std::vector<platform::Contact> contacts;

protected:
    void OnContactBegin(const platform::Contact& contact) override { contacts.push_back(contact); }
};

/// A world pose compared bit for bit.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    bool operator==(const Pose& other) const
    {
        return std::memcmp(&position, &other.position, sizeof position) == 0
            && std::memcmp(&rotation, &other.rotation, sizeof rotation) == 0;
    }
    friend void PrintTo(const Pose& pose, std::ostream* out)
    {
        out->precision(9);
        *out << "(" << pose.position.x << ", " << pose.position.y << ", " << pose.position.z << ") q("
             << pose.rotation.w << ", " << pose.rotation.x << ", " << pose.rotation.y << ", " << pose.rotation.z << ")";
    }
};

/// A scene with a static floor whose top is at y = 0, and boxes dropped onto it.
class PhysicsFixture : public core_test::CoreFixture {
protected:
    platform::RigidBody& MakeFloor(platform::Scene& scene)
    {
        platform::SceneObject& floor = scene.CreateObject("Floor");
        floor.GetNode().SetPosition({0.0f, -0.5f, 0.0f});
        auto& body = floor.AddComponent<platform::RigidBody>();
        body.Shape = platform::BodyShape::StaticBox;
        body.HalfExtents = {10.0f, 0.5f, 10.0f};
        body.Friction = 0.8f;
        body.Restitution = 0.5f;
        return body;
    }

    platform::RigidBody& MakeBox(
        platform::Scene& scene, const char* name, glm::vec3 position, platform::SceneObject* parent = nullptr)
    {
        platform::SceneObject& box = scene.CreateObject(name, parent);
        box.GetNode().SetPosition(position);
        return box.AddComponent<platform::RigidBody>();
    }

    /// A box that keeps whatever motion it is given: no damping, never asleep. Pair it with zero gravity.
    platform::RigidBody& MakeFreeBox(platform::Scene& scene, const char* name, glm::vec3 position)
    {
        platform::RigidBody& body = MakeBox(scene, name, position);
        body.LinearDamping = body.AngularDamping = 0.0f;
        body.SleepLinear = body.SleepAngular = 0.0f;
        return body;
    }

    /// Runs `count` frames of exactly one fixed step each.
    void FixedSteps(int count)
    {
        for (int i = 0; i < count; ++i)
            engine->RunFrame(platform::Scene::FixedStep);
    }

    static Pose PoseOf(const platform::RigidBody& body)
    {
        return {body.GetNode().Position(), body.GetNode().Rotation()};
    }

    /// Runs frames of 1 / `fps` seconds until every body sleeps, for at most `maxSeconds`; the seconds taken.
    double RunUntilAsleep(const std::vector<platform::RigidBody*>& bodies, int fps = 60, double maxSeconds = 10.0)
    {
        double seconds = 0.0;
        auto allAsleep = [&] {
            for (const platform::RigidBody* body : bodies)
                if (!body->IsSleeping())
                    return false;
            return true;
        };
        while (!allAsleep() && seconds < maxSeconds) {
            engine->RunFrame(1.0 / fps);
            seconds += 1.0 / fps;
        }
        return seconds;
    }
};

} // namespace physics_test
