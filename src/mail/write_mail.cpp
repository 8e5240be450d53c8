#include "mail/write_mail.h"

#include <map>

#include "client/actions.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/messages.h"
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

// A window is sent WM_CLOSE at most this often within one CloseMailWindows.
constexpr double kCloseInterval = 1.0;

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

Hwnd FindCaptionedChild(Hwnd area, const Text& caption) {
    if (area == 0) return 0;
    return plat::FindChildWindow(area, 0, cls::kChild, &caption);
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

// ClickIcon, telling whether the client handled the click within the limit:
// a client that did not is not waited for afterwards.
bool ClickAnswered(Hwnd icon) {
    return SendChecked(icon, msg::WM_LBUTTONDOWN, 0, 0, nullptr) &&
           SendChecked(icon, msg::WM_LBUTTONUP, 0, 0, nullptr);
}

}  // namespace

Hwnd FindComposeWindow() { return FindClientWindow(LooksLikeCompose); }

Hwnd FindOpenMail() { return FindClientWindow(LooksLikeOpenMail); }

void WriteMail(const Text& recipients, const Text& subject, const Text& message) {
    const Hwnd frame = FindFrame();
    const Hwnd area = FindChild(frame, cls::kMdiClient);
    const Hwnd toolbar = FindChild(FindChild(frame, cls::kToolbarHost), cls::kToolbar);
    const Hwnd writeIcon = FindNthChild(toolbar, cls::kIcon, kWriteIcon);

    Post(writeIcon, msg::WM_LBUTTONDOWN, 0, 0);
    Post(writeIcon, msg::WM_LBUTTONUP, 0, 0);
    LetMessagesRun();

    ComposeParts parts;
    if (!WaitFor([&] {
            parts = LookAtCompose(FindCaptionedChild(area, kWriteMailCaption));
            return parts.Ready();
        }))
        return;

    // A text the client did not take in time ends the call: the mail would
    // go without it.
    if (!Put(parts.recipients, recipients)) return;
    LetMessagesRun();
    if (!Put(parts.subject, subject)) return;
    LetMessagesRun();
    if (!Put(parts.message, message)) return;
    LetMessagesRun();
    Pause(0);
    ClickIcon(parts.fourteenthIcon);
}

void ForwardMail(const Text& recipients, const Text& message, bool dropPrefix) {
    const Hwnd openMail = FindOpenMail();
    if (openMail == 0) return;
    if (!ClickAnswered(FindNthChild(openMail, cls::kIcon, kForwardIcon))) return;

    ComposeParts parts;
    if (!WaitFor([&] {
            parts = LookAtCompose(FindComposeWindow());
            return parts.Ready();
        }))
        return;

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

    // Send cycles, once a second, until the compose window has gone or the
    // client reports an error.
    const double began = plat::MonotonicSeconds();
    bool sawError = false;
    bool sawCompose = false;
    for (;;) {
        LetMessagesRun();
        sawError = FindCaptionedChild(FindClientArea(), kErrorCaption) != 0;
        const Hwnd compose = FindComposeWindow();
        sawCompose = compose != 0;
        if (compose != 0) ClickIcon(FindNthChild(compose, cls::kIcon, kForwardSendIcon));
        Pause(1);
        if (sawError || !sawCompose) break;
        if (plat::MonotonicSeconds() - began >= ClientWaitLimit()) return;  // nothing closed
    }
    if (!sawCompose) CloseWindow(openMail);
}

void CloseMailWindows() {
    const double began = plat::MonotonicSeconds();
    std::map<Hwnd, double> closedAt;  // when this call last sent each window WM_CLOSE
    auto close = [&](Hwnd window) {
        const double now = plat::MonotonicSeconds();
        auto last = closedAt.find(window);
        if (last != closedAt.end() && now - last->second < kCloseInterval) return;
        closedAt[window] = now;
        CloseWindow(window);
    };
    for (;;) {
        LetMessagesRun();
        const Hwnd compose = FindComposeWindow();
        const Hwnd openMail = FindOpenMail();
        if (compose != 0) {
            close(compose);
            LetMessagesRun();
        }
        if (openMail != 0) {
            close(openMail);
            LetMessagesRun();
        }
        if (compose == 0 && openMail == 0) return;
        const double left = ClientWaitLimit() - (plat::MonotonicSeconds() - began);
        if (left <= 0) return;
        IdleBriefly(left);
    }
}

}  // namespace aol
