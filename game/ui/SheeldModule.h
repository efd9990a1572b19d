#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class SceneObject;
}

/// The shield display: one icon per shield held, at most three.
class SheeldModule : public platform::Component {
public:
    /// The shield icons in order; icon i lights up for the (i+1)-th shield. Three are expected. Not owned.
    std::vector<platform::SceneObject*> Sheelds;

    /// Shows one icon per shield held, bringing a count above three back to three first.
    void SetSheeldDisplay();
    /// Lights the icon of the shield just won; `Profile::Sheeld` must already count it (1 to 3).
    void AddSheeld();
    /// Dims the icon of the shield just spent; `Profile::Sheeld` must already be lowered (0 to 2).
    void MinusSheeld();

private:
    platform::SceneObject& Icon(int index) const;
};
