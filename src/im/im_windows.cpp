#include "im/im_windows.h"

#include "client/actions.h"
#include "client/client_lock.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/platform.h"

namespace aol {

const Text kInstantMessagePhrase = u"Instant Message";

namespace {

// The conversation window's send icon is its ninth.
constexpr int kSendIcon = 9;

// The client puts one marker character (or two) before the phrase.
constexpr std::size_t kMostLeadingCharacters = 2;

}  // namespace

bool IsIMCaption(const Text& caption) {
    const std::size_t at = caption.find(kInstantMessagePhrase);
    return at != Text::npos && at <= kMostLeadingCharacters;
}

Hwnd FindIMWindow() {
    const Hwnd area = FindClientArea();
    for (Hwnd child = FindChild(area, cls::kChild); child != 0;
         child = FindChildAfter(area, child, cls::kChild)) {
        if (IsIMCaption(GetCaption(child))) return child;
    }
    return 0;
}

Text GetIMText() {
    const Hwnd window = FindIMWindow();
    if (window == 0) return Text();
    return GetText(FindNthChild(window, cls::kRichText, 1));
}

Text GetIMSender() {
    const Text caption = GetCaption(FindIMWindow());
    const std::size_t colon = caption.find(u':');
    if (colon == Text::npos) return Text();
    // Everything after the colon less the one character right after it.
    const std::size_t from = colon + 2;
    if (from >= caption.size()) return Text();
    return caption.substr(from);
}

Text GetLastIM() {
    const Text text = GetIMText();
    const std::size_t tab = text.rfind(u'\t');
    // The message starts two characters after the last tab (one after the
    // text's start without a tab) and ends before the text's last character.
    const std::size_t from = tab == Text::npos ? 1 : tab + 2;
    if (text.size() < 1 || from >= text.size() - 1) return Text();
    return text.substr(from, text.size() - 1 - from);
}

void ReplyIM(const Text& text) {
    const ClientLock lock;
    if (!lock.Held()) return;

    const Hwnd window = FindIMWindow();
    if (window == 0) return;
    const Hwnd entry = FindNthChild(window, cls::kRichText, 2);
    const Hwnd send = FindNthChild(window, cls::kIcon, kSendIcon);
    // A client that did not take the text in time is not clicked: the
    // field would hold whatever it held before.
    if (entry != 0 && !plat::SendSetText(entry, text, ClientWaitLimit())) return;
    LetMessagesRun();
    ClickIcon(send);
}

}  // namespace aol
