#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// The engine's source of random numbers, injected so that tests can seed it.
class Random {
public:
    virtual ~Random();

    /// A uniformly random integer in [a, b): never b; returns a when b <= a.
    virtual int Range(int a, int b) = 0;
    /// A uniformly random float in [a, b]: either end may come.
    virtual float Range(float a, float b) = 0;
};

/// A Mersenne Twister with our own mapping to ranges, so a seed gives the same rolls with every standard library.
class SeededRandom final : public Random {
public:
    /// A source whose sequence is fixed by `seed`.
    explicit SeededRandom(std::uint32_t seed);

    /// A uniformly random integer in [a, b), by rejection so no value is favoured; draws nothing when b <= a.
    int Range(int a, int b) override;
    /// A uniformly random float in [a, b] from one 32-bit draw; a range given backwards gives values between b and a.
    float Range(float a, float b) override;

private:
    std::mt19937 m_engine;
};

} // namespace platform
