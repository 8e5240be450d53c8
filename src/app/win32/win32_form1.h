// Form1 as a real Windows window: the exact layout converted from twips to
// pixels at the system's DPI (the programs are marked DPI-aware by their
// manifest), a fixed single border without minimize or maximize button, a
// black background, its own icon, Text1 in Arial 8.25 points, the two
// buttons, Label1 below the inside area, Timer1 and Chat1's scan timer as
// window timers, and the program's modal message boxes. Tab and Shift+Tab
// move between Text1 and the buttons (the message loop hands the window's
// keys to IsDialogMessage, see win32::TakeDialogKey). At start the focus is
// in Text1 with the prompt selected, so what the member types at once
// replaces it; whenever the window is activated again (restored, or a box
// closed) the focus goes back to the control that had it last. Text1 shows
// what the room will get of a paste (text1_shown.h). Closing and the
// session ending run the unload steps once; no exception leaves the window
// procedure.
#pragma once

#include <functional>

#include "app/chat1.h"
#include "app/form1.h"
#include "app/win32/gdi.h"
#include "platform/win32/win32.h"

namespace aol {

struct Win32Form1Options {
    unsigned timer1Milliseconds = static_cast<unsigned>(kTimer1Interval * 1000);
    unsigned scanMilliseconds = static_cast<unsigned>(chat1::kScanInterval * 1000 + 0.5);
    // Called when the window begins to close (before the unload steps).
    std::function<void()> closing;
};

class Win32Form1 : public Form1Face {
public:
    // Class name of the window.
    static constexpr const char* kClassName = "AfkForm";

    explicit Win32Form1(Win32Form1Options options);
    ~Win32Form1() override;
    Win32Form1(const Win32Form1&) = delete;
    Win32Form1& operator=(const Win32Form1&) = delete;

    // Creates and shows the window, then runs the load steps. False when the
    // window could not be made.
    bool Open(HINSTANCE instance, int show);

    // Form1Face
    Hwnd Form1Window() override;
    Text Text1Text() override;
    Text Label1Caption() override;
    void SetLabel1Caption(const Text& caption) override;
    bool Timer1Enabled() override { return timer1On_; }
    void SetTimer1Enabled(bool enabled) override;
    void ShowMessageBox(const Text& text) override;
    Chat1& Chat() override { return chat_; }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The controls' procedure in front of their own: notes the focus.
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam,
                                        LPARAM lParam);
    void NoteFocus(HWND control);
    void ShowText1AsSaid();
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls(int dpi);
    void SetScanTimer(bool run);
    // Runs the unload steps (once) and takes the window away.
    void Close();

    Win32Form1Options options_;
    Chat1 chat_;
    Form1 form_;
    HWND window_ = nullptr;
    HWND text1_ = nullptr, command1_ = nullptr, command2_ = nullptr, label1_ = nullptr;
    HWND lastFocus_ = nullptr;  // the control that got the focus last
    struct Subclassed {
        HWND control = nullptr;
        WNDPROC own = nullptr;  // the control's own procedure
    };
    Subclassed subclassed_[3];
    bool showingAsSaid_ = false;
    // Outlive the window, which uses them (destroyed in the destructor's body).
    gdi::Font font_;
    gdi::Icon icon_, smallIcon_;
    gdi::Brush black_;
    bool timer1On_ = false;
    bool scanOn_ = false;
};

// The program's icon, drawn in code: a dark tile with a crescent moon and
// "zz" (the member is away), at the given size in pixels.
gdi::Icon MakeAfkIcon(int size);

}  // namespace aol
