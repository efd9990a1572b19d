#pragma once

#include "platform/services/Analytics.h"

#include <vector>

namespace platform {

/// A test double that remembers every event it is sent, in order, initialised or not.
class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        enum class Kind { LevelStarted, LevelCompleted } kind;
        /// The level of a LevelStarted event; 0 for LevelCompleted.
        int level;

        friend bool operator==(const Event&, const Event&) = default;
    };

    /// A service that reports `initialized` until SetInitialized changes it.
    explicit RecordingAnalytics(bool initialized = false);

    /// Makes the service report itself ready or not, as when the real one finishes starting.
    void SetInitialized(bool initialized);
    /// The value last set.
    bool IsInitialized() const override;
    /// Records a LevelStarted event with the level.
    void LevelStarted(int level) override;
    /// Records a LevelCompleted event.
    void LevelCompleted() override;

    /// Every event received so far, oldest first; the reference stays valid while this object lives.
    const std::vector<Event>& Events() const;

private:
    bool m_initialized;
    std::vector<Event> m_events;
};

} // namespace platform
