// The driver's table for the chat room routines: the room, its lines, its
// roster and the members' names read from the client's memory.
#include "chat/chat_room.h"
#include "chat/room_names.h"
#include "chat/roster.h"
#include "chat/send_lines.h"
#include "driver/driver.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol::driver {

const std::vector<Routine>& ChatRoutines() {
    using K = Kind;
    static const std::vector<Routine> table = {
        {"FindChatRoom", {}, [](Args&) { return WindowResult(FindChatRoom()); }},
        {"ChatSend", {K::Text}, [](Args& a) { ChatSend(a.TextAt(0)); return Nothing(); }},
        {"GetScreenName", {}, [](Args&) { return TextResult(GetScreenName()); }},
        {"FindConversationView", {K::Window},
         [](Args& a) { return WindowResult(FindConversationView(a.WindowAt(0))); }},
        {"FindEntryBox", {K::Window},
         [](Args& a) { return WindowResult(FindEntryBox(a.WindowAt(0))); }},
        {"FindRoomList", {K::Window},
         [](Args& a) { return WindowResult(FindRoomList(a.WindowAt(0))); }},

        // Multi-line sending.
        {"ChatSendLines", {K::Text},
         [](Args& a) { ChatSendLines(a.TextAt(0)); return Nothing(); }},

        // Room roster.
        {"RoomCount", {}, [](Args&) { return NumberResult(RoomCount()); }},
        {"AnnounceRoomCount", {}, [](Args&) { return NumberResult(AnnounceRoomCount()); }},
        {"FindMemberWindow", {}, [](Args&) { return WindowResult(FindMemberWindow()); }},
        {"IgnoreByIndex", {K::Number},
         [](Args& a) { IgnoreByIndex(a.NumberAt(0)); return Nothing(); }},

        // Room names from the client's memory. The names go into a program
        // list of the driver's own, and the driver prints what was added.
        {"AddRoomToList", {K::Flag},
         [](Args& a) {
             bool includeSelf = a.FlagAt(0);
             return FillProgramList(ListType::ListBox,
                                    [&](Hwnd list) { AddRoomToList(list, includeSelf); });
         }},
        {"AddRoomToCombo", {K::Flag},
         [](Args& a) {
             bool includeSelf = a.FlagAt(0);
             return FillProgramList(ListType::ComboBox,
                                    [&](Hwnd list) { AddRoomToCombo(list, includeSelf); });
         }},
        {"IgnoreByName", {K::Text},
         [](Args& a) { IgnoreByName(a.TextAt(0)); return Nothing(); }},
        // A process handle cannot be given on a command line: the driver
        // opens the process owning the room list for reading, as the other
        // room name routines do, and closes it again.
        {"ReadEntryName", {K::Window, K::Number},
         [](Args& a) {
             Hwnd list = a.WindowAt(0);
             std::uint32_t pid = 0;
             plat::WindowThreadProcess(list, &pid);
             ProcessHandle process =
                 pid ? plat::OpenClientProcess(msg::PROCESS_VM_READ, false, pid) : 0;
             if (!process) return TextResult(Text());
             Text name = ReadEntryName(process, list, a.NumberAt(1));
             plat::CloseProcess(process);
             return TextResult(name);
         }},
    };
    return table;
}

}  // namespace aol::driver
