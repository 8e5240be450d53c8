// The wildcard match the AFK window uses to tell whether a chat line is
// addressed to the member.
#pragma once

#include "platform/types.h"

namespace aol {

// Whether the whole text matches the pattern, character by character on
// character codes:
//   *      any run of characters, also none
//   ?      any one character
//   #      any one digit (0-9)
//   [abc]  one character of the list; "a-z" inside gives a range, and "!"
//          right after "[" negates the list
//   other  only itself
// A "[" without a closing "]" matches itself. Nothing past the pattern's end
// is ever read.
bool MatchPattern(const Text& text, const Text& pattern);

}  // namespace aol
