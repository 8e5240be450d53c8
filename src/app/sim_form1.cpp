#include "app/sim_form1.h"

#include "app/guard.h"
#include "app/layout.h"
#include "app/text1_shown.h"
#include "client/primitives.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {

namespace {

// At 96 dpi the form's inside height of 825 twips becomes 55 pixels and Label1's top of 840
// becomes 56, so the label stays below the edge.
sim::Desktop::Rect Pixels(const TwipRect& r, int dpi) {
    return sim::Desktop::Rect{TwipsToPixels(r.left, dpi), TwipsToPixels(r.top, dpi),
                              TwipsToPixels(r.width, dpi), TwipsToPixels(r.height, dpi)};
}

}  // namespace

SimForm1::SimForm1(SimForm1Options options)
    : desktop_(sim::Desktop::Current()), options_(options), form_(*this) {
    chat_.SetEventSink(
        [this](int event, const std::vector<Text>& args) { form_.Chat1Event(event, args); });
    chat_.SetScanTimer([this](bool run) { SetScanTimer(run); });
}

SimForm1::~SimForm1() {
    ReleaseOneWindow();
    StopTimers();
    chat_.SetEventSink(nullptr);
    chat_.SetScanTimer(nullptr);
    if (window_ != 0 && desktop_.Exists(window_)) desktop_.DestroyWindow(window_);
}

void SimForm1::Open() {
    if (window_ != 0) return;
    if (!desktop_.TakeNamedMutex(kOneWindowMutex)) {
        // Another AFK window is open: it comes forward, this one says nothing.
        const Hwnd first = desktop_.Find(0, 0, kFormClass, nullptr);
        if (first != 0) {
            if (desktop_.Minimized(first)) desktop_.Restore(first);
            desktop_.BringToFront(first);
            desktop_.Activate(first);
        }
        return;
    }
    oneWindow_ = true;
    const sim::Pid me = desktop_.ProgramPid();
    window_ = desktop_.CreateWindow(
        me, kFormClass, ToAnsi(kForm1Caption), 0, sim::Behaviour::Plain,
        [this](Hwnd, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
            std::optional<std::intptr_t> result;
            if (!RunGuarded([&] { result = Handle(message, wParam, lParam); })) {
                // The handler failed: the window's own behaviour takes the
                // message (a close still closes).
                if (form_.Gone() && desktop_.Exists(window_)) Close();
                return std::optional<std::intptr_t>();
            }
            return result;
        });
    text1_ = desktop_.CreateWindow(me, kTextBoxClass, ToAnsi(kText1Start), window_,
                                   sim::Behaviour::Edit, NotingFocus());
    command1_ = desktop_.CreateWindow(me, kButtonClass, "afk on", window_, sim::Behaviour::Button,
                                      NotingFocus());
    command2_ = desktop_.CreateWindow(me, kButtonClass, "afk off", window_,
                                      sim::Behaviour::Button, NotingFocus());
    label1_ = desktop_.CreateWindow(me, kLabelClass, ToAnsi(kLabel1Start), window_);
    desktop_.SetPosition(window_, Pixels(layout::kForm1, options_.dpi));
    desktop_.SetPosition(text1_, Pixels(layout::kText1, options_.dpi));
    desktop_.SetPosition(command1_, Pixels(layout::kCommand1, options_.dpi));
    desktop_.SetPosition(command2_, Pixels(layout::kCommand2, options_.dpi));
    desktop_.SetPosition(label1_, Pixels(layout::kLabel1, options_.dpi));
    // The window is shown active, the focus in Text1 with the prompt
    // selected: what the member types at once replaces it.
    plat::SendToWindow(text1_, msg::EM_SETSEL, 0, -1, nullptr, 1.0);
    lastFocus_ = text1_;
    desktop_.Activate(window_);
    form_.Load();
}

sim::WndProc SimForm1::NotingFocus() {
    return [this](Hwnd control, std::uint32_t message, std::uintptr_t,
                  std::intptr_t) -> std::optional<std::intptr_t> {
        if (message == msg::WM_SETFOCUS) lastFocus_ = control;
        return std::nullopt;
    };
}

void SimForm1::ShowText1AsSaid() {
    std::uint32_t start = 0, end = 0;
    plat::SendToWindow(text1_, msg::EM_GETSEL, reinterpret_cast<std::uintptr_t>(&start),
                       reinterpret_cast<std::intptr_t>(&end), nullptr, 1.0);
    const auto said = AsTheRoomGetsIt({desktop_.ShownText(text1_), start, end});
    if (!said) return;
    plat::SendSetText(text1_, said->text, 1.0);
    plat::SendToWindow(text1_, msg::EM_SETSEL, said->selStart,
                       static_cast<std::intptr_t>(said->selEnd), nullptr, 1.0);
}

void SimForm1::ReleaseOneWindow() {
    if (oneWindow_) desktop_.ReleaseNamedMutex(kOneWindowMutex);
    oneWindow_ = false;
}

bool SimForm1::IsOpen() const { return window_ != 0 && desktop_.Exists(window_); }

std::optional<std::intptr_t> SimForm1::Handle(std::uint32_t message, std::uintptr_t wParam,
                                              std::intptr_t lParam) {
    switch (message) {
    case msg::WM_COMMAND: {
        const Hwnd from = static_cast<Hwnd>(lParam);
        if (from == text1_ && (wParam >> 16) == msg::EN_CHANGE) ShowText1AsSaid();
        else if (from == command1_) form_.Command1Click();
        else if (from == command2_) form_.Command2Click();
        return 0;
    }
    case msg::WM_SETFOCUS:
        // Activated again: the focus goes back to the control that had it.
        desktop_.SetFocus(desktop_.Exists(lastFocus_) ? lastFocus_ : text1_);
        return 0;
    case msg::WM_CLOSE:
        Close();
        return 0;
    case msg::WM_QUERYENDSESSION:
        return 1;  // the session may end
    case msg::WM_ENDSESSION:
        if (wParam != 0) Close();
        return 0;
    default:
        return std::nullopt;
    }
}

void SimForm1::Close() {
    // A closing window is not the open AFK window any more: a start from now
    // on opens a window of its own.
    ReleaseOneWindow();
    // Once the unload steps ran (or failed on the way), the window goes.
    if (!form_.Unload() && !form_.Gone()) return;
    StopTimers();
    if (desktop_.Exists(window_)) desktop_.DestroyWindow(window_);
}

void SimForm1::StopTimers() {
    if (timer1_ != 0) desktop_.KillTimer(timer1_);
    if (scanTimer_ != 0) desktop_.KillTimer(scanTimer_);
    timer1_ = scanTimer_ = 0;
}

Text SimForm1::Text1Text() { return IsOpen() ? GetText(text1_) : Text(); }
Text SimForm1::Label1Caption() { return IsOpen() ? GetText(label1_) : Text(); }
void SimForm1::SetLabel1Caption(const Text& caption) {
    if (IsOpen()) SetText(label1_, caption);
}

bool SimForm1::Timer1Enabled() { return timer1_ != 0 && desktop_.TimerActive(timer1_); }

// Enabling again 40 seconds into a minute leaves the next tick 20 seconds away; disabling first
// starts a full interval.
void SimForm1::SetTimer1Enabled(bool enabled) {
    if (!enabled) {
        if (timer1_ != 0) desktop_.KillTimer(timer1_);
        timer1_ = 0;
        return;
    }
    if (Timer1Enabled() || !IsOpen()) return;  // a running minute goes on
    timer1_ = desktop_.SetTimer(window_, options_.timer1Interval,
                                [this] { RunGuarded([this] { form_.Timer1Timer(); }); });
}

void SimForm1::SetScanTimer(bool run) {
    if (!run) {
        if (scanTimer_ != 0) desktop_.KillTimer(scanTimer_);
        scanTimer_ = 0;
        return;
    }
    if ((scanTimer_ != 0 && desktop_.TimerActive(scanTimer_)) || !IsOpen()) return;
    scanTimer_ = desktop_.SetTimer(window_, options_.scanInterval,
                                   [this] { RunGuarded([this] { chat_.Look(); }); });
}

void SimForm1::ShowMessageBox(const Text& text) {
    plat::ShowMessageBox(window_, text, kProgramTitle, msg::MB_OK);
}

// Posted input keeps its order, so keys posted to a text box before the click are in its text when
// the handler reads it.
void PostClick(Hwnd button) {
    plat::PostToWindow(button, msg::WM_LBUTTONDOWN, 0, 0);
    plat::PostToWindow(button, msg::WM_LBUTTONUP, 0, 0);
}

}  // namespace aol
