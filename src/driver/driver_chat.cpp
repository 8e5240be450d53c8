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
    using R = Returns;
    static const std::vector<Routine> table = {
        {"FindChatRoom", {}, [](Args&) { return WindowResult(FindChatRoom()); },
         {}, R::Window, "Finds the open chat room window."},
        {"ChatSend", {K::Text}, [](Args& a) { ChatSend(a.TextAt(0)); return Nothing(); },
         {"text"}, R::Nothing, "Says one line in the open chat room."},
        {"GetScreenName", {}, [](Args&) { return TextResult(GetScreenName()); },
         {}, R::Text, "Reads the signed-on member's screen name from the client's welcome window."},
        {"FindConversationView", {K::Window},
         [](Args& a) { return WindowResult(FindConversationView(a.WindowAt(0))); },
         {"room"}, R::Window, "Finds the chat room's conversation view, where the lines said show."},
        {"FindEntryBox", {K::Window},
         [](Args& a) { return WindowResult(FindEntryBox(a.WindowAt(0))); },
         {"room"}, R::Window, "Finds the chat room's entry box, where a line is typed."},
        {"FindRoomList", {K::Window},
         [](Args& a) { return WindowResult(FindRoomList(a.WindowAt(0))); },
         {"room"}, R::Window, "Finds the chat room's list of the members in the room."},

        // Multi-line sending.
        {"ChatSendLines", {K::Text},
         [](Args& a) { ChatSendLines(a.TextAt(0)); return Nothing(); },
         {"text"}, R::Nothing, "Says a text of many lines in the chat room line by line, at a pace."},

        // Room roster.
        {"RoomCount", {}, [](Args&) { return NumberResult(RoomCount()); },
         {}, R::Number, "Counts the members in the open chat room."},
        {"AnnounceRoomCount", {}, [](Args&) { return NumberResult(AnnounceRoomCount()); },
         {}, R::Number, "Says the number of members in the room and gives it."},
        {"FindMemberWindow", {}, [](Args&) { return WindowResult(FindMemberWindow()); },
         {}, R::Window, "Finds the member window the client opens for a room list entry."},
        {"IgnoreByIndex", {K::Number},
         [](Args& a) { IgnoreByIndex(a.NumberAt(0)); return Nothing(); },
         {"index"}, R::Nothing, "Ignores the member at a position (from 0) of the room list."},

        // Room names from the client's memory, into a program list: on the
        // command line the driver's own empty one, whose added items it prints.
        {"AddRoomToList", {K::NewListBox, K::Flag},
         [](Args& a) { AddRoomToList(a.WindowAt(0), a.FlagAt(1)); return Nothing(); },
         {"listBox", "includeSelf"}, R::Nothing,
         "Adds the screen names of the room's members to a list box of the program."},
        {"AddRoomToCombo", {K::NewComboBox, K::Flag},
         [](Args& a) { AddRoomToCombo(a.WindowAt(0), a.FlagAt(1)); return Nothing(); },
         {"comboBox", "includeSelf"}, R::Nothing,
         "Adds the screen names of the room's members to a combo box of the program."},
        {"IgnoreByName", {K::Text},
         [](Args& a) { IgnoreByName(a.TextAt(0)); return Nothing(); },
         {"screenName"}, R::Nothing, "Ignores the member of the room with the screen name, letter case aside."},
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
         },
         {"roomList", "index"}, R::Text,
         "Reads the screen name of a room list entry out of the client's memory."},
    };
    return table;
}

}  // namespace aol::driver
