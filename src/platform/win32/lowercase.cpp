// The system's own lower-case mapping for the user's locale, one character
// for one.
#include "platform/platform.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace aol::plat {

char16_t LowerChar(char16_t c) {
    WCHAR buffer[1] = {static_cast<WCHAR>(c)};
    CharLowerBuffW(buffer, 1);
    return static_cast<char16_t>(buffer[0]);
}

}  // namespace aol::plat
