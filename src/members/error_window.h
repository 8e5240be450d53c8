// The client's "Error" window, which lists the recipients of a mail it
// refused: how many there are and each one's screen name.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace aol {

// The client's "Error" window (an "AOL Child" of the client area with that
// caption) and its first "_AOL_View", or 0.
Hwnd FindErrorWindow();
Hwnd FindErrorView(Hwnd errorWindow);

// The number of lines of the error view's text less the two heading lines;
// 0 without an error window. As the client's layout has it, an empty view
// gives -2 and a one-line text -1.
std::int32_t ErrorCount();

// The screen name on the n-th refused line (n from 1; line n + 2 of the
// text): the characters before the line's first "-" less the one separating
// character before it. Empty without an error window, for n past
// ErrorCount(), for a line without "-" or beginning with it, and for n below
// 1 (the heading lines are no names). Reads the view once, so walking n from
// 1 to ErrorCount() costs one read of the view per name.
Text ErrorName(std::int32_t n);

}  // namespace aol
