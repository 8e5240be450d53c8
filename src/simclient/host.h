// The small hosting interface the simulated client is written against.
//
// The client core (client.h) is written once; a host gives it windows,
// list and check-box content, a block of its own memory, menus, its
// "America Online" message box, a clock and deferred work. Two hosts exist:
//   - sim/inprocess.h: the client as a separate process on the simulated
//     desktop (native builds and tests);
//   - win32/: the real Windows program aolsim.exe.
//
// Every message that reaches a window the host created for the client is
// first given to the handler set with SetHandler; when the handler returns
// nullopt the window's own behaviour (the standard control it stands for)
// handles it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/types.h"

namespace aol::simclient {

// What a window is, so that each host can give it the right standard
// behaviour (a real MDI child, a real list box, ...).
enum class Kind {
    Frame,      // the client's top-level frame (holds the menu bar)
    MdiArea,    // the frame's MDI client area
    MdiChild,   // a client window inside the area
    Plain,      // a container or a control with only a caption
    Icon,       // an icon button (clicks go to the handler)
    Static,     // a label
    Glyph,      // a picture
    RichView,   // the read-only, multi-line conversation view
    RichEntry,  // a one-line entry box the member types into
    ListBox,    // a list of (text, item data)
    ComboBox,   // a combo box with an edit part (see Host::ComboEdit)
    CheckBox,   // a check box
    Button,     // a push button
    Dialog,     // a top-level window of the client's own, owned by the frame
                // (its "_AOL_Modal" dialogs)
};

using Handler = std::function<std::optional<std::intptr_t>(
    Hwnd window, std::uint32_t message, std::uintptr_t wParam,
    std::intptr_t lParam)>;

class Host {
public:
    virtual ~Host() = default;

    // The one dispatch for messages to the client's windows; nullptr stops it.
    virtual void SetHandler(Handler handler) = 0;

    // ---- Windows
    // A new window of the class with the caption under parent (0: top
    // level). A new child is listed after its older siblings, except that a
    // new MdiChild may come to the front (call BringToFront to be sure).
    virtual Hwnd Create(Kind kind, const std::string& className,
                        const Ansi& caption, Hwnd parent) = 0;
    // The edit part ("Edit" child) of a ComboBox.
    virtual Hwnd ComboEdit(Hwnd combo) = 0;
    virtual void Destroy(Hwnd window) = 0;  // and its children
    virtual bool Exists(Hwnd window) = 0;
    // Lists the window first among its siblings (an MDI child: activates it).
    virtual void BringToFront(Hwnd window) = 0;
    virtual Ansi GetText(Hwnd window) = 0;
    virtual void SetText(Hwnd window, const Ansi& text) = 0;
    // Adds the text at the end of the window's text (a view's new line: the
    // real host does not lay the whole text out again).
    virtual void AppendText(Hwnd window, const Ansi& text) = 0;

    // ---- List boxes
    virtual int ListAdd(Hwnd list, const Ansi& text, std::uint32_t data) = 0;
    virtual void ListRemove(Hwnd list, int index) = 0;
    // Inserts before index (-1 or past the end: at the end); the new index.
    virtual int ListInsert(Hwnd list, int index, const Ansi& text, std::uint32_t data) = 0;
    virtual int ListCount(Hwnd list) = 0;
    virtual std::uint32_t ListData(Hwnd list, int index) = 0;
    virtual int ListSelection(Hwnd list) = 0;  // -1: none

    // ---- Check boxes
    virtual bool Checked(Hwnd checkBox) = 0;
    virtual void SetChecked(Hwnd checkBox, bool checked) = 0;

    // ---- The client's own memory (addresses as other processes read them)
    virtual std::uint32_t Alloc(std::size_t size) = 0;  // zero-filled
    virtual void Write(std::uint32_t address, const void* bytes,
                       std::size_t size) = 0;
    virtual void Free(std::uint32_t address, std::size_t size) = 0;

    // ---- The client's "America Online" message box (class "#32770", an
    // empty "Static" where its icon is, a "Static" with the text and a
    // "Button" "OK"), complete when it can first be found by its caption.
    // Never blocks the caller: the box shows once the caller has returned.
    virtual void ShowMessageBox(const Ansi& text) = 0;
    // The same box asking a question, with a "Button" "&Yes" and one "&No"
    // in place of "OK". Never blocks the caller; answered runs from the
    // client's message loop once a button was pressed (true for "&Yes").
    virtual void AskQuestion(const Ansi& text, std::function<void(bool yes)> answered) = 0;

    // ---- Menu bar of the frame
    virtual MenuHandle CreateMenu() = 0;
    virtual void AppendItem(MenuHandle menu, std::int32_t id,
                            const Ansi& text) = 0;
    virtual void AppendSubmenu(MenuHandle menu, MenuHandle submenu,
                               const Ansi& text) = 0;
    virtual void AppendSeparator(MenuHandle menu) = 0;
    virtual void SetMenu(Hwnd frame, MenuHandle menu) = 0;

    // ---- Pop-up menus (the toolbar's): a menu to be shown on its own, its
    // entries appended as to the menu bar's menus. ShowPopupMenu shows it at
    // the window `at` once the caller has returned, as the window manager's
    // menu loop does, driven by keys; chosen then gets the command id of the
    // entry chosen, or 0 when the menu closed without a choice.
    virtual MenuHandle CreatePopupMenu() = 0;
    virtual void ShowPopupMenu(MenuHandle menu, Hwnd at,
                               std::function<void(std::int32_t)> chosen) = 0;

    // ---- A slow or hung client, the same on both hosts
    // The client stops handling messages for seconds (sends to it wait,
    // posted messages queue), from once the caller has returned on Windows
    // and at once on the simulated desktop; started runs as it stops.
    virtual void Hang(double seconds, std::function<void()> started) = 0;
    // Every message another program sends to the client's windows is
    // answered this long after it came (0: at once); the sender waits.
    virtual void SetAnswerDelay(double seconds) = 0;

    // ---- Clock and deferred work
    virtual double Now() = 0;  // seconds, only goes forward
    // Runs action from the client's message loop after delay seconds.
    virtual void Later(double delay, std::function<void()> action) = 0;
};

}  // namespace aol::simclient
