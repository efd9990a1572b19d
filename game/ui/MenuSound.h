#pragma once

#include "platform/core/Component.h"

/// On a menu's root, which the scene builds hidden: the menu sounds as it opens and as it closes.
class MenuSound : public platform::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
