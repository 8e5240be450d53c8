// The time of day and a monotonic clock, from kernel32.
#include "platform/win32/win32.h"

namespace aol::plat {

double TimeOfDay() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return static_cast<double>(now.wHour) * 3600.0 +
           static_cast<double>(now.wMinute) * 60.0 +
           static_cast<double>(now.wSecond) +
           static_cast<double>(now.wMilliseconds) / 1000.0;
}

namespace {

// Milliseconds from the 32-bit tick count, which wraps every 49.7 days: each
// wrap seen since the last reading adds 2^32. (Windows XP has no 64-bit tick
// count.) The library reads its clock from one thread.
double TickSeconds() {
    static DWORD last = 0;
    static unsigned long long wraps = 0;
    const DWORD now = ::GetTickCount();
    if (now < last) ++wraps;
    last = now;
    return static_cast<double>((wraps << 32) + now) / 1000.0;
}

}  // namespace

// The performance counter, which every Windows from XP on provides; the tick
// count should it fail.
double MonotonicSeconds() {
    LARGE_INTEGER frequency{};
    LARGE_INTEGER counter{};
    if (!::QueryPerformanceFrequency(&frequency) || frequency.QuadPart == 0 ||
        !::QueryPerformanceCounter(&counter))
        return TickSeconds();
    const long long whole = counter.QuadPart / frequency.QuadPart;
    const long long rest = counter.QuadPart % frequency.QuadPart;
    return static_cast<double>(whole) +
           static_cast<double>(rest) / static_cast<double>(frequency.QuadPart);
}

}  // namespace aol::plat
