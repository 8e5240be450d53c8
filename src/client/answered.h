// Actions that tell whether the client answered: a routine that finds the
// client did not handle a message within ClientWaitLimit stops there, rather
// than waiting for it once more at every later message or wait.
#pragma once

#include "platform/types.h"

namespace aol {

// ClickIcon, true when the client handled both messages in time; the
// button-up is not sent after a button-down the client did not handle.
bool ClickIconAnswered(Hwnd icon);

// PressSpace, the same way.
bool PressSpaceAnswered(Hwnd button);

// Whether the window's owner handles a message in time (WM_GETTEXTLENGTH,
// sent): for a routine about to wait for a window that a hung client would
// never show.
bool ClientAnswers(Hwnd window);

// GetText, but giving the client no more than seconds to answer: a wait
// that reads a control on every pass still ends at its limit when the
// client hangs. False, with *text empty, when there is no control, no time
// left, or no answer in it; true for a text read whole, also when empty.
bool ReadTextWithin(Hwnd control, double seconds, Text* text);

}  // namespace aol
