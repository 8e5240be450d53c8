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

double MonotonicSeconds() {
    LARGE_INTEGER frequency{};
    LARGE_INTEGER counter{};
    if (!::QueryPerformanceFrequency(&frequency) || frequency.QuadPart == 0 ||
        !::QueryPerformanceCounter(&counter))
        return static_cast<double>(::GetTickCount64()) / 1000.0;
    const long long whole = counter.QuadPart / frequency.QuadPart;
    const long long rest = counter.QuadPart % frequency.QuadPart;
    return static_cast<double>(whole) +
           static_cast<double>(rest) / static_cast<double>(frequency.QuadPart);
}

}  // namespace aol::plat
