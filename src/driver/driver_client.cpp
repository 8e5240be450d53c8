// The driver's table for the client access routines: the window model's
// lookups, the pause, text and placement primitives, control actions and
// menu commands, and keyword navigation.
#include "client/actions.h"
#include "client/keyword.h"
#include "client/menus.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "driver/driver.h"
#include "platform/codepage.h"

namespace aol::driver {

// Builds the table that makes the client routines callable by name with untyped arguments. An
// entry pairs a routine's name with the kinds of its arguments, a small adapter, the argument
// names, the kind of the result and a summary. The adapter takes its values out of Args by
// position, calls the routine and wraps what comes back. Window results of the lookups are the
// handles that later calls such as ClickIcon or GetText take as input, so a script normally runs a
// lookup first.
const std::vector<Routine>& ClientRoutines() {
    using K = Kind;
    using R = Returns;
    // Built on the first call and kept until the program ends; since C++11 the language makes that
    // first initialization safe across threads. The fields are positional, so the kinds, the
    // argument names and the indexes inside an adapter must agree: SetText lists Window then Text,
    // and reads WindowAt(0) then TextAt(1). The two last fields may be left out. WaitForRoom
    // spells out false just to reach the note behind it, which tells that its argument is changed
    // in place although its result kind is Nothing.
    static const std::vector<Routine> table = {
        // Window model: lookups a script needs to address a control.
        {"FindFrame", {}, [](Args&) { return WindowResult(FindFrame()); },
         {}, R::Window, "Finds the client's frame window (0 when the client is not running)."},
        {"FindClientArea", {}, [](Args&) { return WindowResult(FindClientArea()); },
         {}, R::Window, "Finds the frame's client area, the MDIClient holding the client's windows."},
        {"FindChild", {K::Window, K::Text},
         [](Args& a) {
             // ToAnsi gives a temporary string, and c_str() points into it. The temporary lives to
             // the end of the full expression, so the pointer holds while FindChild runs. Storing
             // the pointer in a variable first and calling on the next line would leave it
             // dangling; keep the string itself in a variable if this is ever split.
             return WindowResult(FindChild(a.WindowAt(0), ToAnsi(a.TextAt(1)).c_str()));
         },
         {"parent", "className"}, R::Window,
         "Finds the first direct child of parent with the window class className."},
        {"FindChildAfter", {K::Window, K::Window, K::Text},
         [](Args& a) {
             // The first two arguments are both windows, so exchanging indexes 0 and 1 would still
             // compile and would search under the wrong window. To walk children of one class,
             // pass the handle from FindChild as after, then the handle this call gives, keeping
             // the parent the same.
             return WindowResult(FindChildAfter(a.WindowAt(0), a.WindowAt(1),
                                                ToAnsi(a.TextAt(2)).c_str()));
         },
         {"parent", "after", "className"}, R::Window,
         "Finds the next direct child of parent of the class className after the child after."},
        {"FindNthChild", {K::Window, K::Text, K::Number},
         [](Args& a) {
             // The number goes through unchanged, with no shift to a zero base: for the arguments
             // parent, "Button" and 3, the routine receives 3 and looks for the third matching
             // child. RunMenuCommand further down counts its positions from 0, so a value can't be
             // carried over between the two without adjusting it.
             return WindowResult(FindNthChild(a.WindowAt(0), ToAnsi(a.TextAt(1)).c_str(),
                                              a.NumberAt(2)));
         },
         {"parent", "className", "n"}, R::Window,
         "Finds the n-th (from 1) direct child of parent of the class className."},

        // Pause, text and placement primitives.
        {"Pause", {K::Number}, [](Args& a) { Pause(a.NumberAt(0)); return Nothing(); },
         {"seconds"}, R::Nothing,
         "Waits whole seconds while the program's window messages run."},
        {"GetCaption", {K::Window}, [](Args& a) { return TextResult(GetCaption(a.WindowAt(0))); },
         {"window"}, R::Text, "Reads the caption of a window."},
        {"GetText", {K::Window}, [](Args& a) { return TextResult(GetText(a.WindowAt(0))); },
         {"control"}, R::Text, "Reads the whole text of a control, or the empty text when it cannot."},
        {"GetListText", {K::Window},
         [](Args& a) { return TextResult(GetListText(a.WindowAt(0))); },
         {"list"}, R::Text, "Reads the text of a list control."},
        {"SetText", {K::Window, K::Text},
         [](Args& a) { SetText(a.WindowAt(0), a.TextAt(1)); return Nothing(); },
         {"control", "text"}, R::Nothing, "Puts the text into a control."},
        {"StayOnTop", {K::Window}, [](Args& a) { StayOnTop(a.WindowAt(0)); return Nothing(); },
         {"window"}, R::Nothing, "Keeps a window above all others."},
        {"NotOnTop", {K::Window}, [](Args& a) { NotOnTop(a.WindowAt(0)); return Nothing(); },
         {"window"}, R::Nothing, "Lets a window kept on top go behind others again."},

        // Control actions and menus.
        {"ClickIcon", {K::Window}, [](Args& a) { ClickIcon(a.WindowAt(0)); return Nothing(); },
         {"icon"}, R::Nothing, "Clicks a control of the client with the left mouse button."},
        {"PressSpace", {K::Window}, [](Args& a) { PressSpace(a.WindowAt(0)); return Nothing(); },
         {"control"}, R::Nothing, "Presses the space key on a control, as on a message box's button."},
        {"CloseWindow", {K::Window},
         [](Args& a) { CloseWindow(a.WindowAt(0)); return Nothing(); },
         {"window"}, R::Nothing, "Asks a window to close and returns at once."},
        {"UnhideWindow", {K::Window},
         [](Args& a) { UnhideWindow(a.WindowAt(0)); return Nothing(); },
         {"window"}, R::Nothing, "Shows a hidden window."},
        {"HideWindow", {K::Window}, [](Args& a) { HideWindow(a.WindowAt(0)); return Nothing(); },
         {"window"}, R::Nothing, "Hides a window."},
        {"DragForm", {K::Window}, [](Args& a) { DragForm(a.WindowAt(0)); return Nothing(); },
         {"window"}, R::Nothing,
         "Lets the member drag one of the program's windows by its body while the button is down."},
        {"RunMenuCommand", {K::Number, K::Number},
         [](Args& a) { RunMenuCommand(a.NumberAt(0), a.NumberAt(1)); return Nothing(); },
         {"menuPosition", "itemPosition"}, R::Nothing,
         "Runs the client's menu item at a position (both from 0)."},
        {"RunMenuByText", {K::Text},
         [](Args& a) { RunMenuByText(a.TextAt(0)); return Nothing(); },
         {"text"}, R::Nothing, "Runs the first item of the client's menus whose text contains the text."},

        // Keyword navigation. WaitForRoom has no result; it leaves its
        // argument holding the room key, which RoomKey gives on its own.
        {"FindKeywordBox", {}, [](Args&) { return WindowResult(FindKeywordBox()); },
         {}, R::Window, "Finds the keyword box of the client's toolbar."},
        {"Keyword", {K::Text}, [](Args& a) { Keyword(a.TextAt(0)); return Nothing(); },
         {"text"}, R::Nothing, "Goes to a keyword or aol:// link through the keyword box."},
        {"OpenRoom2", {K::Text}, [](Args& a) { OpenRoom2(a.TextAt(0)); return Nothing(); },
         {"roomName"}, R::Nothing, "Opens a chat room by name through the first room link."},
        {"OpenRoom21", {K::Text}, [](Args& a) { OpenRoom21(a.TextAt(0)); return Nothing(); },
         {"roomName"}, R::Nothing, "Opens a chat room by name through the second room link."},
        {"OpenRoom61", {K::Text}, [](Args& a) { OpenRoom61(a.TextAt(0)); return Nothing(); },
         {"roomName"}, R::Nothing, "Opens a chat room by name through the third room link."},
        {"RoomKey", {K::Text}, [](Args& a) { return TextResult(RoomKey(a.TextAt(0))); },
         {"roomName"}, R::Text, "Gives a room name without spaces in lower case, to compare rooms."},
        {"WaitForRoom", {K::Text},
         [](Args& a) { WaitForRoom(a.TextAt(0)); return Nothing(); },
         {"roomName"}, R::Nothing,
         "Waits until the open chat room is the named room or the client's message box is dismissed.",
         false, "roomName is left holding its room key (RoomKey gives it)."},

        // The library's one setting: how long any wait for the client lasts.
        {"ClientWaitLimit", {}, [](Args&) { return SecondsResult(ClientWaitLimit()); },
         {}, R::Seconds,
         "Gives the longest any wait for a client window or answer lasts, in seconds (30 at first)."},
        {"SetClientWaitLimit", {K::Seconds},
         [](Args& a) { return FlagResult(SetClientWaitLimit(a.SecondsAt(0))); },
         {"seconds"}, R::Flag,
         "Sets the longest wait in seconds, 0 or more; refuses a negative value, infinity or not a number."},
    };
    // Returned by reference to the static vector, so repeated calls give the same object without
    // copying, and references to its entries stay valid after the call. A non-static table here
    // would leave the caller a dangling reference.
    return table;
}

}  // namespace aol::driver
