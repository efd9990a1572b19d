#pragma once

#include "platform/services/Haptics.h"

#include <vector>

namespace platform {

/// A test double that remembers every pulse it is asked for, in order.
class RecordingHaptics final : public Haptics {
public:
    enum class Pulse { Medium, Success, Selection };

    /// Records a Medium pulse.
    void Medium() override;
    /// Records a Success pulse.
    void Success() override;
    /// Records a Selection pulse.
    void Selection() override;

    /// Every pulse so far, oldest first; the reference stays valid while this object lives.
    const std::vector<Pulse>& Pulses() const;

private:
    std::vector<Pulse> m_pulses;
};

} // namespace platform
