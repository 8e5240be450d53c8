// The driver's table for the client access routines: the window model's
// lookups, the pause, text and placement primitives, control actions and
// menu commands, and keyword navigation.
#include "client/actions.h"
#include "client/keyword.h"
#include "client/menus.h"
#include "client/primitives.h"
#include "client/window_model.h"
#include "driver/driver.h"
#include "platform/codepage.h"

namespace aol::driver {

const std::vector<Routine>& ClientRoutines() {
    using K = Kind;
    static const std::vector<Routine> table = {
        // Window model: lookups a script needs to address a control.
        {"FindFrame", {}, [](Args&) { return WindowResult(FindFrame()); }},
        {"FindClientArea", {}, [](Args&) { return WindowResult(FindClientArea()); }},
        {"FindChild", {K::Window, K::Text},
         [](Args& a) {
             return WindowResult(FindChild(a.WindowAt(0), ToAnsi(a.TextAt(1)).c_str()));
         }},
        {"FindChildAfter", {K::Window, K::Window, K::Text},
         [](Args& a) {
             return WindowResult(FindChildAfter(a.WindowAt(0), a.WindowAt(1),
                                                ToAnsi(a.TextAt(2)).c_str()));
         }},
        {"FindNthChild", {K::Window, K::Text, K::Number},
         [](Args& a) {
             return WindowResult(FindNthChild(a.WindowAt(0), ToAnsi(a.TextAt(1)).c_str(),
                                              a.NumberAt(2)));
         }},

        // Pause, text and placement primitives.
        {"Pause", {K::Number}, [](Args& a) { Pause(a.NumberAt(0)); return Nothing(); }},
        {"GetCaption", {K::Window}, [](Args& a) { return TextResult(GetCaption(a.WindowAt(0))); }},
        {"GetText", {K::Window}, [](Args& a) { return TextResult(GetText(a.WindowAt(0))); }},
        {"GetListText", {K::Window},
         [](Args& a) { return TextResult(GetListText(a.WindowAt(0))); }},
        {"SetText", {K::Window, K::Text},
         [](Args& a) { SetText(a.WindowAt(0), a.TextAt(1)); return Nothing(); }},
        {"StayOnTop", {K::Window}, [](Args& a) { StayOnTop(a.WindowAt(0)); return Nothing(); }},
        {"NotOnTop", {K::Window}, [](Args& a) { NotOnTop(a.WindowAt(0)); return Nothing(); }},

        // Control actions and menus.
        {"ClickIcon", {K::Window}, [](Args& a) { ClickIcon(a.WindowAt(0)); return Nothing(); }},
        {"PressSpace", {K::Window}, [](Args& a) { PressSpace(a.WindowAt(0)); return Nothing(); }},
        {"CloseWindow", {K::Window},
         [](Args& a) { CloseWindow(a.WindowAt(0)); return Nothing(); }},
        {"UnhideWindow", {K::Window},
         [](Args& a) { UnhideWindow(a.WindowAt(0)); return Nothing(); }},
        {"HideWindow", {K::Window}, [](Args& a) { HideWindow(a.WindowAt(0)); return Nothing(); }},
        {"DragForm", {K::Window}, [](Args& a) { DragForm(a.WindowAt(0)); return Nothing(); }},
        {"RunMenuCommand", {K::Number, K::Number},
         [](Args& a) { RunMenuCommand(a.NumberAt(0), a.NumberAt(1)); return Nothing(); }},
        {"RunMenuByText", {K::Text},
         [](Args& a) { RunMenuByText(a.TextAt(0)); return Nothing(); }},

        // Keyword navigation. WaitForRoom has no result; it leaves its
        // argument holding the room key, which RoomKey gives on its own.
        {"FindKeywordBox", {}, [](Args&) { return WindowResult(FindKeywordBox()); }},
        {"Keyword", {K::Text}, [](Args& a) { Keyword(a.TextAt(0)); return Nothing(); }},
        {"OpenRoom2", {K::Text}, [](Args& a) { OpenRoom2(a.TextAt(0)); return Nothing(); }},
        {"OpenRoom21", {K::Text}, [](Args& a) { OpenRoom21(a.TextAt(0)); return Nothing(); }},
        {"OpenRoom61", {K::Text}, [](Args& a) { OpenRoom61(a.TextAt(0)); return Nothing(); }},
        {"RoomKey", {K::Text}, [](Args& a) { return TextResult(RoomKey(a.TextAt(0))); }},
        {"WaitForRoom", {K::Text},
         [](Args& a) { WaitForRoom(a.TextAt(0)); return Nothing(); }},
    };
    return table;
}

}  // namespace aol::driver
