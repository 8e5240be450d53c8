/*
 * Puts real Win32 windows behind integer handles and lets a handler set from outside see their
 * messages before Windows acts on them. The window procedures find the host through g_host and
 * pass messages to Route, which asks the handler first and then runs the default procedure that
 * suits the window. RegisterClasses has to run before the frame is created, and the frame and the
 * MDI area have to exist before MDI children. Create notes a window's kind in kinds_, which
 * Layout, SetText and Destroy read back. Work that blocks, such as boxes, menus and hangs, is
 * posted to the frame or timed there, so that the sender of the message behind it is answered
 * first.
 */
#include "simclient/win32/win32_host.h"

#include <cstring>
#include <vector>

namespace aol::simclient {

namespace {

// The host the window procedures route to, set by the constructor and cleared by the destructor.
// While it is null they fall back to the standard procedures, so windows can still get messages
// with no host alive.
Win32Host* g_host = nullptr;

// Both private messages are posted to the frame with an owning pointer in lParam; Route takes the
// pointer back and frees what it points to.
constexpr UINT kShowBoxMessage = WM_APP + 1;
constexpr UINT kAskMessage = WM_APP + 3;

// A question waiting to be shown (kAskMessage).
struct Question {
    Ansi text;
    // May be empty; Route checks it before the call.
    std::function<void(bool yes)> answered;
};
// The MDI client numbers its children upward from here, well above the ids Create hands out from
// 100, so that the two ranges stay apart.
constexpr int kIdFirstMdiChild = 50000;
constexpr int kToolbarHeight = 36;

// Tells Route which default procedure finishes a message the handler did not take. kOriginal means
// the procedure saved from the control's class or from the window itself.
enum Fallback { kDefWindow, kDefFrame, kDefMdiChild, kOriginal };

// Handles cross the interface as integers. Going through UINT_PTR makes the change of width
// explicit in both directions.
HWND ToH(Hwnd window) { return reinterpret_cast<HWND>(static_cast<UINT_PTR>(window)); }
Hwnd FromH(HWND window) { return static_cast<Hwnd>(reinterpret_cast<UINT_PTR>(window)); }
HMENU ToM(MenuHandle menu) { return reinterpret_cast<HMENU>(static_cast<UINT_PTR>(menu)); }
MenuHandle FromM(HMENU menu) { return static_cast<MenuHandle>(reinterpret_cast<UINT_PTR>(menu)); }

// Classes that stand for a standard control: registered as a superclass of
// it, with the standard window procedure behind ours.
struct Superclass {
    const char* name;
    const char* base;
    // Null until RegisterClasses copies it from the system class. SuperProc calls through it from
    // a window's first message on, so it has to be filled before the class is registered.
    WNDPROC original;
};
// The position in this table is the template argument of SuperProc, so a new row needs a matching
// entry in g_superProcs.
Superclass g_supers[] = {
    {"RICHCNTL", "EDIT", nullptr},
    {"_AOL_Listbox", "LISTBOX", nullptr},
    {"_AOL_Checkbox", "BUTTON", nullptr},
    {"_AOL_Icon", "BUTTON", nullptr},
    {"_AOL_Combobox", "COMBOBOX", nullptr},
    {"_AOL_Static", "STATIC", nullptr},
    {"_AOL_Glyph", "STATIC", nullptr},
    {"_AOL_Tree", "LISTBOX", nullptr},
    {"_AOL_Edit", "EDIT", nullptr},
    {"_AOL_Fontcombo", "COMBOBOX", nullptr},
    {"_AOL_View", "EDIT", nullptr},
};

// Instantiated once per row of g_supers, so that the procedure knows its standard control from N
// alone, with no lookup by window. That works even for the messages sent while the window is still
// being created.
template <int N>
LRESULT CALLBACK SuperProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    // Called through CallWindowProcA rather than directly, since Windows may hand out a WNDPROC
    // that is a handle for converting between ANSI and Unicode and not a plain function address.
    WNDPROC original = g_supers[N].original;
    if (!g_host) return CallWindowProcA(original, h, m, w, l);
    return g_host->Route(h, m, w, l, original, kOriginal);
}

// In the order of g_supers: entry i has to be SuperProc<i>, or a control would run another
// control's procedure. The assertion below checks the lengths, not the order.
const WNDPROC g_superProcs[] = {SuperProc<0>, SuperProc<1>, SuperProc<2>, SuperProc<3>,
                                SuperProc<4>, SuperProc<5>, SuperProc<6>, SuperProc<7>,
                                SuperProc<8>, SuperProc<9>, SuperProc<10>};
static_assert(sizeof g_superProcs / sizeof g_superProcs[0] == sizeof g_supers / sizeof g_supers[0],
              "one window procedure per superclass");

LRESULT CALLBACK FrameProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (!g_host) return DefFrameProcA(h, nullptr, m, w, l);
    return g_host->Route(h, m, w, l, nullptr, kDefFrame);
}

LRESULT CALLBACK ChildProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (!g_host) return DefMDIChildProcA(h, m, w, l);
    return g_host->Route(h, m, w, l, nullptr, kDefMdiChild);
}

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (!g_host) return DefWindowProcA(h, m, w, l);
    return g_host->Route(h, m, w, l, nullptr, kDefWindow);
}

// Points at the host's own map from window to the procedure it had before ComboEdit replaced it.
// It lives and dies with the host, so it is checked for null before use.
std::map<HWND, WNDPROC>* g_subclassed = nullptr;

// Used for existing windows whose procedure was swapped one by one, where the class says nothing
// about the saved procedure; hence the lookup by window handle.
LRESULT CALLBACK SubclassProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    WNDPROC original = nullptr;
    if (g_subclassed) {
        auto it = g_subclassed->find(h);
        if (it != g_subclassed->end()) original = it->second;
    }
    if (!original) return DefWindowProcA(h, m, w, l);
    if (!g_host) return CallWindowProcA(original, h, m, w, l);
    return g_host->Route(h, m, w, l, original, kOriginal);
}

// Client classes first used by a window of a part in a file of its own
// ("_AOL_Edit", "_AOL_View", ...): registered when first needed as a
// superclass of the standard control the window's kind stands for, unless
// already registered. The standard procedure behind each, by class atom.
std::map<ATOM, WNDPROC>* g_lateSupers = nullptr;

// One procedure serves all classes registered late, so the standard procedure is looked up by the
// class atom, which can be read from the window's first message on.
LRESULT CALLBACK LateSuperProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    WNDPROC original = nullptr;
    if (g_lateSupers) {
        auto it = g_lateSupers->find(static_cast<ATOM>(GetClassLongPtrA(h, GCW_ATOM)));
        if (it != g_lateSupers->end()) original = it->second;
    }
    if (!original) return DefWindowProcA(h, m, w, l);
    if (!g_host) return CallWindowProcA(original, h, m, w, l);
    return g_host->Route(h, m, w, l, original, kOriginal);
}

// Gives the system class whose behaviour a kind needs, or null for kinds that are not superclassed
// here, such as Plain, Button and the MDI windows. EnsureSuperclass does nothing for those.
const char* StandardBase(Kind kind) {
    switch (kind) {
    case Kind::RichView:
    case Kind::RichEntry: return "EDIT";
    case Kind::ListBox: return "LISTBOX";
    case Kind::ComboBox: return "COMBOBOX";
    case Kind::Icon:
    case Kind::CheckBox: return "BUTTON";
    case Kind::Static:
    case Kind::Glyph: return "STATIC";
    default: return nullptr;
    }
}

// Called by Create just before a control is made. A class this instance already has is left alone,
// which keeps the procedures that RegisterClasses set up for the names in g_supers.
void EnsureSuperclass(HINSTANCE instance, const char* name, Kind kind) {
    const char* base = StandardBase(kind);
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    if (!base || GetClassInfoExA(instance, name, &wc)) return;
    wc = WNDCLASSEXA{};
    wc.cbSize = sizeof wc;
    // The description of the system class is copied whole, including its extra window bytes,
    // because the standard procedure keeps its state there. Just the fields changed below differ.
    if (!GetClassInfoExA(nullptr, base, &wc)) return;
    // Static rather than a member, so that the saved procedures outlast the host and late controls
    // still work after it is gone.
    static std::map<ATOM, WNDPROC> originals;
    g_lateSupers = &originals;
    WNDPROC original = wc.lpfnWndProc;
    wc.lpfnWndProc = LateSuperProc;
    wc.hInstance = instance;
    wc.lpszClassName = name;
    wc.style |= CS_DBLCLKS;
    // Without this flag the class belongs to this instance alone and is not visible to other
    // modules in the process.
    wc.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
    ATOM atom = RegisterClassExA(&wc);
    // Recorded before Create makes the first window of the class; otherwise LateSuperProc would
    // send its creation messages to DefWindowProcA and the control would not be set up.
    if (atom) originals[atom] = original;
}

// The client's "America Online" box: a dialog of its own rather than
// MessageBoxA, whose buttons Wine makes from a template of several and then
// deletes over a few milliseconds, so that a key posted to its first
// "Button" the moment the box can be found may go to a button that is about
// to go away. This box is built whole (an empty "Static" where its icon is,
// the "Static" with the text, the one "Button" "OK") before its caption is
// set, so it cannot be found by its caption before it is complete.
constexpr WORD kBoxIconId = 100;
constexpr WORD kBoxTextId = 101;
const char* const kBoxCaption = "America Online";

// WM_INITDIALOG carries the text pointer that ShowClientBox passed. The caption is set after the
// icon and the text, which makes it the sign that the box is ready to be found.
INT_PTR CALLBACK BoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SendDlgItemMessageA(dialog, kBoxIconId, STM_SETICON,
                            reinterpret_cast<WPARAM>(LoadIcon(nullptr, IDI_INFORMATION)), 0);
        SetDlgItemTextA(dialog, kBoxTextId, reinterpret_cast<const char*>(lParam));
        SetWindowTextA(dialog, kBoxCaption);  // last
        return TRUE;
    case WM_COMMAND:
        // IDCANCEL comes from Esc and from the close box in the caption; both end the box just as
        // OK does.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// An in-memory dialog template: the dialog without a caption, then its
// items, each on a 4-byte boundary.
class BoxTemplate {
public:
    // The order of these calls is the binary layout Windows reads: style, extended style, item
    // count, rectangle, menu, class, caption, font, then the items. The count of 3 has to match
    // the number of Item calls, and the point size and face name have to be there because
    // DS_SETFONT is set.
    BoxTemplate() {
        Dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        Dword(0);   // extended style
        Word(3);    // items
        // Sizes are in dialog units, which follow the font. The button is centred by hand: (236 -
        // 50) / 2 = 93, the x given to it below.
        Size(0, 0, 236, 68);
        Word(0);    // no menu
        Word(0);    // the standard dialog class "#32770"
        String(L"");  // no caption yet
        Word(8);
        String(L"MS Shell Dlg");
        Item(SS_ICON, 10, 10, 20, 20, kBoxIconId, 0x0082, L"");
        Item(SS_LEFT | SS_NOPREFIX, 40, 10, 186, 30, kBoxTextId, 0x0082, L"");
        Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 93, 46, 50, 14, IDOK, 0x0080, L"OK");
        // Held in 4-byte words, so that it starts on a 4-byte boundary.
        words_.assign((halves_.size() + 1) / 2, 0);
        std::memcpy(words_.data(), halves_.data(), halves_.size() * sizeof(WORD));
    }
    const DLGTEMPLATE* Get() const {
        return reinterpret_cast<const DLGTEMPLATE*>(words_.data());
    }

private:
    void Word(WORD w) { halves_.push_back(w); }
    void Dword(DWORD d) {
        halves_.push_back(LOWORD(d));
        halves_.push_back(HIWORD(d));
    }
    void Size(short x, short y, short cx, short cy) {
        for (short v : {x, y, cx, cy}) halves_.push_back(static_cast<WORD>(v));
    }
    // Writes UTF-16 with its terminator. An empty string is a single zero, which the template
    // format also reads as "none".
    void String(const wchar_t* text) {
        for (; *text; ++text) halves_.push_back(static_cast<WORD>(*text));
        halves_.push_back(0);
    }
    void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom,
              const wchar_t* text) {
        // An odd number of 16-bit halves means the next item would start 2 bytes off a 4-byte
        // boundary, where the dialog manager does not look for it. One zero half fixes that.
        if (halves_.size() % 2) halves_.push_back(0);  // 4-byte boundary
        Dword(style | WS_CHILD | WS_VISIBLE);
        Dword(0);
        Size(x, y, cx, cy);
        Word(id);
        // Says that a class atom follows in place of a class name.
        Word(0xFFFF);
        Word(classAtom);
        String(text);
        Word(0);  // no creation data
    }
    std::vector<WORD> halves_;
    std::vector<DWORD> words_;
};

// Blocks in the dialog's own message loop until the box is closed, so the text stays alive for
// BoxProc as long as it is needed. The template is built on the first call and shared by later
// ones.
void ShowClientBox(HINSTANCE instance, HWND owner, const Ansi& text) {
    static const BoxTemplate box;
    DialogBoxIndirectParamA(instance, box.Get(), owner, BoxProc,
                            reinterpret_cast<LPARAM>(text.c_str()));
}

bool RegisterOwn(HINSTANCE instance, const char* name, WNDPROC proc, int brush) {
    WNDCLASSEXA wc{};
    // A class that exists counts as success and keeps its procedure. Create relies on this when it
    // asks again for a class that is already there.
    if (GetClassInfoExA(instance, name, &wc)) return true;
    wc = WNDCLASSEXA{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    // A system colour stands in for a brush when 1 is added to its index, so that index 0 is not
    // taken for "no brush".
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(brush + 1));
    wc.lpszClassName = name;
    return RegisterClassExA(&wc) != 0;
}

}  // namespace

// Goes on after a failure, so that one missing class does not cost the rest; the result is true
// when the whole set was registered. The own classes are registered on the left of && so that an
// earlier failure cannot skip them.
bool Win32Host::RegisterClasses(HINSTANCE instance) {
    bool ok = true;
    for (std::size_t i = 0; i < sizeof g_supers / sizeof g_supers[0]; ++i) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        // A null instance asks for the system's own class, not one of this program's.
        if (!GetClassInfoExA(nullptr, g_supers[i].base, &wc)) {
            ok = false;
            continue;
        }
        g_supers[i].original = wc.lpfnWndProc;
        wc.lpfnWndProc = g_superProcs[i];
        wc.hInstance = instance;
        wc.lpszClassName = g_supers[i].name;
        // Without CS_DBLCLKS a second quick click would arrive as another button-down message and
        // not as a double click.
        wc.style |= CS_DBLCLKS;
        wc.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
        if (!RegisterClassExA(&wc)) ok = false;
    }
    ok = RegisterOwn(instance, "AOL Frame25", FrameProc, COLOR_APPWORKSPACE) && ok;
    ok = RegisterOwn(instance, "AOL Child", ChildProc, COLOR_BTNFACE) && ok;
    ok = RegisterOwn(instance, "AOL Toolbar", PlainProc, COLOR_BTNFACE) && ok;
    ok = RegisterOwn(instance, "_AOL_Toolbar", PlainProc, COLOR_BTNFACE) && ok;
    return ok;
}

// Makes this the host that the window procedures use, and starts the clock that Now counts from.
Win32Host::Win32Host(HINSTANCE instance) : instance_(instance) {
    g_host = this;
    g_subclassed = &subclassed_;
    QueryPerformanceFrequency(&frequency_);
    QueryPerformanceCounter(&start_);
}

// Clears the globals only where they still point here, so a newer host is not cut off. Windows
// that outlive this host then use the standard procedures.
Win32Host::~Win32Host() {
    handler_ = nullptr;
    if (g_host == this) g_host = nullptr;
    if (g_subclassed == &subclassed_) g_subclassed = nullptr;
}

void Win32Host::SetHandler(Handler handler) { handler_ = std::move(handler); }

namespace {

// The messages a program sends a client's window to read or work it.
bool AskedByAProgram(UINT message) {
    switch (message) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_SETTEXT:
    case WM_CHAR:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_COMMAND:
    case WM_CLOSE:
    case BM_GETCHECK:
    case BM_SETCHECK:
    case BM_CLICK:
        return true;
    default:
        // The list box (LB_ADDSTRING to LB_GETLISTBOXINFO) and combo box
        // (CB_GETEDITSEL to CB_GETCOMBOBOXINFO) messages.
        return (message >= 0x0180 && message <= 0x01B2) || (message >= 0x0140 && message <= 0x0164);
    }
}

}  // namespace

// The way of a message: an optional delay, then the handler, then the default procedure named by
// fallback. A value from the handler, zero included, is the final answer and skips the rest; an
// empty optional lets the default run. This is re-entered whenever a default procedure or the
// handler sends a message to another of the host's windows.
LRESULT Win32Host::Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                         WNDPROC original, int fallback) {
    // A slow client: a message another program sent to read or work one of
    // its windows is answered late (not the window manager's own messages,
    // such as those of activation, nor the control channel's).
    // Only the message that came in, not the client's own sends while it
    // handles it (those run inside, and InSendMessage says yes for them too).
    if (answerDelayMs_ > 0 && routing_ == 0 && InSendMessage() && AskedByAProgram(message))
        Sleep(answerDelayMs_);
    // Counts nested calls in routing_. The destructor takes the count back on each of the many
    // returns below; a missed one would leave routing_ above 0 and switch the answer delay off for
    // good.
    struct Depth {
        int& n;
        explicit Depth(int& d) : n(d) { ++n; }
        ~Depth() { --n; }
    } depth(routing_);
    // The handler is kept out of creation, when Create has not yet entered the window in kinds_,
    // and out of the last message, when the window is all but gone.
    if (handler_ && message != WM_NCCREATE && message != WM_CREATE &&
        message != WM_NCDESTROY) {
        Handler handler = handler_;  // the handler may replace itself
        std::optional<std::intptr_t> handled = handler(FromH(window), message, wParam, lParam);
        if (handled) return static_cast<LRESULT>(*handled);
    }
    // Windows reuses handle values, so a kind left behind could be taken for that of a later
    // window.
    if (message == WM_NCDESTROY) kinds_.erase(window);

    switch (fallback) {
    case kDefFrame:
        switch (message) {
        case WM_SIZE:
            // The toolbar takes the top; DefFrameProc would size the MDI
            // client over the whole frame.
            Layout(window);
            return 0;
        case kShowBoxMessage: {
            // Takes over the string that ShowMessageBox allocated, and frees it once the box is
            // closed.
            std::unique_ptr<Ansi> text(reinterpret_cast<Ansi*>(lParam));
            ShowClientBox(instance_, window, *text);
            return 0;
        }
        case kAskMessage: {
            std::unique_ptr<Question> question(reinterpret_cast<Question*>(lParam));
            const int answer = MessageBoxA(window, question->text.c_str(), "America Online",
                                           MB_YESNO | MB_ICONQUESTION);
            // Runs after the box has closed; the answer counts as yes for IDYES and as no for
            // other results.
            if (question->answered) question->answered(answer == IDYES);
            return 0;
        }
        case WM_TIMER:
            RunTimer(wParam);
            return 0;
        case WM_DESTROY:
            // Ends the message loop: the client stops when its frame goes.
            PostQuitMessage(0);
            return 0;
        default:
            return DefFrameProcA(window, mdiClient_, message, wParam, lParam);
        }
    case kDefMdiChild:
        // Places the controls and still passes the message on, because DefMDIChildProc needs
        // WM_SIZE for its handling of maximized children.
        if (message == WM_SIZE) Layout(window);
        return DefMDIChildProcA(window, message, wParam, lParam);
    case kOriginal: {
        LRESULT result = CallWindowProcA(original, window, message, wParam, lParam);
        // Done after the call, since the control's own procedure still has to clean up on this
        // message. For a superclassed control there is no entry and nothing happens.
        if (message == WM_NCDESTROY) subclassed_.erase(window);
        return result;
    }
    default:
        if (message == WM_SIZE) Layout(window);
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// Frame, MDI area, MDI child and dialog are made and returned inside the switch. Other kinds pick
// their styles there and share the code after it, which makes a child control at a placeholder
// size and lets Layout place it. Returns 0 when the window could not be made.
Hwnd Win32Host::Create(Kind kind, const std::string& className, const Ansi& caption,
                       Hwnd parent) {
    HWND parentH = ToH(parent);
    const char* cls = className.c_str();
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    int height = 0;
    static int nextId = 100;
    HWND h = nullptr;

    switch (kind) {
    case Kind::Frame:
        h = CreateWindowExA(0, cls, caption.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                            CW_USEDEFAULT, CW_USEDEFAULT, 1000, 680, nullptr, nullptr,
                            instance_, nullptr);
        if (h) {
            frame_ = h;
            // Entered before the window is shown, so that the size messages of showing it find a
            // frame in Layout.
            kinds_[h] = kind;
            ShowWindow(h, SW_SHOWNORMAL);
            UpdateWindow(h);
        }
        return FromH(h);
    case Kind::MdiArea: {
        CLIENTCREATESTRUCT ccs{};
        ccs.hWindowMenu = nullptr;
        ccs.idFirstChild = kIdFirstMdiChild;
        h = CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                            WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE,
                            0, 0, 0, 0, parentH, reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)),
                            instance_, &ccs);
        if (h) {
            // Set before Layout, which recognises the MDI area by comparing with mdiClient_. The
            // area is made with no size and gets its place there.
            mdiClient_ = h;
            kinds_[h] = kind;
            Layout(parentH);
        }
        return FromH(h);
    }
    case Kind::MdiChild: {
        // MDI children are made by the MDI client window, so the area has to come first.
        if (!mdiClient_) return 0;
        MDICREATESTRUCTA mcs{};
        mcs.szClass = cls;
        mcs.szTitle = caption.c_str();
        mcs.hOwner = instance_;
        mcs.x = CW_USEDEFAULT;
        mcs.y = CW_USEDEFAULT;
        mcs.cx = 320;
        mcs.cy = 230;
        mcs.style = WS_CLIPCHILDREN;
        // Sent rather than posted, so that mcs and the strings it points to are still alive when
        // they are read, and the new handle comes back at once.
        h = reinterpret_cast<HWND>(
            SendMessageA(mdiClient_, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
        if (h) kinds_[h] = kind;
        return FromH(h);
    }
    case Kind::Dialog: {
        RegisterOwn(instance_, cls, PlainProc, COLOR_BTNFACE);
        RECT place{};
        if (frame_) GetWindowRect(frame_, &place);
        // Owned by the frame, not a child of it, so it can lie outside the frame and stays above
        // it. With no frame, place is all zero and the dialog opens at 120, 90.
        h = CreateWindowExA(WS_EX_DLGMODALFRAME, cls, caption.c_str(),
                            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_VISIBLE,
                            place.left + 120, place.top + 90, 380, 300, frame_, nullptr,
                            instance_, nullptr);
        if (h) kinds_[h] = kind;
        return FromH(h);
    }
    case Kind::Plain:
        RegisterOwn(instance_, cls, PlainProc, COLOR_BTNFACE);
        break;
    case Kind::Icon:
        style |= BS_PUSHBUTTON;
        break;
    case Kind::Static:
    case Kind::Glyph:
        style |= SS_LEFT;
        break;
    case Kind::RichView:
        style |= WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL;
        break;
    case Kind::RichEntry:
        style |= WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;
        break;
    case Kind::ListBox:
        style |= WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
        break;
    case Kind::ComboBox:
        style |= CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
        // A combo box's height includes its drop-down list; at the usual 10 the list would have no
        // room to open.
        height = 240;
        break;
    case Kind::CheckBox:
        style |= BS_AUTOCHECKBOX | WS_TABSTOP;
        break;
    case Kind::Button:
        cls = "BUTTON";
        style |= BS_PUSHBUTTON | WS_TABSTOP;
        break;
    }
    // Comes after the switch because Button replaces the class name there.
    EnsureSuperclass(instance_, cls, kind);
    h = CreateWindowExA(exStyle, cls, caption.c_str(), style, 0, 0, 10, height ? height : 10,
                        parentH, reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)),
                        instance_, nullptr);
    if (!h) return 0;
    kinds_[h] = kind;
    // Give a chat room and a member window room to be read, beside the
    // other windows, when their first control arrives.
    auto parentKind = kinds_.find(parentH);
    // A new child goes to the bottom of the order, so GW_CHILD gives back h just when it is the
    // first one. Later controls do not move the window again.
    if (parentKind != kinds_.end() && parentKind->second == Kind::MdiChild &&
        GetWindow(parentH, GW_CHILD) == h) {
        if (kind == Kind::RichView) MoveWindow(parentH, 330, 8, 600, 440, TRUE);
        else if (kind == Kind::CheckBox) MoveWindow(parentH, 40, 260, 300, 170, TRUE);
    }
    SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    // Zero lifts the edit control's default text limit, which a long conversation would otherwise
    // run into.
    if (kind == Kind::RichView) SendMessageA(h, EM_SETLIMITTEXT, 0, 0);
    Layout(parentH);
    return FromH(h);
}

// The combo box makes its inner edit itself, from the system class, so its messages would bypass
// Route. The first call swaps in SubclassProc; later calls just find the window again.
Hwnd Win32Host::ComboEdit(Hwnd combo) {
    HWND edit = FindWindowExA(ToH(combo), nullptr, "Edit", nullptr);
    if (!edit) return 0;
    // Swapping twice would save SubclassProc as its own predecessor, and a message would then call
    // itself without end.
    if (!subclassed_.count(edit)) {
        WNDPROC original = reinterpret_cast<WNDPROC>(
            GetWindowLongPtrA(edit, GWLP_WNDPROC));
        subclassed_[edit] = original;
        SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc));
    }
    return FromH(edit);
}

void Win32Host::Destroy(Hwnd window) {
    HWND h = ToH(window);
    if (!IsWindow(h)) return;
    auto it = kinds_.find(h);
    // An MDI child has to go through the MDI client, which keeps track of the active child and the
    // window list.
    if (it != kinds_.end() && it->second == Kind::MdiChild && mdiClient_)
        SendMessageA(mdiClient_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(h), 0);
    else
        DestroyWindow(h);
}

bool Win32Host::Exists(Hwnd window) { return window != 0 && IsWindow(ToH(window)); }

void Win32Host::BringToFront(Hwnd window) {
    HWND h = ToH(window);
    if (!IsWindow(h)) return;
    auto it = kinds_.find(h);
    if (it != kinds_.end() && it->second == Kind::MdiChild && mdiClient_)
        SendMessageA(mdiClient_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(h), 0);
    SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

Ansi Win32Host::GetText(Hwnd window) {
    HWND h = ToH(window);
    if (!IsWindow(h)) return Ansi();
    int length = GetWindowTextLengthA(h);
    if (length <= 0) return Ansi();
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    // The length asked for beforehand may be more than the text copied, so the result is cut to
    // the count actually returned.
    int got = GetWindowTextA(h, buffer.data(), length + 1);
    return Ansi(buffer.data(), static_cast<std::size_t>(got > 0 ? got : 0));
}

void Win32Host::SetText(Hwnd window, const Ansi& text) {
    HWND h = ToH(window);
    if (!IsWindow(h)) return;
    SetWindowTextA(h, text.c_str());
    auto it = kinds_.find(h);
    if (it != kinds_.end() && it->second == Kind::RichView) {
        // Show the newest line.
        SendMessageA(h, EM_SETSEL, text.size(), static_cast<LPARAM>(text.size()));
        SendMessageA(h, EM_SCROLLCARET, 0, 0);
    }
}

// A RichView or RichEntry is extended in place. Other windows have no selection to replace, so
// their whole text is read, extended and set again.
void Win32Host::AppendText(Hwnd window, const Ansi& text) {
    HWND h = ToH(window);
    if (!IsWindow(h)) return;
    auto it = kinds_.find(h);
    if (it == kinds_.end() || (it->second != Kind::RichView && it->second != Kind::RichEntry)) {
        SetText(window, GetText(window) + text);
        return;
    }
    // The edit control lays out only what changed; the caret at the end
    // shows the newest line.
    const int length = GetWindowTextLengthA(h);
    // With the selection empty at the end, EM_REPLACESEL inserts and removes nothing. It also
    // works on the read-only view; FALSE keeps the insertion out of undo.
    SendMessageA(h, EM_SETSEL, static_cast<WPARAM>(length), static_cast<LPARAM>(length));
    SendMessageA(h, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(h, EM_SCROLLCARET, 0, 0);
}

// Returns the new row's index, or -1 when the list box refuses it; the negative test covers both
// LB_ERR and LB_ERRSPACE. The data is attached in a second step, so the row exists for a moment
// without it.
int Win32Host::ListAdd(Hwnd list, const Ansi& text, std::uint32_t data) {
    HWND h = ToH(list);
    LRESULT index = SendMessageA(h, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (index < 0) return -1;
    SendMessageA(h, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
    return static_cast<int>(index);
}

void Win32Host::ListRemove(Hwnd list, int index) {
    SendMessageA(ToH(list), LB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

int Win32Host::ListInsert(Hwnd list, int index, const Ansi& text, std::uint32_t data) {
    HWND h = ToH(list);
    // A negative index means the end of the list, which LB_INSERTSTRING takes as -1.
    LRESULT at = SendMessageA(h, LB_INSERTSTRING, static_cast<WPARAM>(index < 0 ? -1 : index),
                              reinterpret_cast<LPARAM>(text.c_str()));
    if (at < 0) return -1;
    SendMessageA(h, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(data));
    return static_cast<int>(at);
}

int Win32Host::ListCount(Hwnd list) {
    LRESULT n = SendMessageA(ToH(list), LB_GETCOUNT, 0, 0);
    return n < 0 ? 0 : static_cast<int>(n);
}

// Gives 0 for a row that does not exist, so a caller cannot tell that from a row whose data is 0.
std::uint32_t Win32Host::ListData(Hwnd list, int index) {
    LRESULT data = SendMessageA(ToH(list), LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    return data == LB_ERR ? 0 : static_cast<std::uint32_t>(data);
}

int Win32Host::ListSelection(Hwnd list) {
    LRESULT sel = SendMessageA(ToH(list), LB_GETCURSEL, 0, 0);
    return sel < 0 ? -1 : static_cast<int>(sel);
}

bool Win32Host::Checked(Hwnd checkBox) {
    return SendMessageA(ToH(checkBox), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Host::SetChecked(Hwnd checkBox, bool checked) {
    SendMessageA(ToH(checkBox), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Returns a zero-filled block that blocks_ owns until Free or the end of the host. The address
// doubles as the key.
std::uint32_t Win32Host::Alloc(std::size_t size) {
    std::unique_ptr<unsigned char[]> block(new unsigned char[size]());
    std::uint32_t address = static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(block.get()));
    blocks_[address] = std::move(block);
    return address;
}

void Win32Host::Write(std::uint32_t address, const void* bytes, std::size_t size) {
    // Just the exact start of a block matches; an address inside one, or one already freed, is
    // ignored.
    if (blocks_.count(address))
        std::memcpy(reinterpret_cast<void*>(static_cast<UINT_PTR>(address)), bytes, size);
}

void Win32Host::Free(std::uint32_t address, std::size_t) { blocks_.erase(address); }

void Win32Host::ShowMessageBox(const Ansi& text) {
    // The box is modal: show it from a message the client posts to itself,
    // so that whoever sent the message that led here is answered first.
    if (!frame_) return;
    // The copy belongs to the message from here on; Route frees it. Without a frame nothing is
    // shown and nothing is allocated.
    PostMessageA(frame_, kShowBoxMessage, 0, reinterpret_cast<LPARAM>(new Ansi(text)));
}

void Win32Host::AskQuestion(const Ansi& text, std::function<void(bool yes)> answered) {
    // Modal like the other box, so it is shown from a message the client
    // posts to itself.
    if (!frame_) return;
    PostMessageA(frame_, kAskMessage, 0,
                 reinterpret_cast<LPARAM>(new Question{text, std::move(answered)}));
}

MenuHandle Win32Host::CreateMenu() { return FromM(::CreateMenu()); }

void Win32Host::AppendItem(MenuHandle menu, std::int32_t id, const Ansi& text) {
    AppendMenuA(ToM(menu), MF_STRING, static_cast<UINT_PTR>(id), text.c_str());
}

void Win32Host::AppendSubmenu(MenuHandle menu, MenuHandle submenu, const Ansi& text) {
    AppendMenuA(ToM(menu), MF_POPUP, reinterpret_cast<UINT_PTR>(ToM(submenu)), text.c_str());
}

void Win32Host::AppendSeparator(MenuHandle menu) {
    AppendMenuA(ToM(menu), MF_SEPARATOR, 0, nullptr);
}

void Win32Host::SetMenu(Hwnd frame, MenuHandle menu) {
    ::SetMenu(ToH(frame), ToM(menu));
    DrawMenuBar(ToH(frame));
}

MenuHandle Win32Host::CreatePopupMenu() { return FromM(::CreatePopupMenu()); }

// Returns at once. chosen runs later with the id of the picked item, or with 0 when the menu was
// closed without a choice. The menu handle has to stay valid until then.
void Win32Host::ShowPopupMenu(MenuHandle menu, Hwnd at,
                              std::function<void(std::int32_t)> chosen) {
    // The menu loop is modal: it runs from the client's own message loop,
    // once whoever sent or posted the message that led here is answered.
    HMENU popup = ToM(menu);
    HWND anchor = ToH(at);
    Later(0, [this, popup, anchor, chosen] {
        RECT place{};
        // The anchor may have been destroyed in the meantime; the frame's place is used instead.
        // The menu opens at the left edge, just below the window.
        if (!GetWindowRect(anchor, &place) && frame_) GetWindowRect(frame_, &place);
        SetForegroundWindow(frame_);
        // TPM_RETURNCMD makes the call return the id, and TPM_NONOTIFY keeps the menu from sending
        // notifications to the frame, so the choice is reported through chosen alone.
        const UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD |
                           TPM_NONOTIFY;
        const BOOL id = TrackPopupMenu(popup, flags, place.left, place.bottom, 0, frame_,
                                       nullptr);
        // As the window manager asks, so that the next menu opens cleanly.
        PostMessageA(frame_, WM_NULL, 0, 0);
        if (chosen) chosen(static_cast<std::int32_t>(id));
    });
}

// Seconds since the host was constructed.
double Win32Host::Now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart - start_.QuadPart) /
           static_cast<double>(frequency_.QuadPart);
}

// Runs action once from the message loop, never inside this call. Without a frame there is nowhere
// to hang the timer, and the action is dropped.
void Win32Host::Later(double delay, std::function<void()> action) {
    if (!frame_) return;
    UINT_PTR id = nextTimer_++;
    timers_[id] = std::move(action);
    // Rounds to the nearest millisecond: 0.25 s gives 250.5, cut to 250. Zero and negative delays
    // end up at the smallest timer Windows allows.
    UINT ms = delay > 0 ? static_cast<UINT>(delay * 1000.0 + 0.5) : 0;
    SetTimer(frame_, id, ms < USER_TIMER_MINIMUM ? USER_TIMER_MINIMUM : ms, nullptr);
}

void Win32Host::Hang(double seconds, std::function<void()> started) {
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(seconds > 0)) return;
    const DWORD ms = static_cast<DWORD>(seconds * 1000.0 + 0.5);
    // From the client's message loop, not inside the message that asked.
    Later(0, [ms, started] {
        // Reports the start before the thread sleeps, since no window of this thread answers until
        // Sleep returns.
        if (started) started();
        Sleep(ms);
    });
}

void Win32Host::SetAnswerDelay(double seconds) {
    answerDelayMs_ = seconds > 0 ? static_cast<DWORD>(seconds * 1000.0 + 0.5) : 0;
}

void Win32Host::RunTimer(UINT_PTR id) {
    // SetTimer repeats, so the timer is stopped before the action runs; an action that opens a
    // menu has a message loop of its own, which would deliver it again.
    KillTimer(frame_, id);
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    // Moved out and erased first, because the action may call Later and change timers_ while it
    // runs.
    std::function<void()> action = std::move(it->second);
    timers_.erase(it);
    action();
}

// Places the direct children of parent by its kind or class. Moving a child sends it WM_SIZE,
// which for the host's container windows comes back here through Route, so nested windows are
// arranged from the outside in.
void Win32Host::Layout(HWND parent) {
    if (!parent) return;
    RECT rc;
    GetClientRect(parent, &rc);
    const int w = rc.right, h = rc.bottom;
    auto parentKind = kinds_.find(parent);
    char cls[64] = {};
    GetClassNameA(parent, cls, sizeof cls);

    // Collected before moving, since a move can run the handler, which may change the sibling
    // chain while it is being walked.
    std::vector<HWND> children;
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        children.push_back(c);

    if (parentKind != kinds_.end() && parentKind->second == Kind::Frame) {
        for (HWND c : children) {
            char name[64] = {};
            GetClassNameA(c, name, sizeof name);
            if (lstrcmpiA(name, "AOL Toolbar") == 0)
                MoveWindow(c, 0, 0, w, kToolbarHeight, TRUE);
            else if (c == mdiClient_)
                MoveWindow(c, 0, kToolbarHeight, w, h > kToolbarHeight ? h - kToolbarHeight : 0, TRUE);
        }
        return;
    }
    if (lstrcmpiA(cls, "AOL Toolbar") == 0) {
        for (HWND c : children) MoveWindow(c, 2, 2, w - 4, h - 4, TRUE);
        return;
    }
    if (lstrcmpiA(cls, "_AOL_Toolbar") == 0) {
        int x = 2;
        for (HWND c : children) {
            auto k = kinds_.find(c);
            if (k == kinds_.end()) continue;
            if (k->second == Kind::ComboBox) {
                MoveWindow(c, x, 4, 240, 240, TRUE);
                // The combo's 240 plus a gap of 4; other controls take 54 plus 2. Two icons and
                // then a combo start at 2, 58 and 114.
                x += 244;
            } else {
                MoveWindow(c, x, 1, 54, h - 2, TRUE);
                x += 56;
            }
        }
        return;
    }

    // The mailbox's tab control: the pages fill it, the first on show; a
    // page's list fills the page.
    if (lstrcmpiA(cls, "_AOL_TabControl") == 0) {
        bool first = true;
        for (HWND c : children) {
            MoveWindow(c, 0, 0, w, h, TRUE);
            ShowWindow(c, first ? SW_SHOW : SW_HIDE);
            first = false;
        }
        return;
    }
    if (lstrcmpiA(cls, "_AOL_TabPage") == 0) {
        for (HWND c : children) MoveWindow(c, 0, 0, w, h, TRUE);
        return;
    }

    // A client window: the conversation view and the entry box on the
    // left, the list on the right, icons along the bottom. A mail window's
    // entry fields stack at the top, its message below them.
    int fieldY = 4;
    bool hasList = false;
    int icons = 0;
    for (HWND c : children) {
        auto k = kinds_.find(c);
        if (k != kinds_.end() && k->second == Kind::ListBox) hasList = true;
        if (k != kinds_.end() && k->second == Kind::Icon) ++icons;
    }
    // Icons share the window's width when they do not fit at full width.
    int iconWidth = 104;
    // An icon takes 104 plus a gap of 4. With w = 400, three icons need 324 and fit in 396; five
    // need 540, so each gets 396 / 5 - 4 = 75.
    if (icons > 0 && icons * 108 > w - 4) iconWidth = (w - 4) / icons - 4;
    if (iconWidth < 16) iconWidth = 16;
    const int listWidth = hasList ? 140 : 0;
    // With w = 600 and a list, left is 452: the view covers 4 to 456, and the list starts at 460
    // and ends at 596.
    const int left = w - listWidth - 8;
    int iconX = 4, stackY = 4, boxY = 10, labelY = 40;
    // Children come in window order, and the running positions depend on it: an entry field counts
    // toward the view's top only if it comes before the view.
    for (HWND c : children) {
        auto k = kinds_.find(c);
        if (k == kinds_.end()) continue;
        char childClass[64] = {};
        GetClassNameA(c, childClass, sizeof childClass);
        if (lstrcmpiA(childClass, "_AOL_Edit") == 0) {
            MoveWindow(c, 4, fieldY, left, 22, TRUE);
            fieldY += 26;
            continue;
        }
        if (lstrcmpiA(childClass, "_AOL_TabControl") == 0) {
            MoveWindow(c, 4, 4, w - 8, h - 44, TRUE);
            continue;
        }
        switch (k->second) {
        case Kind::RichView:
            // The bottom edge stays at h - 96 however many fields stand above. With h = 440 and
            // two fields the view runs from 56 to 344, the entry box from 350 to 374 and the icons
            // from 408 to 434.
            MoveWindow(c, 4, fieldY, left, h - 96 - fieldY, TRUE);
            // Controls of other kinds that follow the view are stacked below its bottom edge and
            // no longer from the top.
            stackY = h - 92;
            break;
        case Kind::RichEntry:
            MoveWindow(c, 4, h - 90, left, 24, TRUE);
            break;
        case Kind::ListBox:
            MoveWindow(c, w - listWidth, 4, listWidth - 4, h - 66, TRUE);
            break;
        case Kind::Icon:
            MoveWindow(c, iconX, h - 32, iconWidth, 26, TRUE);
            iconX += iconWidth + 4;
            break;
        case Kind::Static:
            // Beside a list the label sits under it, between the list's end at h - 62 and the
            // icons at h - 32.
            if (hasList) MoveWindow(c, w - listWidth, h - 58, listWidth - 4, 20, TRUE);
            else MoveWindow(c, 8, labelY, w - 80, 20, TRUE);
            labelY += 24;  // several labels one under another
            break;
        case Kind::Glyph:
            MoveWindow(c, w - 56, 8, 48, 24, TRUE);
            break;
        case Kind::CheckBox:
            MoveWindow(c, 8, boxY, w - 16 > 200 ? w - 16 : 200, 22, TRUE);
            boxY += 26;  // several check boxes one under another
            break;
        default:
            MoveWindow(c, 4, stackY, left, 24, TRUE);
            stackY += 28;
            break;
        }
    }
}

}  // namespace aol::simclient
