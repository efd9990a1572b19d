#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {
class Label;
class Slider;
} // namespace platform

/// The countdown on a card that closes by itself and so has no button: from the card's opening a bar empties
/// and, when there is a line, it says how many seconds are left. It sits on the card's object and starts
/// again at each opening. References are set by the scene builder and not owned.
class CardCountdown : public platform::Component {
public:
    platform::Slider* Bar = nullptr; ///< full when the card opens, empty when it goes
    platform::Label* Txt = nullptr;  ///< may be absent
    std::string Lead;                ///< the line before the seconds left, "Back to your street in "
    std::string Done;                ///< the line once none are left
    double Seconds = 1.5;            ///< from the card's opening to its end

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();

    double m_openedAt = 0.0;
};
