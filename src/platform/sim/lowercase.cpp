// The simulated desktop's lower-case mapping, one character for one. It
// agrees with the Windows mapping on every character of Windows-1252 (A-Z,
// the accented capitals U+00C0..U+00DE except the multiplication sign, and
// the capitals S, Z and Y with caron or diaeresis and the OE ligature), and
// covers the rest of the Latin-1 and Latin Extended-A letters, basic Greek,
// Cyrillic and the full-width Latin capitals.
#include "platform/platform.h"

namespace aol::plat {

namespace {

// In blocks where capitals and small letters alternate: the capital at an
// even (or odd) code point is followed by its small letter.
bool AlternatingCapital(char16_t c, char16_t first, char16_t last, bool evenCapitals) {
    return c >= first && c <= last && ((c % 2 == 0) == evenCapitals);
}

}  // namespace

char16_t LowerChar(char16_t c) {
    // Basic Latin and Latin-1.
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
    if (c < 0x00C0) return c;
    if (c <= 0x00DE) return c == 0x00D7 ? c : static_cast<char16_t>(c + 0x20);
    if (c < 0x0100) return c;

    // Latin Extended-A. U+0130 (capital I with dot) is left as it is: its
    // small form depends on the language.
    if (AlternatingCapital(c, 0x0100, 0x012F, true) ||
        AlternatingCapital(c, 0x0132, 0x0137, true) ||
        AlternatingCapital(c, 0x0139, 0x0148, false) ||
        AlternatingCapital(c, 0x014A, 0x0177, true) ||
        AlternatingCapital(c, 0x0179, 0x017E, false)) {
        return static_cast<char16_t>(c + 1);
    }
    if (c == 0x0178) return 0x00FF;  // capital Y with diaeresis
    if (c < 0x0370) return c;

    // Greek.
    if (c == 0x0386) return 0x03AC;
    if (c >= 0x0388 && c <= 0x038A) return static_cast<char16_t>(c + 0x25);
    if (c == 0x038C) return 0x03CC;
    if (c == 0x038E || c == 0x038F) return static_cast<char16_t>(c + 0x3F);
    if (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) return static_cast<char16_t>(c + 0x20);
    if (c < 0x0400) return c;

    // Cyrillic.
    if (c <= 0x040F) return static_cast<char16_t>(c + 0x50);
    if (c <= 0x042F) return static_cast<char16_t>(c + 0x20);
    if (AlternatingCapital(c, 0x0460, 0x0481, true) ||
        AlternatingCapital(c, 0x048A, 0x04BF, true) ||
        AlternatingCapital(c, 0x04C1, 0x04CE, false) ||
        AlternatingCapital(c, 0x04D0, 0x04FF, true)) {
        return static_cast<char16_t>(c + 1);
    }
    if (c == 0x04C0) return 0x04CF;

    // Full-width Latin capitals.
    if (c >= 0xFF21 && c <= 0xFF3A) return static_cast<char16_t>(c + 0x20);
    return c;
}

}  // namespace aol::plat
