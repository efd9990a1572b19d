#pragma once

#include <functional>

#include "platform/core/Component.h"

/// A full-screen cover that fades each time its object becomes active, then calls OnFinished.
/// The fade-out cover before a scene change ends by loading the next scene; the fade-in cover
/// shown when a scene starts ends by hiding itself.
class FadeCover : public platform::Component {
public:
    /// Which way the cover fades: in (the scene appears) or out (the scene goes dark).
    enum class Direction { In, Out };

    Direction direction = Direction::Out;
    double Duration = 0.5;            ///< seconds of the fade
    bool HideWhenDone = false;        ///< deactivate the cover's object at the end
    std::function<void()> OnFinished; ///< bound by the scene, e.g. to ReloadingController::LoadScene

    /// How dark the cover is now, from 0 (clear) to 1 (black).
    float Opacity() const;

protected:
    void OnEnable() override;

private:
    platform::Sequence FadeIE();
    double m_startedAt = 0.0;
};
