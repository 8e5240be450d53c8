#include "chat/chat_room.h"

#include "client/client_lock.h"
#include "client/own_windows.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {
namespace {

const Text kWelcome = u"Welcome, ";

}  // namespace

Hwnd FindChatRoom() { return FindClientWindow(LooksLikeChatRoom); }

std::vector<Hwnd> FindChatRooms() { return ClientWindowsWhere(LooksLikeChatRoom); }

Hwnd FindConversationView(Hwnd room) { return FindNthChild(room, cls::kRichText, 1); }
Hwnd FindEntryBox(Hwnd room) { return FindNthChild(room, cls::kRichText, 2); }
Hwnd FindRoomList(Hwnd room) { return FindChild(room, cls::kListbox); }

void ChatSend(const Text& text) {
    const ClientLock lock;
    if (!lock.Held()) return;

    Hwnd entry = FindEntryBox(FindChatRoom());
    if (entry == 0) return;
    // A client that did not take the text in time is not pressed Enter on:
    // the line would be whatever the box held before.
    if (!plat::SendSetText(entry, text, ClientWaitLimit())) return;
    Send(entry, msg::WM_CHAR, msg::VK_RETURN, 0);
}

Text GetScreenName() {
    Text caption;
    const Hwnd welcome = FindClientWindow([&](Hwnd child) {
        caption = GetCaption(child);
        return caption.compare(0, kWelcome.size(), kWelcome) == 0;
    });
    if (welcome == 0) return Text();
    const std::size_t bang = caption.find(u'!', kWelcome.size());
    if (bang == Text::npos) return caption.substr(kWelcome.size());
    return caption.substr(kWelcome.size(), bang - kWelcome.size());
}

}  // namespace aol
