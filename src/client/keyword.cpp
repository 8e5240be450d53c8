#include "client/keyword.h"

#include "client/actions.h"
#include "client/client_lock.h"
#include "client/own_windows.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "text/text.h"

namespace aol {
namespace {

const Text kRoomLink2 = u"aol://2719:2-2-";
const Text kRoomLink21 = u"aol://2719:21-2-";
const Text kRoomLink61 = u"aol://2719:61-2-";

const Text kOkCaption = u"OK";

struct MessageBoxLook {
    Hwnd box = 0;
    Hwnd ok = 0;
};

// The client's first message box with an "OK" button.
MessageBoxLook FindClientMessageBox() {
    MessageBoxLook look;
    for (Hwnd box : ClientMessageBoxes()) {
        look.box = box;
        look.ok = plat::FindChildWindow(box, 0, cls::kButton, &kOkCaption);
        if (look.ok != 0) return look;
    }
    return look;
}

}  // namespace

Hwnd FindKeywordBox() {
    Hwnd host = FindChild(FindFrame(), cls::kToolbarHost);
    Hwnd toolbar = FindChild(host, cls::kToolbar);
    Hwnd combo = FindChild(toolbar, cls::kCombobox);
    return FindChild(combo, cls::kEdit);
}

void Keyword(const Text& text) { KeywordTaken(text); }

bool KeywordTaken(const Text& text) {
    const ClientLock lock;
    if (!lock.Held()) return false;

    Hwnd box = FindKeywordBox();
    if (box == 0) return false;
    // A client that did not take the text in time is not pressed Enter on:
    // it would go to whatever the box held before.
    if (!plat::SendSetText(box, text, ClientWaitLimit())) return false;
    const bool space = SendChecked(box, msg::WM_CHAR, msg::VK_SPACE, 0, nullptr);
    const bool enter = SendChecked(box, msg::WM_CHAR, msg::VK_RETURN, 0, nullptr);
    return space && enter;
}

void OpenRoom2(const Text& roomName) { Keyword(kRoomLink2 + roomName); }
void OpenRoom21(const Text& roomName) { Keyword(kRoomLink21 + roomName); }
void OpenRoom61(const Text& roomName) { Keyword(kRoomLink61 + roomName); }

bool IsBlankName(const Text& screenName) {
    return screenName.find_first_not_of(u' ') == Text::npos;
}

Text RoomKey(const Text& roomName) {
    Text key = roomName;
    ReplaceText(key, u" ", Text());
    return LowerCase(key);
}

void WaitForRoom(Text& roomName) {
    const ClientLock lock;
    if (!lock.Held()) return;

    roomName = RoomKey(roomName);
    const Text& wanted = roomName;

    MessageBoxLook last;
    const bool ended = WaitFor([&] {
        const Text caption = GetCaption(FindClientWindow(LooksLikeChatRoom));
        last = FindClientMessageBox();
        if (last.box != 0 && last.ok != 0) return true;
        return RoomKey(caption) == wanted;
    });
    if (!ended) return;
    LetMessagesRun();

    if (last.box != 0 && last.ok != 0) {
        // Each round presses the button of the previous look, then looks
        // again; the box is gone when neither it nor its button is found.
        const bool gone = WaitFor([&] {
            PressSpace(last.ok);
            PressSpace(last.ok);
            last = FindClientMessageBox();
            return last.box == 0 && last.ok == 0;
        });
        if (!gone) return;  // the box stays open
    }
    LetMessagesRun();
}

}  // namespace aol
