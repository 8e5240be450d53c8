#include "chat/room_names.h"

#include <cstring>

#include "chat/chat_room.h"
#include "chat/roster.h"
#include "client/client_lock.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "text/text.h"

namespace aol {
namespace {

// Reads size bytes at address; a read that fails leaves the buffer zero.
void ReadOrZero(ProcessHandle process, std::uint32_t address, unsigned char* buffer,
                std::size_t size) {
    std::memset(buffer, 0, size);
    if (!plat::ReadClientMemory(process, address, buffer, size)) std::memset(buffer, 0, size);
}

// Reads an entry's screen name as ReadEntryName does; false, with the empty
// name, when the list did not answer LB_GETITEMDATA (it has gone, or the
// client did not handle the message within the wait limit) or answered that
// it holds no entry at the index (LB_ERR).
bool ReadName(ProcessHandle process, Hwnd roomList, std::int32_t index, Text* name) {
    name->clear();
    std::intptr_t data = 0;
    if (!SendChecked(roomList, msg::LB_GETITEMDATA, static_cast<std::uintptr_t>(index), 0,
                     &data)) {
        return false;
    }
    // The item data is the client's 32-bit number: a 64-bit caller gets it
    // widened (sign-extended), so only its low 32 bits are read, as an
    // address in the client's 32-bit memory and as LB_ERR alike.
    const std::uint32_t entry = static_cast<std::uint32_t>(data);
    if (static_cast<std::int32_t>(entry) == msg::LB_ERR) return false;

    unsigned char address[4];
    ReadOrZero(process, entry + kEntryMemberOffset, address, sizeof address);
    const std::uint32_t member = static_cast<std::uint32_t>(address[0]) |
                                 static_cast<std::uint32_t>(address[1]) << 8 |
                                 static_cast<std::uint32_t>(address[2]) << 16 |
                                 static_cast<std::uint32_t>(address[3]) << 24;

    unsigned char bytes[kMemberNameBytes];
    ReadOrZero(process, member + kMemberNameOffset, bytes, sizeof bytes);
    std::size_t length = 0;
    while (length < sizeof bytes && bytes[length] != 0) ++length;
    *name = FromAnsi(Ansi(reinterpret_cast<const char*>(bytes), length));
    return true;
}

// The client's process opened for reading its room list records, for the
// length of one call. Reading is the one right asked for: the routines never
// delete, re-permit or take over the process, and asking for more can make
// the open fail where reading is allowed. Closed on every way out.
class RoomReader {
public:
    RoomReader() {
        Hwnd room = FindChatRoom();
        if (room == 0) return;
        list_ = FindRoomList(room);
        std::uint32_t pid = 0;
        plat::WindowThreadProcess(list_, &pid);
        if (pid == 0) return;
        process_ = plat::OpenClientProcess(msg::PROCESS_VM_READ, false, pid);
        if (process_ == 0) return;
        count_ = static_cast<std::int32_t>(Send(list_, msg::LB_GETCOUNT, 0, 0));
    }
    ~RoomReader() { Close(); }
    RoomReader(const RoomReader&) = delete;
    RoomReader& operator=(const RoomReader&) = delete;

    bool Opened() const { return process_ != 0; }
    std::int32_t Count() const { return count_; }
    // False when the list did not answer for the entry.
    bool Name(std::int32_t index, Text* name) const {
        return ReadName(process_, list_, index, name);
    }
    void Close() {
        if (process_ != 0) plat::CloseProcess(process_);
        process_ = 0;
    }

private:
    Hwnd list_ = 0;
    ProcessHandle process_ = 0;
    std::int32_t count_ = 0;
};

// Appends the room's names to a list (LB_ADDSTRING) or combo box
// (CB_ADDSTRING) of the program.
void AddNames(const RoomReader& reader, Hwnd target, std::uint32_t addMessage,
              bool includeSelf) {
    for (std::int32_t i = 0; i < reader.Count(); ++i) {
        Text name;
        // A list that stops answering (the client has gone or hangs) ends
        // the listing: the names of the rest could not be read, and empty
        // items in their place would be garbage. So does an index the list
        // answers as not there: its count was more than it holds.
        if (!reader.Name(i, &name)) return;
        if (!includeSelf && name == GetScreenName()) continue;
        const Ansi bytes = ToAnsi(name);
        // A refused item (LB_ERR, LB_ERRSPACE) is skipped.
        Send(target, addMessage, 0, reinterpret_cast<std::intptr_t>(bytes.c_str()));
    }
}

}  // namespace

Text ReadEntryName(ProcessHandle process, Hwnd roomList, std::int32_t index) {
    Text name;
    ReadName(process, roomList, index, &name);
    return name;
}

void AddRoomToList(Hwnd listBox, bool includeSelf) {
    RoomReader reader;
    if (!reader.Opened()) return;
    AddNames(reader, listBox, msg::LB_ADDSTRING, includeSelf);
}

void AddRoomToCombo(Hwnd comboBox, bool includeSelf) {
    {
        RoomReader reader;
        if (reader.Opened()) AddNames(reader, comboBox, msg::CB_ADDSTRING, includeSelf);
    }
    if (Send(comboBox, msg::CB_GETCOUNT, 0, 0) >= 1) Send(comboBox, msg::CB_SETCURSEL, 0, 0);
}

void IgnoreByName(const Text& screenName) {
    const ClientLock lock;
    if (!lock.Held()) return;

    RoomReader reader;
    if (!reader.Opened()) return;
    const Text wanted = LowerCase(screenName);
    for (std::int32_t i = 0; i < reader.Count(); ++i) {
        Text name;
        if (!reader.Name(i, &name)) return;  // the client stopped answering, or the end
        if (LowerCase(name) != wanted || name == GetScreenName()) continue;
        reader.Close();
        IgnoreByIndex(i);
        LetMessagesRun();
        return;
    }
}

}  // namespace aol
