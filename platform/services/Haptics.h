#pragma once

namespace platform {

/// The haptic feedback the game gives with builds, prizes and refusals.
class Haptics {
public:
    virtual ~Haptics() = default;

    /// One medium pulse: a prize, a refused build or roll.
    virtual void Medium() = 0;
    /// The success pattern: the jackpot.
    virtual void Success() = 0;
    /// One light selection pulse: every build.
    virtual void Selection() = 0;
};

} // namespace platform
