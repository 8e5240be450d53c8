// Small actions on a window the caller has already found: a click, the space
// key, closing, showing and hiding a window, and letting the member drag one
// of the program's own windows by any point.
#pragma once

#include "platform/types.h"

namespace aol {

// A click on the control: WM_LBUTTONDOWN then WM_LBUTTONUP, both sent, so the
// client has handled the click when this returns.
void ClickIcon(Hwnd window);

// The space key on the control: WM_KEYDOWN then WM_KEYUP with key 32, both
// sent. Presses a button of the client's message boxes.
void PressSpace(Hwnd window);

// Posts WM_CLOSE and returns at once; the window closes when the client gets
// to the message, so a lookup right afterwards may still find it.
void CloseWindow(Hwnd window);

// Shown (SW_SHOW) or hidden (SW_HIDE): the program's own window before these
// return, another process's window when that process gets to it (a hung
// one does not hold the caller).
void UnhideWindow(Hwnd window);
void HideWindow(Hwnd window);

// Starts the window manager's move loop on one of the program's windows as
// if the member had pressed the mouse on its caption. Called while the left
// button is down on the window's body; returns when the button is released.
void DragForm(Hwnd window);

}  // namespace aol
