// Form1 as a real Windows window: the exact layout converted from twips to
// pixels at the system's DPI, a fixed single border without minimize or
// maximize button, a black background, its own icon, Text1 in Arial 8.25
// points, the two buttons, Label1 below the inside area, Timer1 and Chat1's
// scan timer as window timers, and the program's modal message boxes.
#pragma once

#include "app/chat1.h"
#include "app/form1.h"
#include "platform/win32/win32.h"

namespace aol {

struct Win32Form1Options {
    unsigned timer1Milliseconds = static_cast<unsigned>(kTimer1Interval * 1000);
    unsigned scanMilliseconds = static_cast<unsigned>(chat1::kScanInterval * 1000 + 0.5);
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
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls(int dpi);
    void SetScanTimer(bool run);

    Win32Form1Options options_;
    Chat1 chat_;
    Form1 form_;
    HWND window_ = nullptr;
    HWND text1_ = nullptr, command1_ = nullptr, command2_ = nullptr, label1_ = nullptr;
    HFONT font_ = nullptr;
    HICON icon_ = nullptr, smallIcon_ = nullptr;
    HBRUSH black_ = nullptr;
    bool timer1On_ = false;
    bool scanOn_ = false;
};

// The program's icon, drawn in code: a dark tile with a crescent moon and
// "zz" (the member is away), at the given size in pixels.
HICON MakeAfkIcon(int size);

}  // namespace aol
