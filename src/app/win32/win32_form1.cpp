#include "app/win32/win32_form1.h"

#include <string>

#include "app/guard.h"
#include "app/layout.h"
#include "app/text1_shown.h"
#include "client/primitives.h"
#include "platform/codepage.h"

namespace aol {

namespace {

// SetTimer takes these ids and WM_TIMER brings them back in wParam. They must differ, as both
// timers belong to the same window and an equal id would replace the other timer.
constexpr UINT_PTR kTimer1 = 1;
constexpr UINT_PTR kScanTimer = 2;
// CreateControls passes these ids in the menu argument of each child window; a button's id returns
// in the low word of WM_COMMAND.
constexpr int kCommand1Id = 101;
constexpr int kCommand2Id = 102;
constexpr int kText1Id = 103;
constexpr int kLabel1Id = 104;

// Open uses this style both to compute the outer size and to create the window; if the two
// differed, the inside area would miss its laid-out size. Without WS_THICKFRAME the border cannot
// be dragged, and WS_CLIPCHILDREN keeps the black background from being painted over the controls.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_BORDER | WS_CLIPCHILDREN;

int Px(int twips, int dpi) { return TwipsToPixels(twips, dpi); }

int SystemDpi() {
    gdi::ScreenDc screen;
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 96;
    return dpi > 0 ? dpi : 96;
}

Hwnd Plain(HWND window) { return plat::win32::FromHwnd(window); }

}  // namespace

// All shapes scale with size. At 32 the font height is -12, the yellow ellipse fills the box
// (4,8)-(20,28), and the navy one, drawn later in (8,5)-(24,24), covers its upper right, leaving a
// crescent at the lower left.
gdi::Icon MakeAfkIcon(int size) {
    gdi::ScreenDc screen;
    gdi::Bitmap colour(CreateCompatibleBitmap(screen.get(), size, size));
    gdi::Bitmap mask(CreateBitmap(size, size, 1, 1, nullptr));
    gdi::Brush navy(CreateSolidBrush(RGB(16, 24, 80)));
    gdi::Brush yellow(CreateSolidBrush(RGB(250, 210, 40)));
    gdi::Font font(CreateFontA(-size * 3 / 8, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH, "Arial"));
    if (!colour || !mask) return gdi::Icon();
    {
        // The nested scopes set the release order: each selection is undone before the device
        // context is deleted, and both bitmaps are free of it before CreateIconIndirect reads
        // them.
        gdi::MemoryDc dc(screen.get());
        {
            // Colour: a navy tile, a yellow crescent, white "zz".
            gdi::Selection canvas(dc.get(), colour.get());
            RECT all{0, 0, size, size};
            FillRect(dc.get(), &all, navy.get());
            // Without the null pen, the context's default black pen would outline both ellipses.
            gdi::Selection pen(dc.get(), GetStockObject(NULL_PEN));
            {
                gdi::Selection brush(dc.get(), yellow.get());
                Ellipse(dc.get(), size / 8, size / 4, size * 5 / 8, size * 3 / 4 + size / 8);
            }
            {
                gdi::Selection brush(dc.get(), navy.get());
                Ellipse(dc.get(), size / 4, size / 6, size * 3 / 4, size * 5 / 8 + size / 8);
            }
            // The default opaque mode would fill the text's background with white, hiding the
            // white letters.
            SetBkMode(dc.get(), TRANSPARENT);
            SetTextColor(dc.get(), RGB(255, 255, 255));
            gdi::Selection text(dc.get(), font.get());
            RECT corner{size / 2, 0, size, size / 2};
            DrawTextA(dc.get(), "zz", 2, &corner, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        // Mask: all opaque.
        gdi::Selection canvas(dc.get(), mask.get());
        // BLACKNESS writes zero bits, and a zero mask bit shows the colour pixel instead of what
        // lies behind the icon.
        PatBlt(dc.get(), 0, 0, size, size, BLACKNESS);
    }
    // The icon takes copies of the two bitmaps, which are selected nowhere now.
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colour.get();
    info.hbmMask = mask.get();
    return gdi::Icon(CreateIconIndirect(&info));
}

// The callbacks capture this, so the object must stay at one address; copying is deleted for the
// class.
Win32Form1::Win32Form1(Win32Form1Options options) : options_(options), form_(*this) {
    chat_.SetEventSink(
        [this](int event, const std::vector<Text>& args) { form_.Chat1Event(event, args); });
    chat_.SetScanTimer([this](bool run) { SetScanTimer(run); });
}

// The callbacks go first, so chat_ no longer calls into form_ during teardown. Clearing the stored
// pointer then makes Proc give the messages of DestroyWindow to the default handler: neither the
// unload steps nor PostQuitMessage run from here.
Win32Form1::~Win32Form1() {
    chat_.SetEventSink(nullptr);
    chat_.SetScanTimer(nullptr);
    if (window_ && IsWindow(window_)) {
        SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    // The font, icons and brush go with their owners, after the window.
}

bool Win32Form1::Open(HINSTANCE instance, int show) {
    const int dpi = SystemDpi();
    icon_ = MakeAfkIcon(GetSystemMetrics(SM_CXICON));
    smallIcon_ = MakeAfkIcon(GetSystemMetrics(SM_CXSMICON));
    black_ = gdi::Brush(CreateSolidBrush(RGB(0, 0, 0)));

    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hIcon = icon_.get();
    wc.hIconSm = smallIcon_.get();
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = black_.get();
    wc.lpszClassName = kClassName;
    RegisterClassExA(&wc);

    // The inside area is the laid-out size; the border and caption come on top.
    RECT outer{0, 0, Px(layout::kForm1.width, dpi), Px(layout::kForm1.height, dpi)};
    AdjustWindowRect(&outer, kFormStyle, FALSE);
    const Ansi caption = ToAnsi(kForm1Caption);
    // WS_EX_CONTROLPARENT: Tab moves between the controls (TakeDialogKey).
    window_ = CreateWindowExA(WS_EX_CONTROLPARENT, kClassName, caption.c_str(), kFormStyle,
                              Px(layout::kForm1.left, dpi), Px(layout::kForm1.top, dpi),
                              outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                              instance, this);
    if (!window_) return false;
    SendMessageA(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.get()));
    SendMessageA(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
    CreateControls(dpi);
    // The focus goes to Text1 when the window is activated, with the prompt
    // selected (as Tab gives it): typing at once replaces it.
    SendMessageA(text1_, EM_SETSEL, 0, -1);
    lastFocus_ = text1_;
    ShowWindow(window_, show);
    UpdateWindow(window_);
    form_.Load();
    return true;
}

void Win32Form1::CreateControls(int dpi) {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window_, GWLP_HINSTANCE));
    auto make = [&](const char* cls, const Ansi& text, DWORD style, const TwipRect& r, int id) {
        return CreateWindowExA(0, cls, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                               Px(r.left, dpi), Px(r.top, dpi), Px(r.width, dpi),
                               Px(r.height, dpi), window_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    text1_ = make("EDIT", ToAnsi(kText1Start), WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                  layout::kText1, kText1Id);
    command1_ = make("BUTTON", "afk on", WS_TABSTOP | BS_PUSHBUTTON, layout::kCommand1, kCommand1Id);
    command2_ = make("BUTTON", "afk off", WS_TABSTOP | BS_PUSHBUTTON, layout::kCommand2, kCommand2Id);
    label1_ = make("STATIC", ToAnsi(kLabel1Start), SS_LEFT, layout::kLabel1, kLabel1Id);

    // Arial 8.25 points, normal weight: the height in pixels at this DPI.
    const int height = -static_cast<int>(layout::kText1Points * dpi / 72.0 + 0.5);
    font_ = gdi::Font(CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_SWISS, layout::kText1Font));
    SendMessageA(text1_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
    HGDIOBJ gui = GetStockObject(DEFAULT_GUI_FONT);
    SendMessageA(command1_, WM_SETFONT, reinterpret_cast<WPARAM>(gui), TRUE);
    SendMessageA(command2_, WM_SETFONT, reinterpret_cast<WPARAM>(gui), TRUE);
    SendMessageA(label1_, WM_SETFONT, reinterpret_cast<WPARAM>(gui), TRUE);

    // The controls that take the focus tell the window when they get it.
    HWND focusable[] = {text1_, command1_, command2_};
    for (int i = 0; i < 3; ++i) {
        if (focusable[i] == nullptr) continue;
        SetWindowLongPtrA(focusable[i], GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        subclassed_[i].control = focusable[i];
        subclassed_[i].own = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
            focusable[i], GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProc)));
    }
}

LRESULT CALLBACK Win32Form1::ControlProc(HWND control, UINT message, WPARAM wParam,
                                         LPARAM lParam) {
    auto* self = reinterpret_cast<Win32Form1*>(GetWindowLongPtrA(control, GWLP_USERDATA));
    WNDPROC own = nullptr;
    if (self != nullptr) {
        for (const Subclassed& s : self->subclassed_)
            if (s.control == control) own = s.own;
    }
    if (own == nullptr) return DefWindowProcA(control, message, wParam, lParam);
    if (message == WM_SETFOCUS) self->NoteFocus(control);
    return CallWindowProcA(own, control, message, wParam, lParam);
}

void Win32Form1::NoteFocus(HWND control) { lastFocus_ = control; }

void Win32Form1::ShowText1AsSaid() {
    // Once: putting the converted text back changes the box again.
    if (showingAsSaid_ || !IsWindow(text1_)) return;
    showingAsSaid_ = true;
    const LRESULT length = SendMessageW(text1_, WM_GETTEXTLENGTH, 0, 0);
    std::wstring shown(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    const LRESULT got = SendMessageW(text1_, WM_GETTEXT, shown.size(),
                                     reinterpret_cast<LPARAM>(&shown[0]));
    shown.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    DWORD start = 0, end = 0;
    SendMessageW(text1_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const auto said = AsTheRoomGetsIt(
        {Text(reinterpret_cast<const char16_t*>(shown.data()), shown.size()), start, end});
    if (said) {
        SendMessageW(text1_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(said->text.c_str()));
        SendMessageW(text1_, EM_SETSEL, said->selStart, static_cast<LPARAM>(said->selEnd));
    }
    showingAsSaid_ = false;
}

// The object pointer arrives with WM_NCCREATE and is kept in the window's user data. Messages sent
// before that, such as WM_GETMINMAXINFO, find no object and get default handling.
LRESULT CALLBACK Win32Form1::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32Form1*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    // CreateWindowExA has not returned yet when the first messages arrive, and Handle needs
    // window_ for them.
    if (self->window_ == nullptr) self->window_ = window;
    LRESULT result = 0;
    if (RunGuarded([&] { result = self->Handle(message, wParam, lParam); })) return result;
    // The handler failed: the event ends there, the program goes on. Once
    // the unload steps have run (or failed), the window goes.
    if (self->form_.Gone() && IsWindow(window)) {
        // Close is guarded too, as it can fail in its turn; the window is then destroyed directly.
        RunGuarded([&] { self->Close(); });
        if (IsWindow(window)) DestroyWindow(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT Win32Form1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == kText1Id && HIWORD(wParam) == EN_CHANGE) {
            ShowText1AsSaid();
            return 0;
        }
        if (HIWORD(wParam) == BN_CLICKED) {
            if (LOWORD(wParam) == kCommand1Id) form_.Command1Click();
            else if (LOWORD(wParam) == kCommand2Id) form_.Command2Click();
            return 0;
        }
        break;
    case WM_TIMER:
        if (wParam == kTimer1) {
            form_.Timer1Timer();
            return 0;
        }
        if (wParam == kScanTimer) {
            chat_.Look();
            return 0;
        }
        break;
    case WM_CTLCOLORSTATIC:
        // Label1 has a transparent background.
        if (reinterpret_cast<HWND>(lParam) == label1_) {
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
            return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        }
        break;
    case WM_SETFOCUS:
        // The window is activated (at start, restored, a box closed): the
        // focus goes back to the control that got it last (Text1 at first).
        // The controls note it themselves (ControlProc), since on minimizing
        // the focus leaves them before the window hears it is deactivated.
        SetFocus(lastFocus_ != nullptr && IsWindow(lastFocus_) ? lastFocus_ : text1_);
        return 0;
    case WM_CLOSE:
        // Closing is never refused; a close while the unload steps run is
        // ignored, and the window goes once they are done.
        Close();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;  // the session may end
    case WM_ENDSESSION:
        // The session ends (the member logs off or shuts down): the unload
        // steps run now, as on closing; the program may be ended as soon as
        // this returns.
        if (wParam) Close();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window_, message, wParam, lParam);
}

void Win32Form1::Close() {
    if (options_.closing) options_.closing();
    if (!form_.Unload() && !form_.Gone()) return;
    SetTimer1Enabled(false);
    SetScanTimer(false);
    HWND window = window_;
    if (IsWindow(window)) DestroyWindow(window);
}

Hwnd Win32Form1::Form1Window() { return Plain(window_); }

Text Win32Form1::Text1Text() { return IsWindow(text1_) ? GetText(Plain(text1_)) : Text(); }

Text Win32Form1::Label1Caption() { return IsWindow(label1_) ? GetText(Plain(label1_)) : Text(); }

void Win32Form1::SetLabel1Caption(const Text& caption) {
    if (IsWindow(label1_)) SetText(Plain(label1_), caption);
}

void Win32Form1::SetTimer1Enabled(bool enabled) {
    if (enabled == timer1On_) return;  // enabled again: the running minute goes on
    // Refusing here leaves timer1On_ false, so Timer1Enabled does not report a timer that has no
    // window. Switching off still works once the window has gone.
    if (enabled && !IsWindow(window_)) return;
    timer1On_ = enabled;
    if (enabled) SetTimer(window_, kTimer1, options_.timer1Milliseconds, nullptr);
    else KillTimer(window_, kTimer1);
}

void Win32Form1::SetScanTimer(bool run) {
    // A repeated request must not reach SetTimer, which would restart the interval and put off the
    // next look.
    if (run == scanOn_) return;
    if (run && !IsWindow(window_)) return;
    scanOn_ = run;
    if (run) SetTimer(window_, kScanTimer, options_.scanMilliseconds, nullptr);
    else KillTimer(window_, kScanTimer);
}

// A modal box runs its own message loop, so timer messages can enter Handle again before this call
// returns.
void Win32Form1::ShowMessageBox(const Text& text) {
    if (!IsWindow(window_)) return;
    plat::ShowMessageBox(Plain(window_), text, kProgramTitle, MB_OK);
}

}  // namespace aol
