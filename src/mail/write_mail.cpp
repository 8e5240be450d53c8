#include "mail/write_mail.h"

#include <algorithm>
#include <vector>

#include "client/actions.h"
#include "client/client_lock.h"
#include "client/own_windows.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "client/answered.h"
#include "platform/platform.h"

namespace aol {
namespace {

constexpr const char* kEntryField = "_AOL_Edit";
constexpr const char* kFontBox = "_AOL_Fontcombo";

const Text kWriteMailCaption = u"Write Mail";
const Text kSendNowCaption = u"Send Now";
const Text kErrorCaption = u"Error";

constexpr int kWriteIcon = 2;         // of the toolbar strip
constexpr int kSendIcon = 14;         // of the Write Mail window
constexpr int kForwardSendIcon = 12;  // of a compose window opened to forward
constexpr int kForwardIcon = 7;       // of the open-mail window
constexpr std::size_t kForwardPrefixLength = 5;

constexpr const char* kView = "_AOL_View";

// A compose window's parts, looked up together.
struct ComposeParts {
    Hwnd window = 0;
    Hwnd recipients = 0, secondField = 0, subject = 0;
    Hwnd message = 0, combo = 0, fontBox = 0, fourteenthIcon = 0;

    bool Ready() const {
        return window != 0 && recipients != 0 && secondField != 0 && subject != 0 &&
               message != 0 && combo != 0 && fontBox != 0 && fourteenthIcon != 0;
    }
};

ComposeParts LookAtCompose(Hwnd window) {
    ComposeParts parts;
    if (window == 0) return parts;
    parts.window = window;
    parts.recipients = FindNthChild(window, kEntryField, 1);
    parts.secondField = FindNthChild(window, kEntryField, 2);
    parts.subject = FindNthChild(window, kEntryField, 3);
    parts.message = FindChild(window, cls::kRichText);
    parts.combo = FindChild(window, cls::kCombobox);
    parts.fontBox = FindChild(window, kFontBox);
    parts.fourteenthIcon = FindNthChild(window, cls::kIcon, kSendIcon);
    return parts;
}

bool LooksLikeCompose(Hwnd window) {
    return plat::FindChildWindow(window, 0, cls::kStatic, &kSendNowCaption) != 0;
}

bool LooksLikeOpenMail(Hwnd window) {
    return FindChild(window, cls::kRichText) != 0 &&
           FindNthChild(window, cls::kRichText, 2) == 0 &&
           FindChild(window, cls::kCombobox) == 0 && FindChild(window, kFontBox) == 0;
}

// SetText, telling whether the client took the text within the limit.
bool Put(Hwnd field, const Text& text) {
    return field != 0 && plat::SendSetText(field, text, ClientWaitLimit());
}

// Whether the field reads empty within seconds (false when it cannot be read).
bool Blank(Hwnd field, double seconds) {
    Text text;
    return ReadTextWithin(field, seconds, &text) && text.empty();
}

// Whether the field shows exactly the text put into it, as it crossed to the
// client (in the ANSI code page).
bool Shows(Hwnd field, const Text& text) {
    Text shown;
    return ReadText(field, &shown) && shown == FromAnsi(ToAnsi(text));
}

// ClickIcon, telling whether the client handled the click within the limit:
// a client that did not is not waited for afterwards.
bool ClickAnswered(Hwnd icon) {
    return SendChecked(icon, msg::WM_LBUTTONDOWN, 0, 0, nullptr) &&
           SendChecked(icon, msg::WM_LBUTTONUP, 0, 0, nullptr);
}

}  // namespace

Hwnd FindComposeWindow() { return FindClientWindow(LooksLikeCompose); }

Hwnd FindOpenMail() { return FindClientWindow(LooksLikeOpenMail); }

Hwnd WriteMailWindow(const Text& recipients, const Text& subject, const Text& message) {
    const ClientLock lock;
    if (!lock.Held()) return 0;

    const Hwnd frame = FindFrame();
    const Hwnd toolbar = FindChild(FindChild(frame, cls::kToolbarHost), cls::kToolbar);
    const Hwnd writeIcon = FindNthChild(toolbar, cls::kIcon, kWriteIcon);

    // A "Write Mail" window open before the click is the member's (a draft,
    // perhaps half written): only the one the click brings is filled in.
    const WindowsBefore drafts([] { return ClientWindowsCaptioned(kWriteMailCaption); });
    Post(writeIcon, msg::WM_LBUTTONDOWN, 0, 0);
    Post(writeIcon, msg::WM_LBUTTONUP, 0, 0);
    LetMessagesRun();

    // A new window the member has begun to write in (one of its fields not
    // empty) is the member's own, opened meanwhile: left alone.
    // Its fields are read within what is left of the wait's limit.
    ComposeParts parts;
    const double deadline = plat::MonotonicSeconds() + ClientWaitLimit();
    if (!WaitFor([&] {
            const Hwnd found = drafts.FirstNew([&](Hwnd w) {
                const ComposeParts p = LookAtCompose(w);
                const auto blank = [&](Hwnd field) {
                    return Blank(field, deadline - plat::MonotonicSeconds());
                };
                if (!p.Ready() || !blank(p.recipients) || !blank(p.subject) || !blank(p.message))
                    return false;
                parts = p;
                return true;
            });
            return found != 0;
        }))
        return 0;

    // A text the client did not take in time ends the call: the mail would
    // go without it.
    if (!Put(parts.recipients, recipients)) return 0;
    LetMessagesRun();
    if (!Put(parts.subject, subject)) return 0;
    LetMessagesRun();
    if (!Put(parts.message, message)) return 0;
    LetMessagesRun();
    Pause(0);
    // Sent only as the routine filled it: a window whose recipients or
    // subject show something else was written in by the member meanwhile.
    if (!Shows(parts.recipients, recipients) || !Shows(parts.subject, subject)) return 0;
    if (!ClickAnswered(parts.fourteenthIcon)) return 0;
    return parts.window;
}

void WriteMail(const Text& recipients, const Text& subject, const Text& message) {
    WriteMailWindow(recipients, subject, message);
}

std::vector<Hwnd> ErrorWindows() { return ClientWindowsCaptioned(kErrorCaption); }

bool ReadErrorText(Hwnd errorWindow, Text* text) {
    return ReadText(FindChild(errorWindow, kView), text);
}

void ForwardMail(const Text& recipients, const Text& message, bool dropPrefix) {
    const ClientLock lock;
    if (!lock.Held()) return;

    // The open mail is the member's, on purpose: it is the one forwarded.
    const Hwnd openMail = FindOpenMail();
    if (openMail == 0) return;
    // A compose window open before the click (a draft of the member's) is
    // neither filled in nor sent.
    const WindowsBefore drafts([] { return ClientWindowsWhere(LooksLikeCompose); });
    if (!ClickAnswered(FindNthChild(openMail, cls::kIcon, kForwardIcon))) return;

    ComposeParts parts;
    if (!WaitFor([&] {
            parts = ComposeParts();
            drafts.FirstNew([&](Hwnd w) {
                parts = LookAtCompose(w);
                return parts.Ready();
            });
            return parts.Ready();
        }))
        return;
    const Hwnd compose = parts.window;

    if (dropPrefix) {
        const Text subject = GetText(parts.subject);
        if (!Put(parts.subject, subject.size() > kForwardPrefixLength
                                    ? subject.substr(kForwardPrefixLength)
                                    : Text()))
            return;
        LetMessagesRun();
    }
    if (!Put(parts.recipients, recipients)) return;
    LetMessagesRun();
    if (!Put(parts.message, message)) return;
    LetMessagesRun();
    LetMessagesRun();
    LetMessagesRun();

    // An Error window open before the send is not this mail's answer; the
    // client may write the answer into it, so a changed text counts, or the
    // window coming in front of this call's compose window.
    const TextsBefore errors(ErrorWindows, ReadErrorText);

    // Send cycles, once a second, until this call's compose window has gone
    // or the client reports an error.
    const double began = plat::MonotonicSeconds();
    bool sawError = false;
    bool sawCompose = false;
    for (;;) {
        LetMessagesRun();
        Text errorText;
        sawError = errors.FirstChanged(&errorText, compose) != 0;
        const std::vector<Hwnd> now = ClientWindowsWhere(LooksLikeCompose);
        sawCompose = std::find(now.begin(), now.end(), compose) != now.end();
        if (sawCompose) ClickIcon(FindNthChild(compose, cls::kIcon, kForwardSendIcon));
        Pause(1);
        if (sawError || !sawCompose) break;
        if (plat::MonotonicSeconds() - began >= ClientWaitLimit()) return;  // nothing closed
    }
    if (sawCompose) return;
    CloseWindow(openMail);
    // Until the client has closed it: a call right after this one takes the
    // next open mail, not this one again.
    WaitFor([&] {
        const std::vector<Hwnd> open = ClientWindowsWhere(LooksLikeOpenMail);
        return std::find(open.begin(), open.end(), openMail) == open.end();
    });
}

void CloseMailWindows() {
    const ClientLock lock;
    if (!lock.Held()) return;

    const double began = plat::MonotonicSeconds();
    // Each window is asked once (WM_CLOSE) within the call: a client that
    // asks the member whether to keep a mail gets one question, and a window
    // the member chose to keep is left alone.
    struct Asked {
        Hwnd window;
        bool questioned;  // a question of the client's was up since it was asked
    };
    std::vector<Asked> asked;
    auto wasAsked = [&](Hwnd w) {
        return std::any_of(asked.begin(), asked.end(),
                           [w](const Asked& a) { return a.window == w; });
    };
    const WindowsBefore questions(ClientMessageBoxes);
    auto closeFirstUnasked = [&](const std::vector<Hwnd>& windows) {
        for (Hwnd w : windows) {
            if (wasAsked(w)) continue;
            asked.push_back(Asked{w, false});
            CloseWindow(w);
            LetMessagesRun();
            return true;
        }
        return false;
    };
    for (;;) {
        LetMessagesRun();
        const bool composeLeft = closeFirstUnasked(ClientWindowsWhere(LooksLikeCompose));
        const bool openMailLeft = closeFirstUnasked(ClientWindowsWhere(LooksLikeOpenMail));
        const bool asking = questions.FirstNew() != 0;
        // A window still there that was asked and not questioned about: the
        // client has not got to its WM_CLOSE yet.
        bool closing = false;
        const std::vector<Hwnd> composes = ClientWindowsWhere(LooksLikeCompose);
        const std::vector<Hwnd> openMails = ClientWindowsWhere(LooksLikeOpenMail);
        for (Asked& a : asked) {
            const bool there =
                std::find(composes.begin(), composes.end(), a.window) != composes.end() ||
                std::find(openMails.begin(), openMails.end(), a.window) != openMails.end();
            if (there && asking) a.questioned = true;
            if (there && !a.questioned) closing = true;
        }
        if (!composeLeft && !openMailLeft && !asking && !closing) return;
        const double left = ClientWaitLimit() - (plat::MonotonicSeconds() - began);
        if (left <= 0) return;
        IdleBriefly(left);
    }
}

}  // namespace aol
