#include "members/alive_check.h"

#include "chat/chat_room.h"
#include "chat/roster.h"
#include "client/actions.h"
#include "client/answered.h"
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
const Text kErrorCaption = u"Error";
const Text kMailCaption = u"Write Mail";
const Text kAnswerBoxCaption = u"America Online";
const Text kNoCaption = u"&No";
const Text kIsDead = u"] \u00AD\u203A is dead";
const Text kIsAlive = u"] \u00AD\u203A is alive!";

constexpr const char* kView = "_AOL_View";

Hwnd ChildByCaption(Hwnd area, const Text& caption) {
    return area != 0 ? plat::FindChildWindow(area, 0, cls::kChild, &caption) : 0;
}

}  // namespace

bool AliveCheck(Text& screenName) {
    if (screenName.find_first_not_of(u' ') == Text::npos) return false;  // no name to check
    WriteMail(kRecipientsPrefix + screenName, kSubject, kMessage);
    const Hwnd frame = FindFrame();
    const Hwnd area = FindChild(frame, cls::kMdiClient);

    // No mail window: WriteMail's own wait ran out (nothing was sent) or the
    // client went away; a client that does not answer will show no Error
    // window either. Neither is waited for a second time.
    const Hwnd written = ChildByCaption(area, kMailCaption);
    if (written == 0 || !ClientAnswers(written)) return false;

    Hwnd error = 0;
    Text errorText;
    const double deadline = plat::MonotonicSeconds() + ClientWaitLimit();
    if (!WaitFor([&] {
            error = ChildByCaption(area, kErrorCaption);
            const Hwnd view = FindChild(error, kView);
            ReadTextWithin(view, deadline - plat::MonotonicSeconds(), &errorText);
            return error != 0 && view != 0 && !errorText.empty();
        }))
        return false;

    ReplaceText(errorText, u" ", Text());
    ReplaceText(screenName, u" ", Text());
    const bool dead = LowerCase(errorText).find(LowerCase(screenName)) != Text::npos;
    ChatSend(kRoomCountPrefix + screenName + (dead ? kIsDead : kIsAlive));

    const Hwnd mail = ChildByCaption(area, kMailCaption);
    CloseWindow(error);
    LetMessagesRun();
    CloseWindow(mail);
    LetMessagesRun();

    // The report went out; a client that stopped answering meanwhile will ask
    // nothing.
    if (!ClientAnswers(frame)) return !dead;
    Hwnd no = 0;
    if (WaitFor([&] {
            const Hwnd box = plat::FindTopWindow(cls::kDialog, &kAnswerBoxCaption);
            no = box != 0 ? plat::FindChildWindow(box, 0, cls::kButton, &kNoCaption) : 0;
            return box != 0 && no != 0;
        }))
        PressSpaceAnswered(no);
    return !dead;
}

}  // namespace aol
