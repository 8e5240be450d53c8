#include "im/send_im.h"

#include <algorithm>
#include <vector>

#include "chat/chat_room.h"
#include "chat/roster.h"
#include "client/actions.h"
#include "client/client_lock.h"
#include "client/keyword.h"
#include "client/own_windows.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "client/answered.h"
#include "platform/platform.h"

namespace aol {

const Text kIMLink = u"aol://9293:";
const Text kIMsOnEnding = u"] \u00AD\u203A ims are on";
const Text kIMsOffEnding = u"] \u00AD\u203A ims are off";
const Text kAbleToReceivePhrase = u"is online and able to receive";

namespace {

const Text kSendWindowCaption = u"Send Instant Message";
const Text kOkCaption = u"OK";
constexpr const char* kEditClass = "_AOL_Edit";
constexpr const char* kLabelClass = "_AOL_Static";
const Text kToLabel = u"To:";

constexpr int kSendIcon = 9;
constexpr int kAvailabilityIcon = 10;
// The answer is complete once it is longer than this many characters.
constexpr std::size_t kShortestIncompleteAnswer = 15;

std::vector<Hwnd> SendWindows() { return ClientWindowsCaptioned(kSendWindowCaption); }

bool Contains(const std::vector<Hwnd>& windows, Hwnd window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

// Whether the Send Instant Message window shows that it is addressed to
// someone other than screenName: in an "_AOL_Edit" field holding the name,
// or in its "To: NAME" label. A window that shows no one (neither, or a
// field not filled yet) is not known to be another's, except that a field
// left empty is the member's blank window, or one not ready yet; the field
// is read within seconds.
bool AddressedToAnother(Hwnd window, const Text& screenName, double seconds) {
    const Hwnd field = FindChild(window, kEditClass);
    if (field != 0) {
        Text shown;
        if (!ReadTextWithin(field, seconds, &shown) || IsBlankName(shown)) return true;
        return !SameScreenName(shown, screenName);
    }
    for (Hwnd label = FindChild(window, kLabelClass); label != 0;
         label = FindChildAfter(window, label, kLabelClass)) {
        const Text caption = GetCaption(label);
        if (caption.compare(0, kToLabel.size(), kToLabel) != 0) continue;
        const Text shown = caption.substr(kToLabel.size());
        return !IsBlankName(shown) && !SameScreenName(shown, screenName);
    }
    return false;
}

struct SendWindow {
    Hwnd window = 0;
    Hwnd field = 0;  // the message field, its first rich-text box
    Hwnd icon = 0;   // the icon the caller asked for
};

// Goes to the instant-message link for the screen name and waits for the
// window the client opens for it, with its message field and the icon
// counted iconNumber. Windows that were open before the link are not taken
// for it: they may be the member's own, addressed to someone else and
// holding a message the member is writing. False at ClientWaitLimit, and at
// once when the client's keyword box is there but did not take the link
// within the limit (a hung client is not waited for a second time); without
// a client the wait runs to its limit.
bool OpenSendWindow(const Text& screenName, int iconNumber, SendWindow* opened) {
    const WindowsBefore before(SendWindows);
    if (!KeywordTaken(kIMLink + screenName) && FindKeywordBox() != 0) return false;
    // The windows' fields are read within what is left of the wait's limit.
    const double deadline = plat::MonotonicSeconds() + ClientWaitLimit();
    return WaitFor([&] {
        *opened = SendWindow();
        opened->window = before.FirstNew([&](Hwnd w) {
            opened->field = FindNthChild(w, cls::kRichText, 1);
            opened->icon = FindNthChild(w, cls::kIcon, iconNumber);
            return opened->field != 0 && opened->icon != 0 &&
                   !AddressedToAnother(w, screenName, deadline - plat::MonotonicSeconds());
        });
        return opened->window != 0;
    });
}

// ClickIcon, telling whether the client handled the click within the limit
// (a client that did not is not waited for afterwards).
bool ClickAnswered(Hwnd icon) {
    return SendChecked(icon, msg::WM_LBUTTONDOWN, 0, 0, nullptr) &&
           SendChecked(icon, msg::WM_LBUTTONUP, 0, 0, nullptr);
}


}  // namespace

void SendIM(const Text& recipient, const Text& message) {
    const ClientLock lock;
    if (!lock.Held()) return;

    if (IsBlankName(recipient)) return;  // no one to send to
    SendWindow opened;
    if (!OpenSendWindow(recipient, kSendIcon, &opened)) return;

    // A client that did not take the message in time is not clicked: the
    // field would hold whatever it held before.
    if (!plat::SendSetText(opened.field, message, ClientWaitLimit())) return;
    // A box of the client's open before the click is not its answer.
    const WindowsBefore boxes(ClientMessageBoxes);
    if (!ClickAnswered(opened.icon)) return;

    // The client closes the window once the message is sent, or answers with
    // its box and leaves the window open.
    Hwnd box = 0;
    bool windowLeft = true;
    const double began = plat::MonotonicSeconds();
    if (!WaitFor([&] {
            // A box about another member is the member's own: left alone.
            box = boxes.FirstNew([&](Hwnd b) {
                Text answer;
                return ReadBoxAnswer(b, ClientWaitLimit() - (plat::MonotonicSeconds() - began),
                                     &answer) &&
                       !AnswerNamesAnother(answer, recipient);
            });
            windowLeft = Contains(SendWindows(), opened.window);
            return box != 0 || !windowLeft;
        }))
        return;
    if (box == 0) return;

    const Hwnd button = plat::FindChildWindow(box, 0, cls::kButton, nullptr);
    Post(button, msg::WM_KEYDOWN, msg::VK_SPACE, 0);
    Post(button, msg::WM_KEYUP, msg::VK_SPACE, 0);
    if (windowLeft) CloseWindow(opened.window);
}

bool CheckIMs(const Text& screenName) {
    const ClientLock lock;
    if (!lock.Held()) return false;

    if (IsBlankName(screenName)) return false;  // no one to ask about
    SendWindow opened;
    if (!OpenSendWindow(screenName, kAvailabilityIcon, &opened)) return false;

    LetMessagesRun();
    const WindowsBefore boxes(ClientMessageBoxes);
    if (!ClickAnswered(opened.icon)) return false;

    // The answer: a new box with its "OK" button and a whole answer that
    // speaks of no other member (a box about another is the member's own,
    // left alone).
    Hwnd box = 0;
    Text answer;
    const double began = plat::MonotonicSeconds();
    if (!WaitFor([&] {
            box = boxes.FirstNew([&](Hwnd b) {
                if (plat::FindChildWindow(b, 0, cls::kButton, &kOkCaption) == 0) return false;
                const double left = ClientWaitLimit() - (plat::MonotonicSeconds() - began);
                return ReadBoxAnswer(b, left, &answer) && answer.size() > kShortestIncompleteAnswer &&
                       !AnswerNamesAnother(answer, screenName);
            });
            return box != 0;
        }))
        return false;

    const bool able = answer.find(kAbleToReceivePhrase) != Text::npos;
    // Said while the box is still open.
    ChatSend(kRoomCountPrefix + screenName + (able ? kIMsOnEnding : kIMsOffEnding));
    PressSpace(plat::FindChildWindow(box, 0, cls::kButton, &kOkCaption));
    CloseWindow(opened.window);
    return able;
}

}  // namespace aol
