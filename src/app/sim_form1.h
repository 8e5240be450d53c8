// Form1 on the simulated desktop: the window and its controls are simulated
// windows of the program's process, so tests read every property and press
// the buttons as a person would (a click posted to the button). As the real
// window: one AFK window at a time (a second one brings the first forward
// and opens nothing), the focus in Text1 at start with its text selected,
// the focus back on the control that had it when the window is activated
// again, and Text1 showing what the room gets of a paste. Timer1 and
// Chat1's scan timer are desktop timers; the message boxes are the
// program's own, through the platform's MessageBox. The window ends as on
// Windows: WM_CLOSE, or WM_QUERYENDSESSION and WM_ENDSESSION when the
// session ends; no exception leaves its window procedure or its timers.
#pragma once

#include "app/chat1.h"
#include "app/form1.h"
#include "platform/sim/desktop.h"

namespace aol {

struct SimForm1Options {
    double timer1Interval = kTimer1Interval;
    double scanInterval = chat1::kScanInterval;
    int dpi = 96;
};

class SimForm1 : public Form1Face {
public:
    // Class names of the window and its controls.
    static constexpr const char* kFormClass = "AfkForm";
    static constexpr const char* kTextBoxClass = "Edit";
    static constexpr const char* kButtonClass = "Button";
    static constexpr const char* kLabelClass = "Static";

    explicit SimForm1(SimForm1Options options = SimForm1Options());
    // Takes the window away without the unload steps when it is still open.
    ~SimForm1() override;
    SimForm1(const SimForm1&) = delete;
    SimForm1& operator=(const SimForm1&) = delete;

    // The name of the session's mutex that one open AFK window holds.
    static constexpr const char* kOneWindowMutex = "AfkWindow";

    // Opens the window (the load steps run; returns when they are done).
    // While another AFK window is open this one does not open: the other is
    // restored when minimized, brought to the front and activated.
    void Open();
    // Whether the window is on the desktop.
    bool IsOpen() const;

    Hwnd Window() const { return window_; }
    Hwnd Text1() const { return text1_; }
    Hwnd Command1() const { return command1_; }
    Hwnd Command2() const { return command2_; }
    Hwnd Label1() const { return label1_; }
    Form1& Form() { return form_; }
    int Timer1Id() const { return timer1_; }

    // Form1Face
    Hwnd Form1Window() override { return window_; }
    Text Text1Text() override;
    Text Label1Caption() override;
    void SetLabel1Caption(const Text& caption) override;
    bool Timer1Enabled() override;
    void SetTimer1Enabled(bool enabled) override;
    void ShowMessageBox(const Text& text) override;
    Chat1& Chat() override { return chat_; }

private:
    std::optional<std::intptr_t> Handle(std::uint32_t message, std::uintptr_t wParam,
                                        std::intptr_t lParam);
    void Close();
    void StopTimers();
    // A control's procedure: notes that it got the focus.
    sim::WndProc NotingFocus();
    void ShowText1AsSaid();
    void ReleaseOneWindow();
    void SetScanTimer(bool run);

    sim::Desktop& desktop_;
    SimForm1Options options_;
    Chat1 chat_;
    Form1 form_;
    Hwnd window_ = 0, text1_ = 0, command1_ = 0, command2_ = 0, label1_ = 0;
    int timer1_ = 0;
    int scanTimer_ = 0;
    Hwnd lastFocus_ = 0;  // the control that had the focus last
    bool oneWindow_ = false;  // this window holds the mutex
};

// A person's click on a button of the program: the button down and up,
// posted, so the handler runs from the program's message loop.
void PostClick(Hwnd button);

}  // namespace aol
