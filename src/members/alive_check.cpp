#include "members/alive_check.h"

#include "chat/chat_room.h"
#include "chat/roster.h"
#include "client/actions.h"
#include "client/answered.h"
#include "client/client_lock.h"
#include "client/keyword.h"
#include "client/own_windows.h"
#include "client/settings.h"
#include "client/primitives.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "mail/write_mail.h"
#include "platform/platform.h"
#include "text/text.h"

namespace aol {
namespace {

const Text kRecipientsPrefix = u"*, ";
const Text kSubject = u"You alive?";
const Text kMessage = u"=)";
const Text kNoCaption = u"&No";
const Text kIsDead = u"] \u00AD\u203A is dead";
const Text kIsAlive = u"] \u00AD\u203A is alive!";

constexpr const char* kView = "_AOL_View";

}  // namespace

bool AliveCheck(Text& screenName) {
    const ClientLock lock;
    if (!lock.Held()) return false;

    if (IsBlankName(screenName)) return false;  // no name to check
    const Hwnd frame = FindFrame();
    double deadline = plat::MonotonicSeconds() + ClientWaitLimit();
    auto readError = [&](Hwnd window, Text* text) {
        return ReadTextWithin(FindChild(window, kView), deadline - plat::MonotonicSeconds(),
                              text);
    };
    // An Error window open before the mail went is not its answer (it may
    // name someone else); the client may write the answer into it, so the
    // answer is a new Error window, or one whose text changed or that came
    // in front of the mail window.
    const TextsBefore errors(ErrorWindows, readError);
    const Hwnd written = WriteMailWindow(kRecipientsPrefix + screenName, kSubject, kMessage);

    // No mail window: WriteMail's own wait ran out (nothing was sent) or the
    // client went away; a client that does not answer will show no Error
    // window either. Neither is waited for a second time.
    if (written == 0 || !ClientAnswers(written)) return false;

    Hwnd error = 0;
    Text errorText;
    deadline = plat::MonotonicSeconds() + ClientWaitLimit();
    if (!WaitFor([&] {
            error = errors.FirstChanged(&errorText, written);
            return error != 0;
        }))
        return false;

    ReplaceText(errorText, u" ", Text());
    ReplaceText(screenName, u" ", Text());
    const bool dead = LowerCase(errorText).find(LowerCase(screenName)) != Text::npos;
    ChatSend(kRoomCountPrefix + screenName + (dead ? kIsDead : kIsAlive));

    // Only what this call opened is closed: an Error window that was open
    // before stays, with the answer the client wrote into it.
    if (!errors.WasThere(error)) CloseWindow(error);
    LetMessagesRun();
    const WindowsBefore questions(ClientMessageBoxes);
    CloseWindow(written);
    LetMessagesRun();

    // The report went out; a client that stopped answering meanwhile will ask
    // nothing.
    if (!ClientAnswers(frame)) return !dead;
    Hwnd no = 0;
    if (WaitFor([&] {
            no = 0;
            questions.FirstNew([&](Hwnd box) {
                no = plat::FindChildWindow(box, 0, cls::kButton, &kNoCaption);
                return no != 0;
            });
            return no != 0;
        }))
        PressSpaceAnswered(no);
    return !dead;
}

}  // namespace aol
