#pragma once

#include "platform/core/Component.h"

class ReloadingController;

/// The launch scene's splash: it leads to the main scene after a moment, or at once on a tap.
class LaunchSplash : public platform::Component {
public:
    ReloadingController* reloadingController = nullptr;
    double SplashSeconds = 1.0; ///< longest time the splash stays

protected:
    void Start() override;
    void Update() override;

private:
    platform::Sequence SplashIE();
    void Leave();
    bool m_left = false;
};
