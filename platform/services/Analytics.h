#pragma once

namespace platform {

/// The analytics service that receives the level events of the house build.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// True once the service can take events; the game holds its events back until then.
    virtual bool IsInitialized() const = 0;
    /// Reports that the player started the given level (the house group, counted from 1).
    virtual void LevelStarted(int level) = 0;
    /// Reports that the player completed the level last started.
    virtual void LevelCompleted() = 0;
};

} // namespace platform
