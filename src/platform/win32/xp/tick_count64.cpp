// GetTickCount64 for Windows XP, which lacks it. The toolchain's thread
// library (libwinpthread, linked statically) calls it for its timed waits;
// this definition of its import slot is linked into every Windows program,
// so no program imports it from kernel32 and each starts on Windows XP.
// Our own code uses the performance counter (platform/win32/clock.cpp).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

// Milliseconds on the performance counter, which every Windows from XP on
// provides; the 32-bit tick count should it fail. No state: callers on any
// thread get a clock that only goes forward.
ULONGLONG WINAPI TickCount64() {
    LARGE_INTEGER frequency{};
    LARGE_INTEGER counter{};
    if (!::QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0 ||
        !::QueryPerformanceCounter(&counter))
        return ::GetTickCount();
    const ULONGLONG ticks = static_cast<ULONGLONG>(counter.QuadPart);
    const ULONGLONG perSecond = static_cast<ULONGLONG>(frequency.QuadPart);
    return ticks / perSecond * 1000 + ticks % perSecond * 1000 / perSecond;
}

}  // namespace

// The import slot the runtime's call goes through, by its exact linker name
// (64-bit Windows neither decorates the name nor prefixes an underscore).
#ifdef _WIN64
#define AOL_TICK_COUNT64_SLOT "__imp_GetTickCount64"
#else
#define AOL_TICK_COUNT64_SLOT "__imp__GetTickCount64@0"
#endif
extern "C" {
extern ULONGLONG(WINAPI* aolTickCount64Slot)() __asm__(AOL_TICK_COUNT64_SLOT);
__attribute__((used)) ULONGLONG(WINAPI* aolTickCount64Slot)() = TickCount64;
}
