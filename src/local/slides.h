// One of the program's own top-level windows slid across or off the screen
// in steps of 300 twips, one step a pass, with the program's pending window
// messages run once per pass so that the window is redrawn. Positions and
// sizes are in twips (the window's pixels times the screen's twips per
// pixel), as single-precision numbers; each pass drops the moving edge's
// fraction before the step. The window always moves at least once and stays
// where the last pass left it.
//
// A slide ends when its end test holds after a pass:
//   SlideDown   the top edge is below 7200 twips (a fixed mark)
//   SlideUp     the top edge is above minus the window's height
//   SlideLeft   the left edge is left of minus the window's width
//   SlideRight  the left edge is right of the screen's width
// (sizes and the screen's width read afresh in every pass). It also ends
// when the window is gone, and when a pass leaves the edge no further along
// than it was (a minimized window, or a handler that holds the window in
// place), so no slide goes on without end. On a window of another thread
// (another process's), each move is left to that thread and the slide waits
// for the thread to have made it; those waits together end within the wait
// limit (ClientWaitLimit), after which the slide ends where the window is.
#pragma once

#include "platform/types.h"

namespace aol {

constexpr float kSlideStep = 300.0f;
constexpr float kSlideDownMark = 7200.0f;

void SlideDown(Hwnd window);
void SlideUp(Hwnd window);
void SlideLeft(Hwnd window);
void SlideRight(Hwnd window);

}  // namespace aol
