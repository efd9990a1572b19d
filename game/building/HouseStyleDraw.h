#pragma once

#include <cstdint>

/// The generator's own source of choices: a SplitMix64 sequence from a seed, with whole-number results only
/// (sizes are drawn in whole steps and scaled), so the desktop and the browser make the same house. Not the
/// standard library's distributions, whose results differ between standard libraries.
class HouseStyleDraw {
public:
    /// A sequence for house `houseNumber` of generator `version`; `stream` keeps separate choices apart.
    /// Version 2 draws the very choices of version 1 and builds a few of them differently, so that a house
    /// it did not change stays as it was.
    HouseStyleDraw(int houseNumber, int version, int stream = 0)
        : m_state(Mix(Mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(houseNumber)) * 0x9e3779b97f4a7c15ULL
                          + static_cast<std::uint64_t>(static_cast<std::uint32_t>(version >= 2 ? 1 : version)))
              + static_cast<std::uint64_t>(static_cast<std::uint32_t>(stream)) * 0xbf58476d1ce4e5b9ULL)),
          m_version(version), m_houseNumber(houseNumber)
    {
    }

    /// The generator's version the house is made by.
    int Version() const { return m_version; }

    /// A sequence of its own for one more choice of the same house, which leaves this one's untouched.
    HouseStyleDraw Aside(int stream) const { return HouseStyleDraw(m_houseNumber, m_version, stream); }

    /// The next 32 bits of the sequence.
    std::uint32_t Next()
    {
        m_state += 0x9e3779b97f4a7c15ULL;
        return static_cast<std::uint32_t>(Mix(m_state) >> 32);
    }

    /// A whole number from `low` to `high`, both included.
    int Int(int low, int high)
    {
        if (high <= low)
            return low;
        const auto span = static_cast<std::uint32_t>(high - low) + 1u;
        return low + static_cast<int>(Next() % span);
    }

    /// A size from `low` to `high` in steps of `step` (all in world units), the same on every target.
    float Steps(float low, float high, float step)
    {
        const int count = static_cast<int>((high - low) / step + 0.5f);
        return low + step * static_cast<float>(Int(0, count));
    }

    /// True `percent` times in a hundred.
    bool Chance(int percent) { return Int(0, 99) < percent; }

private:
    static std::uint64_t Mix(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    std::uint64_t m_state;
    int m_version;
    int m_houseNumber;
};
