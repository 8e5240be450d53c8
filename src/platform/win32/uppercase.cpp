// The system's own upper-case mapping for the user's locale, one character
// for one.
#include "platform/win32/win32.h"

namespace aol::plat {

char16_t UpperChar(char16_t c) {
    WCHAR buffer[1] = {static_cast<WCHAR>(c)};
    CharUpperBuffW(buffer, 1);
    return static_cast<char16_t>(buffer[0]);
}

}  // namespace aol::plat
