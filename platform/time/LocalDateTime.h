#pragma once

#include <compare>
#include <cstdint>

namespace platform {

/// A wall-clock date and time on the player's device, with no time zone, to the millisecond.
/// The stored times of the spin timer and the daily reward are of this kind: they are compared with
/// the device's local time as the player sees it, so setting the device's clock or zone back or on
/// changes the time the game counts as spent away.
class LocalDateTime {
public:
    /// Midnight at the start of 1970-01-01.
    constexpr LocalDateTime() = default;

    /// The given civil date and time; the fields must pass IsValidCivil, or the call stops the program.
    static LocalDateTime FromCivil(
        int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    /// The time that lies the given milliseconds after 1970-01-01 00:00:00 (before it when negative).
    static constexpr LocalDateTime FromMilliseconds(std::int64_t milliseconds) { return LocalDateTime(milliseconds); }

    /// True when the fields name a real date and time in years 1 to 9999 (leap days included, no leap seconds).
    static bool IsValidCivil(
        int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    /// The number of days in the month (1 to 12) of the year, 29 for February of a leap year.
    static int DaysInMonth(int year, int month);

    /// The calendar year.
    int Year() const;
    /// The month, 1 to 12.
    int Month() const;
    /// The day of the month, 1 to 31.
    int Day() const;
    /// The hour of the day, 0 to 23.
    int Hour() const;
    /// The minute of the hour, 0 to 59.
    int Minute() const;
    /// The second of the minute, 0 to 59.
    int Second() const;
    /// The millisecond of the second, 0 to 999.
    int Millisecond() const;

    /// This time moved by the given seconds (back when negative), rounded to the nearest millisecond.
    LocalDateTime AddSeconds(double seconds) const;
    /// This time moved by whole days of 86400 seconds, keeping the time of day.
    LocalDateTime AddDays(int days) const;
    /// This time minus the earlier one, in seconds; negative when `earlier` is in fact later.
    double SecondsSince(LocalDateTime earlier) const;

    /// Milliseconds since 1970-01-01 00:00:00 (negative before it).
    constexpr std::int64_t MillisecondsSinceEpoch() const { return m_milliseconds; }

    friend constexpr auto operator<=>(LocalDateTime, LocalDateTime) = default;
    friend constexpr bool operator==(LocalDateTime, LocalDateTime) = default;

private:
    constexpr explicit LocalDateTime(std::int64_t milliseconds) : m_milliseconds(milliseconds) {}

    std::int64_t m_milliseconds = 0;
};

} // namespace platform
