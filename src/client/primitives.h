// The smallest building blocks: a pause that keeps the program responsive,
// reading and writing window texts, and keeping a program window on top.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace aol {

// Waits whole seconds while letting the program's window messages run. The
// start is the time of day rounded to the nearest second (a half to the even
// neighbour), so a pause lasts from half a second less to half a second more
// than asked; 0 lasts from nothing to half a second. Negative: returns at once.
void Pause(std::int32_t seconds);

// Pause, cut short once the monotonic clock (plat::MonotonicSeconds) reaches
// deadline: for a wait that pauses between its looks and must still end at
// ClientWaitLimit.
void PauseUntil(std::int32_t seconds, double deadline);

Text GetCaption(Hwnd window);
// The control's text, taken whole (see plat::ReadWholeText): a text that
// changes under the read is read again, and one that cannot be read whole
// gives the empty text, never a cut one.
Text GetText(Hwnd control);
// The same, telling a text that was read (true, also when empty) from one
// that was not: no control, no answer in time, or never still long enough
// to be read whole (false, *text empty).
bool ReadText(Hwnd control, Text* text);
Text GetListText(Hwnd list);
void SetText(Hwnd control, const Text& text);
// Above all windows that are not topmost, or back in the ordinary layer.
// The program's own window changes before these return; another process's
// window changes when that process gets to it, so one that hangs does not
// hold the caller.
void StayOnTop(Hwnd window);
void NotOnTop(Hwnd window);

// Rounds to the nearest whole number, a half going to the even neighbour.
double RoundHalfEven(double value);

}  // namespace aol
