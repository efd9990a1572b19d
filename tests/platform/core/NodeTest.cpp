/*
 * Checks the conversion between Euler angles and quaternions, then the poses that nodes derive
 * from their parents. The conversion tests need no engine; the node tests boot an empty scene and
 * read poses straight after setting them, without running a frame.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "platform/core/Euler.h"

namespace core_test {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(EulerTest, AnglesReadBackNormalisedIntoTheirRange)
{
    struct Case {
        glm::vec3 set;
        glm::vec3 read;
    };
    // Covers negative angles, full turns and a value just below zero, which must wrap to just
    // under 360.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},
        {{0, -0.0001f, 0}, {0, 359.9999f, 0}},
        {{45, 180, 90}, {45, 180, 90}},
        {{0, 0, 720}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec3 read = platform::EulerFromQuat(platform::QuatFromEuler(c.set));
        ExpectNear(read, c.read);
        // The tolerance above would accept 360 for 359.9999, so the half-open range is checked
        // strictly on its own.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(read[axis], 0.0f);
            EXPECT_LT(read[axis], 360.0f);
        }
    }
}

TEST(EulerTest, RollThenPitchThenYaw)
{
    // Roll 90 about z turns +x into +y; pitch 90 about x then turns +y into +z; yaw 90 about y turns +z into +x.
    const glm::quat r = platform::QuatFromEuler({90, 90, 90});
    ExpectNear(r * glm::vec3(1, 0, 0), {1, 0, 0});
    // Any angles: the same rotation as the three single turns in that order.
    const glm::vec3 angles{30, 50, 70};
    // The rightmost quaternion acts first, so this product rolls, then pitches, then yaws.
    const glm::quat composed = platform::QuatFromEuler({0, angles.y, 0}) * platform::QuatFromEuler({angles.x, 0, 0})
        * platform::QuatFromEuler({0, 0, angles.z});
    ExpectNear(platform::QuatFromEuler(angles) * glm::vec3(0.3f, -0.5f, 0.8f), composed * glm::vec3(0.3f, -0.5f, 0.8f));
}

TEST(EulerTest, StraightUpOrDownStillRebuildsTheSameRotation)
{
    for (glm::vec3 angles : {glm::vec3(90, 30, 40), glm::vec3(-90, 10, 0)}) {
        const glm::quat q = platform::QuatFromEuler(angles);
        // At a pitch of 90 or -90, yaw and roll turn about the same axis, so many triples describe
        // one rotation. The angles may therefore differ, and turned vectors are compared instead.
        const glm::quat back = platform::QuatFromEuler(platform::EulerFromQuat(q));
        ExpectNear(back * glm::vec3(1, 2, 3), q * glm::vec3(1, 2, 3));
    }
}

class NodeTest : public CoreFixture {};

TEST_F(NodeTest, WorldPoseFollowsTheParentAndSurvivesReparenting)
{
    Boot();
    platform::Node& parent = scene().CreateObject("parent").GetNode();
    platform::Node& child = scene().CreateObject("child").GetNode();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    // With No the child keeps its local values, which now count from the parent.
    child.SetParent(&parent, platform::KeepWorldPose::No);
    child.SetLocalPosition({0, 0, 1});
    // The offset (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0) and added
    // to (10, 0, 0).
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});

    // Without the second argument the world pose is kept, so the parent's turn and scale move into
    // the child's local values.
    child.SetParent(nullptr);
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.EulerAngles(), {0, 90, 0});
    ExpectNear(child.LocalScale(), {2, 2, 2});
}

TEST_F(NodeTest, LookAtPointsTheForwardAxisAtTheTarget)
{
    Boot();
    platform::Node& node = scene().CreateObject("eye").GetNode();
    node.SetPosition({1, 2, 3});
    node.LookAt({1, 2, 10});
    ExpectNear(node.Forward(), {0, 0, 1});
    // Both targets are level with the eye, so turning from +z to +x leaves the up axis alone.
    node.LookAt({4, 2, 3});
    ExpectNear(node.Forward(), {1, 0, 0});
    ExpectNear(node.Up(), {0, 1, 0});
}

} // namespace
} // namespace core_test
