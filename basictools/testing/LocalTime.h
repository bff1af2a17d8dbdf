#pragma once

// Test support: moments of the local calendar, as a user's clock shows them.

#include <chrono>
#include <ctime>

namespace Velmara::Testing {

// That date and time of the local calendar (month 1 to 12), daylight saving left to the system.
inline std::tm LocalCalendar(int year, int month, int day, int hour, int minute, int second = 0)
{
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    time.tm_isdst = -1;
    return time;
}

// The same as an instant of the system clock.
inline std::chrono::system_clock::time_point LocalInstant(int year, int month, int day, int hour, int minute,
                                                          int second = 0)
{
    std::tm time = LocalCalendar(year, month, day, hour, minute, second);
    return std::chrono::system_clock::from_time_t(std::mktime(&time));
}

}  // namespace Velmara::Testing
