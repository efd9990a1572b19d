#pragma once

#include "platform/core/Component.h"

class ReloadingController;

/// The launch scene's splash: it leads to the main scene after a moment, or at once on a tap.
class LaunchSplash : public platform::Component {
public:
    ReloadingController* reloadingController = nullptr;
    double SplashSeconds = 1.0; ///< longest time the splash stays

    /// Leads to the main scene, once however often it is asked (the Play button, a tap anywhere, the time).
    void Leave();

protected:
    void Start() override;
    void Update() override;

private:
    platform::Sequence SplashIE();
    bool m_left = false;
};
