#include "game/camera/CameraMoover.h"

#include <algorithm>

#include "game/camera/CameraController.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

void CameraMoover::OnPointerDown(const platform::PointerData& data)
{
    (void)data; // a second finger restarts the drag from where the first one is, not from itself
    TapCount += 1;
    cameraController->SetMooving(false);
    m_MouseStartPosition = PointerOnScreen();
    const glm::vec3 euler = Moover->LocalEulerAngles();
    RotateY = euler.y;
    RotateX = euler.x;
}

void CameraMoover::OnPointerUp(const platform::PointerData& data)
{
    (void)data;
    TapCount -= 1;
    if (TapCount <= 0) {
        cameraController->SetMooving(true);
        TapCount = 0;
    }
}

void CameraMoover::OnDrag(const platform::PointerData& data)
{
    (void)data; // the primary pointer leads, whichever finger moved
    const glm::vec3 p = PointerOnScreen();
    const glm::ivec2 screen = GetEngine().ScreenSize();
    const float width = static_cast<float>(std::max(screen.x, 1));
    const float height = static_cast<float>(std::max(screen.y, 1));

    // The limits are open: a drag that would reach one leaves the last accepted pitch, unclamped.
    const float pitch = RotateX - SencivityX * (p.y - m_MouseStartPosition.y) / height;
    if (MinX < pitch && pitch < MaxX)
        Moover->SetLocalEulerAngles({pitch, Moover->LocalEulerAngles().y, 0.0f});

    const float yaw = RotateY - SencivityY * (m_MouseStartPosition.x - p.x) / width;
    Moover->SetLocalEulerAngles({Moover->LocalEulerAngles().x, yaw, 0.0f});
}

glm::vec3 CameraMoover::PointerOnScreen() const
{
    const platform::PointerRouter* router = GetScene().GetPointerRouter();
    RH_ASSERT(router, "CameraMoover got a pointer event with no pointer router: put it on an enabled canvas");
    const glm::vec2 window = router->PointerPosition();
    return {window.x, static_cast<float>(GetEngine().ScreenSize().y) - window.y, 0.0f};
}
