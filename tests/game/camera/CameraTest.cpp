#include <cmath>
#include <string>
#include <vector>

#include "../../platform/ui/UiFixture.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraMoover.h"
#include "game/camera/RotateScript.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "scenes/BuildingCamera.h"

namespace {

// How far apart two angles in degrees are, the short way round.
float AngleGap(float a, float b)
{
    float gap = std::fmod(a - b, 360.0f);
    if (gap > 180.0f)
        gap -= 360.0f;
    if (gap < -180.0f)
        gap += 360.0f;
    return std::abs(gap);
}

#define EXPECT_ANGLE(actual, expected)                                                                                 \
    EXPECT_LT(AngleGap((actual), (expected)), 1e-3f) << (actual) << " vs " << (expected)

// The building camera alone on a canvas in a 540 x 960 window, with its start pose taken as the main
// scene's start-up takes it. Pointer positions are canvas reference pixels (1080 x 1920, y down).
class CameraTest : public ui_test::UiFixture {
protected:
    scenes::BuildingCamera rig{};
    std::function<void(platform::Scene&, platform::SceneObject& canvas)> extra
        = [](platform::Scene&, platform::SceneObject&) {};

    void BootCamera()
    {
        engine.reset();
        BootUi([this](platform::Scene& s, platform::SceneObject& root) {
            rig = scenes::AddBuildingCamera(s, root);
            rig.controller->Initialization();
            extra(s, root);
        });
    }
    platform::Node& Rig() { return rig.cameraObject->GetNode(); }
    glm::vec3 Euler() { return Rig().LocalEulerAngles(); }
    /// One frame exactly one fixed step long, so each call runs one step.
    void FixedStep() { engine->RunFrame(platform::Scene::FixedStep); }
};

TEST_F(CameraTest, TheStartViewLooksAtTheHouseFromTheFrontAndAbove)
{
    BootCamera();
    const platform::Node& camera = rig.cameraObject->GetNode().Child(0);
    ASSERT_NE(camera.Object().GetComponent<platform::Camera>(), nullptr);
    const glm::vec3 at = camera.Position();
    EXPECT_NEAR(glm::distance(at, glm::vec3(0, 9.5f, -21)), 0.0f, 1e-4f);
    const glm::vec3 towardRig = glm::normalize(Rig().Position() - at);
    EXPECT_NEAR(glm::dot(camera.Forward(), towardRig), 1.0f, 1e-5f);
    // The rig is tipped inside its pitch limits, so a drag can lower the view as well as raise it.
    EXPECT_GT(Euler().x, rig.moover->MinX);
    EXPECT_LT(Euler().x, rig.moover->MaxX);
}

TEST_F(CameraTest, TurntableAndSpinnersTurnPerFixedStepAtAnyFrameRate)
{
    platform::Node* spinner = nullptr;
    extra = [&spinner](platform::Scene& s, platform::SceneObject&) {
        platform::SceneObject& prop = s.CreateObject("Windmill");
        prop.GetNode().SetEulerAngles({0, 0, 90}); // lying on its side: its own y is the world's -x
        prop.AddComponent<RotateScript>().Speed = {0, 3, 0};
        spinner = &prop.GetNode();
    };
    for (int fps : {20, 60, 144}) {
        BootCamera();
        const float startPitch = Euler().x;
        for (int frame = 0; frame < 2 * fps; ++frame)
            engine->RunFrame(1.0 / fps);
        // The boot frame and 2 s of frames hold 100 fixed steps, whatever the frame length.
        EXPECT_NEAR(rig.controller->RotateY, 10.0f, 1e-3f) << fps << " fps";
        EXPECT_ANGLE(Euler().y, 10.0f);
        EXPECT_ANGLE(Euler().x, startPitch);
        EXPECT_ANGLE(Euler().z, 0.0f);
        // 300 degrees about its own axis, which points along the world's -x.
        const glm::vec3 expectedForward
            = glm::angleAxis(glm::radians(300.0f), glm::vec3(-1, 0, 0)) * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::distance(spinner->Forward(), expectedForward), 0.0f, 1e-3f) << fps << " fps";
    }
}

TEST_F(CameraTest, DragTurnsTheRigByTheWholeWaySincePointerDown)
{
    struct Case {
        const char* what;
        float fromY;                 // where the drag starts, on the vertical centre line
        std::vector<glm::vec2> path; // each move's offset from the start
        bool maxAtLastPitch = false; // set MaxX to exactly the pitch the last move asks for
        float pitchChange;           // from the start pitch
        float yaw;                   // from the start yaw of 0
    };
    // A full-width drag is 180 degrees of yaw, a full-height one 40 of pitch.
    const Case cases[] = {
        {"right a quarter", 960, {{270, 0}}, false, 0, 45},
        {"left a half", 960, {{-540, 0}}, false, 0, -90},
        {"down an eighth raises the view", 700, {{0, 240}}, false, 5, 0},
        {"up an eighth lowers it", 960, {{0, -240}}, false, -5, 0},
        {"steps add up to the whole way, not more", 600, {{100, 100}, {200, 300}, {270, 480}}, false, 10, 45},
        {"past the high limit keeps the last accepted pitch", 300, {{0, 240}, {270, 1440}}, false, 5, 45},
        {"past the low limit keeps the start pitch", 1500, {{270, -1300}}, false, 0, 45},
        {"exactly at the high limit is past it", 300, {{270, 1200}}, true, 0, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BootCamera();
        const float startPitch = Euler().x;
        const glm::vec2 from{540, c.fromY};
        Down(from, 1);
        Frames(1);
        for (size_t i = 0; i < c.path.size(); ++i) {
            if (c.maxAtLastPitch && i + 1 == c.path.size())
                rig.moover->MaxX = rig.moover->RotateX + c.path[i].y / 1920.0f * rig.moover->SencivityX;
            Move(from + c.path[i], 1);
            Frames(1);
        }
        EXPECT_ANGLE(Euler().x, startPitch + c.pitchChange);
        EXPECT_ANGLE(Euler().y, c.yaw);
        EXPECT_ANGLE(Euler().z, 0.0f);
    }
}

TEST_F(CameraTest, TurntableWaitsForTheLastFingerAndGoesOnFromTheHandsYaw)
{
    BootCamera();
    Down({300, 900}, 1);
    Frames(1);
    Move({570, 900}, 1); // a quarter of the width: 45 degrees
    Frames(1);
    Down({800, 1200}, 2);
    Frames(1);
    // The second finger neither moves the rig itself nor pulls it toward where it went down.
    Move({1000, 1500}, 2);
    Frames(1);
    EXPECT_ANGLE(Euler().y, 45.0f);
    // The first finger still leads, from where it stood when the second went down.
    Move({840, 900}, 1);
    Frames(1);
    EXPECT_ANGLE(Euler().y, 90.0f);
    const float pitch = Euler().x;

    Up({840, 900}, 1);
    Frames(10);
    EXPECT_EQ(rig.moover->TapCount, 1);
    EXPECT_FALSE(rig.controller->IsRotate);
    EXPECT_ANGLE(Euler().y, 90.0f);

    Up({1000, 1500}, 2);
    Frames(1);
    FixedStep();
    const float afterOne = Euler().y;
    FixedStep();
    EXPECT_EQ(rig.moover->TapCount, 0);
    EXPECT_TRUE(rig.controller->IsRotate);
    EXPECT_LT(AngleGap(afterOne, 90.0f), 0.35f) << "no jump back to the turntable's old yaw";
    EXPECT_ANGLE(Euler().y, afterOne + 0.1f);
    EXPECT_ANGLE(Euler().x, pitch);
}

TEST_F(CameraTest, MoreUpsThanDownsLeaveTheCountAtZeroAndTheTurntableOn)
{
    BootCamera();
    Down({540, 960}, 1);
    Frames(1);
    rig.moover->OnPointerUp({});
    rig.moover->OnPointerUp({});
    rig.moover->OnPointerUp({});
    EXPECT_EQ(rig.moover->TapCount, 0);
    EXPECT_TRUE(rig.controller->IsRotate);
    // The next finger's own up still hands the rig back: the count did not go below zero.
    Down({540, 960}, 2);
    Frames(1);
    EXPECT_EQ(rig.moover->TapCount, 1);
    EXPECT_FALSE(rig.controller->IsRotate);
}

TEST_F(CameraTest, ResetKeepsTheStartPitchButTheTurntablesYawAndNoRoll)
{
    BootCamera();
    const glm::vec3 start = Euler();
    Down({300, 600}, 1);
    Frames(1);
    Move({570, 840}, 1); // 45 degrees round and 5 higher
    Frames(1);
    Up({570, 840}, 1);
    Frames(1);
    // The turntable took the rig back where the hand left it, and may have turned it a step since.
    const float turntableYaw = rig.controller->RotateY;
    EXPECT_LT(AngleGap(turntableYaw, 45.0f), 0.15f);

    rig.controller->ResetVoid();
    EXPECT_ANGLE(Euler().y, start.y);
    FixedStep();
    EXPECT_ANGLE(Euler().x, start.x);
    EXPECT_ANGLE(Euler().y, turntableYaw + 0.1f);
    EXPECT_ANGLE(Euler().z, 0.0f);
}

TEST_F(CameraTest, HeightChangesKeepTheRigOverTheSameSpot)
{
    BootCamera();
    Rig().SetPosition({1.5f, 2.2f, -0.5f});
    const glm::vec3 euler = Euler();
    const float cameraAbove = Rig().Child(0).Position().y - Rig().Position().y;
    rig.controller->SetMooverVisota(6.0f);
    EXPECT_EQ(Rig().Position(), glm::vec3(1.5f, 6.0f, -0.5f));
    EXPECT_NEAR(Rig().Child(0).Position().y - 6.0f, cameraAbove, 1e-4f);
    EXPECT_EQ(Euler(), euler);
}

TEST_F(CameraTest, ControlsAddedLaterLieAboveTheDragArea)
{
    extra = [this](platform::Scene& s, platform::SceneObject& root) {
        MakeButton(s, "BuildButton", root, {0.5f, 1.0f}, {400, 160}, {0, -200});
    };
    BootCamera();
    Tap({540, 1640}); // on the button
    EXPECT_EQ(clicks, (std::vector<std::string>{"BuildButton"}));
    EXPECT_EQ(rig.moover->TapCount, 0);

    Down({540, 400});
    Frames(1);
    EXPECT_EQ(rig.moover->TapCount, 1);
    EXPECT_FALSE(rig.controller->IsRotate);
}

} // namespace
