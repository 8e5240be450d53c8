// The simulated desktop's upper-case mapping, one character for one: the
// capital whose lower-case form (LowerChar) the character is, so the two
// mappings agree with each other and, on Windows-1252, with Windows.
#include "platform/platform.h"

namespace aol::plat {

char16_t UpperChar(char16_t c) {
    // Small letters whose capital is not at one of the usual distances.
    switch (c) {
    case 0x00FF: return 0x0178;  // y with diaeresis
    case 0x03AC: return 0x0386;
    case 0x03CC: return 0x038C;
    case 0x03C2: return 0x03A3;  // final sigma
    case 0x04CF: return 0x04C0;
    default: break;
    }
    // The distances between a capital and its small letter in the blocks
    // LowerChar covers.
    for (int distance : {0x20, 1, 0x50, 0x25, 0x3F}) {
        if (c < distance) continue;
        const auto capital = static_cast<char16_t>(c - distance);
        if (capital != c && LowerChar(capital) == c) return capital;
    }
    return c;
}

}  // namespace aol::plat
