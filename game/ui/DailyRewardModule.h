#pragma once

#include "platform/core/Component.h"

/// The seven-day reward calendar. A stand-in until the calendar is built.
class DailyRewardModule : public platform::Component {
public:
    void Initizalization() {}
};
