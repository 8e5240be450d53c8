#include "app/match.h"

#include <cstddef>

namespace aol {
namespace {

// Matches one pattern element (not "*") at pattern[at] against ch; *next is
// where the element after it starts, whether it matched or not.
bool MatchElement(const Text& pattern, std::size_t at, char16_t ch, std::size_t* next) {
    const char16_t p = pattern[at];
    if (p == u'?') {
        *next = at + 1;
        return true;
    }
    if (p == u'#') {
        *next = at + 1;
        return ch >= u'0' && ch <= u'9';
    }
    if (p != u'[') {
        *next = at + 1;
        return ch == p;
    }

    // A bracket list runs to the first "]" after "[" (and after the "!" that
    // negates it). Without one, the "[" is an ordinary character.
    std::size_t first = at + 1;
    bool negated = false;
    if (first < pattern.size() && pattern[first] == u'!') {
        negated = true;
        ++first;
    }
    const std::size_t close = pattern.find(u']', first);
    if (close == Text::npos) {
        *next = at + 1;
        return ch == u'[';
    }
    *next = close + 1;

    bool inList = false;
    for (std::size_t i = first; i < close; ++i) {
        // "x-y" with characters on both sides of the hyphen is a range; a
        // hyphen first or last in the list is itself.
        if (i + 2 < close && pattern[i + 1] == u'-') {
            if (ch >= pattern[i] && ch <= pattern[i + 2]) inList = true;
            i += 2;
        } else if (pattern[i] == ch) {
            inList = true;
        }
    }
    return inList != negated;
}

}  // namespace

bool MatchPattern(const Text& text, const Text& pattern) {
    // Every element but "*" takes exactly one character, so going back to
    // the last "*" and letting it take one more character is enough.
    std::size_t t = 0;
    std::size_t p = 0;
    bool haveStar = false;
    std::size_t afterStar = 0;  // pattern position after the last "*"
    std::size_t starText = 0;   // text position that "*" has reached
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            ++p;
            haveStar = true;
            afterStar = p;
            starText = t;
            continue;
        }
        std::size_t next = p;
        if (p < pattern.size() && MatchElement(pattern, p, text[t], &next)) {
            p = next;
            ++t;
            continue;
        }
        if (!haveStar) return false;
        p = afterStar;
        t = ++starText;
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

}  // namespace aol
