/*
 * A timer and a pointer release race to call Leave, and the first one loads the scene chosen in
 * Start.
 */
#include "game/flow/LaunchSplash.h"

#include <algorithm>

#include "game/flow/ReloadingController.h"
#include "game/flow/SceneIndex.h"
#include "platform/core/Scene.h"

void LaunchSplash::Start()
{
    // LoadScene reads this index, so it is set before Leave can run.
    reloadingController->SetSceneIndex(scene_index::Main);
    StartSequence("SplashIE", SplashIE());
}

void LaunchSplash::Update()
{
    const auto& events = GetScene().PointerEvents();
    if (std::any_of(events.begin(), events.end(),
            [](const platform::PointerEvent& event) { return event.kind == platform::PointerEvent::Kind::Up; }))
        Leave();
}

platform::Sequence LaunchSplash::SplashIE()
{
    co_await platform::WaitSeconds(SplashSeconds);
    Leave();
}

void LaunchSplash::Leave()
{
    if (m_left)
        return;
    // This scene lasts until the frame ends, so another call can still come.
    m_left = true;
    reloadingController->LoadScene();
}
