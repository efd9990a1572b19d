#include "PhysicsFixture.h"

#include <array>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Euler.h"

namespace physics_test {
namespace {

using platform::RigidBody;
using platform::Scene;

constexpr int Dice = 3;

/// One die's part of a throw, as the staging gives it: start rotation, impulse torque, one step of force.
struct DieThrow {
    glm::vec3 start;
    glm::vec3 euler; // degrees
    glm::vec3 torque;
    glm::vec3 force;
};

// Thrown at each other so that they knock together: the order the bodies are solved in shows in the result.
const std::array<DieThrow, Dice> Throw = {{
    {{-2.0f, 2.0f, 0.0f}, {30.0f, 45.0f, 10.0f}, {0.4f, -0.2f, 0.3f}, {180.0f, 0.0f, 10.0f}},
    {{0.0f, 3.0f, 0.3f}, {0.0f, 200.0f, 80.0f}, {-0.3f, 0.5f, 0.1f}, {0.0f, -50.0f, -20.0f}},
    {{2.0f, 2.0f, 0.0f}, {120.0f, 10.0f, 300.0f}, {0.1f, 0.1f, -0.5f}, {-180.0f, 20.0f, 0.0f}},
}};

struct Landing {
    std::array<Pose, Dice> poses;
    int diceTouches = 0; // contact begins between two dice

    bool operator==(const Landing& other) const { return poses == other.poses && diceTouches == other.diceTouches; }
    friend void PrintTo(const Landing& landing, std::ostream* out)
    {
        for (const Pose& pose : landing.poses) {
            PrintTo(pose, out);
            *out << " ";
        }
        *out << landing.diceTouches << " dice touches";
    }
};

class PhysicsDeterminismTest : public PhysicsFixture {
protected:
    std::array<RigidBody*, Dice> dice{};
    std::array<ContactLog*, Dice> logs{};

    /// Builds a floor and three dice, each die's object active or not as asked.
    void BuildArena(std::array<bool, Dice> active = {true, true, true})
    {
        build = [this, active](Scene& scene) {
            MakeFloor(scene);
            for (int i = 0; i < Dice; ++i) {
                const std::string name = "Die" + std::to_string(i);
                dice[i] = &MakeBox(scene, name.c_str(), {3.0f * static_cast<float>(i), 0.6f, 5.0f});
                dice[i]->Restitution = 0.4f;
                logs[i] = &dice[i]->Object().AddComponent<ContactLog>();
                dice[i]->Object().SetActive(active[i]);
            }
        };
        engine.reset();
        Boot();
    }

    /// Stages the throw as Roll does (reset, fresh world, turn, torque, force) and runs until the dice rest.
    Landing ThrowAndSettle(int fps)
    {
        for (int i = 0; i < Dice; ++i) {
            dice[i]->GetNode().SetPosition(Throw[i].start);
            dice[i]->GetNode().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            dice[i]->SetVelocity(glm::vec3(0.0f));
            dice[i]->SetAngularVelocity(glm::vec3(0.0f));
            logs[i]->contacts.clear();
        }
        scene().Physics().Rebuild();
        for (int i = 0; i < Dice; ++i) {
            dice[i]->GetNode().SetEulerAngles(Throw[i].euler);
            dice[i]->AddTorqueImpulse(Throw[i].torque);
            dice[i]->AddForce(Throw[i].force);
        }
        const double seconds = RunUntilAsleep({dice[0], dice[1], dice[2]}, fps);
        EXPECT_LT(seconds, 10.0) << "dice still rolling at " << fps << " fps";

        Landing landing;
        for (int i = 0; i < Dice; ++i) {
            landing.poses[i] = PoseOf(*dice[i]);
            for (const platform::Contact& contact : logs[i]->contacts)
                landing.diceTouches += contact.other->Name().starts_with("Die");
        }
        return landing;
    }
};

// The staged faces depend on it: the same throw lands bit for bit the same, again and again in one scene and
// at any frame rate, whatever the world went through before.
TEST_F(PhysicsDeterminismTest, SameThrowLandsBitForBitTheSameAtAnyFrameRate)
{
    std::vector<std::pair<int, Landing>> landings;
    for (int fps : {30, 60, 144}) {
        BuildArena();
        Frames(30); // some history in the world before the first throw
        landings.emplace_back(fps, ThrowAndSettle(fps));
        landings.emplace_back(fps, ThrowAndSettle(fps));
    }
    ASSERT_GT(landings[0].second.diceTouches, 0) << "the dice must meet for the body order to matter";
    for (const auto& [fps, landing] : landings)
        EXPECT_EQ(landing, landings[0].second) << "at " << fps << " fps";
}

// Dice shown one by one (after a jackpot hid them, say) still go into the world in the order they were made.
TEST_F(PhysicsDeterminismTest, ActivationOrderDoesNotChangeTheLanding)
{
    BuildArena();
    Frames(5);
    const Landing reference = ThrowAndSettle(60);

    BuildArena({false, false, false});
    for (int i : {2, 0, 1}) {
        dice[i]->Object().SetActive(true);
        Frames(3);
    }
    dice[0]->Object().SetActive(false); // out and back in: it must take its old place
    Frames(2);
    dice[0]->Object().SetActive(true);
    Frames(2);
    EXPECT_EQ(ThrowAndSettle(60), reference);
}

} // namespace
} // namespace physics_test
