#include "app/chat1.h"

#include <algorithm>
#include <unordered_map>

#include "chat/chat_room.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/send_limits.h"
#include "text/text.h"

namespace aol {

bool ParseChatLine(const Text& line, Text* speaker, Text* text) {
    const std::size_t colon = line.find(u":\t");
    if (colon == Text::npos) return false;
    *speaker = line.substr(0, colon);
    *text = line.substr(colon + 2);
    return true;
}

bool Chat1::Invoke(std::int32_t dispatchId, const std::vector<Text>& args) {
    switch (dispatchId) {
    case chat1::kSendChatLine:
        if (args.size() != 1) return false;
        SendChatLine(args[0]);
        return true;
    case chat1::kStartScanning:
        if (!args.empty()) return false;
        StartScanning();
        return true;
    case chat1::kStopScanning:
        if (!args.empty()) return false;
        StopScanning();
        return true;
    default:
        return false;
    }
}

void Chat1::SendChatLine(const Text& text) { ChatSend(text); }

void Chat1::StartScanning() {
    if (scanning_) return;
    scanning_ = true;
    queue_.clear();
    seen_.clear();
    watched_ = 0;
    looksSinceLookup_ = 0;
    backOff_ = 0;
    nextLookAt_ = 0;
    // What the open rooms' views hold now was said before: it is only taken
    // in, now or at the first look the client answers.
    baselinePending_ = true;
    {
        plat::TimeBudget budget(chat1::kLookBudget);
        TakeBaseline();
    }
    if (timer_) timer_(true);
}

void Chat1::StopScanning() {
    const bool was = scanning_;
    scanning_ = false;
    queue_.clear();
    seen_.clear();
    watched_ = 0;
    if (was && timer_) timer_(false);
}

void Chat1::Look() {
    if (!scanning_) return;
    if (backOff_ > 0 && plat::MonotonicSeconds() < nextLookAt_) return;
    ++looksMade_;
    bool answered = false;
    {
        // The budget ends before any line is raised: the handlers of the
        // event get the library's own limits.
        plat::TimeBudget budget(chat1::kLookBudget);
        answered = Observe();
    }
    if (answered) {
        backOff_ = 0;
    } else {
        backOff_ = backOff_ == 0 ? chat1::kFirstBackOff
                                 : std::min(2 * backOff_, chat1::kMostBackOff);
        nextLookAt_ = plat::MonotonicSeconds() + backOff_;
    }
    Raise();
}

void Chat1::Raise() {
    // A handler may let messages run and so come back here through another
    // look; popping before raising keeps every line raised once, in order.
    while (scanning_ && !queue_.empty()) {
        Line line = std::move(queue_.front());
        queue_.pop_front();
        if (sink_) sink_(chat1::kLineScanned, {line.speaker, line.text});
    }
}

namespace {

// A window that is no longer there (no thread owns it).
bool Gone(Hwnd window) { return plat::WindowThreadProcess(window, nullptr) == 0; }

}  // namespace

bool Chat1::TakeSignature(Hwnd view, Signature* signature) const {
    std::intptr_t length = 0;
    if (!SendChecked(view, msg::WM_GETTEXTLENGTH, 0, 0, &length) || length < 0) return false;
    signature->length = length;
    signature->head.clear();
    if (length == 0) return true;
    signature->head = plat::SendGetText(view, chat1::kSignatureChars + 1, ClientWaitLimit());
    return !signature->head.empty();  // a text that is there reads as something
}

std::size_t ContinuedLines(const std::vector<Text>& before, const std::vector<Text>& now) {
    const std::size_t m = std::min(before.size(), now.size());
    if (m == 0) return 0;
    // The lines as numbers, equal lines equal numbers.
    std::unordered_map<Text, int> ids;
    auto id = [&ids](const Text& line) {
        return ids.emplace(line, static_cast<int>(ids.size())).first->second;
    };
    std::vector<int> head(m), tail(m);
    for (std::size_t i = 0; i < m; ++i) head[i] = id(now[i]);
    for (std::size_t i = 0; i < m; ++i) tail[i] = id(before[before.size() - m + i]);
    // Knuth-Morris-Pratt: the longest beginning of head that the tail ends
    // with, in time linear in the lines.
    std::vector<std::size_t> border(m, 0);
    for (std::size_t i = 1, k = 0; i < m; ++i) {
        while (k > 0 && head[i] != head[k]) k = border[k - 1];
        if (head[i] == head[k]) ++k;
        border[i] = k;
    }
    std::size_t k = 0;
    for (std::size_t i = 0; i < m; ++i) {
        while (k > 0 && (k == m || tail[i] != head[k])) k = border[k - 1];
        if (tail[i] == head[k]) ++k;
    }
    return k;
}

Hwnd Chat1::FindView() {
    // Finding the room walks the client's windows, which costs more than the
    // look itself; between full lookups the view found last is used while
    // it is shown. A room that replaces it is found at once (the old view is
    // gone), one brought in front of it within kLookupEvery looks.
    if (watched_ != 0 && ++looksSinceLookup_ < chat1::kLookupEvery && plat::IsShown(watched_))
        return watched_;
    looksSinceLookup_ = 0;
    ForgetViewsGone();
    return FindConversationView(FindChatRoom());
}

void Chat1::ForgetViewsGone() {
    for (auto it = seen_.begin(); it != seen_.end();) {
        if (Gone(it->first)) it = seen_.erase(it);
        else ++it;
    }
}

bool Chat1::TakeBaseline() {
    bool all = true;
    for (Hwnd room : FindChatRooms()) {
        const Hwnd view = FindConversationView(room);
        if (view == 0 || seen_.count(view) != 0) continue;
        Signature signature;
        if (!TakeSignature(view, &signature) || !ReadIfChanged(view, signature, false)) {
            if (!Gone(view)) all = false;
        }
    }
    if (all) baselinePending_ = false;
    return all;
}

bool Chat1::Observe() {
    if (baselinePending_ && !TakeBaseline()) return false;
    Hwnd view = FindView();
    Signature now;
    bool read = view != 0 && TakeSignature(view, &now);
    if (view != 0 && !read && view == watched_ && Gone(view)) {
        // The view found last went away: look the room up afresh.
        looksSinceLookup_ = 0;
        ForgetViewsGone();
        view = FindConversationView(FindChatRoom());
        read = view != 0 && TakeSignature(view, &now);
    }
    watched_ = view;
    if (view == 0) return true;  // no room: nothing to read
    if (!read) return Gone(view);  // the client did not answer: look again later
    return ReadIfChanged(view, now, true);
}

bool Chat1::ReadIfChanged(Hwnd view, const Signature& signature, bool raise) {
    const double now = plat::MonotonicSeconds();
    auto known = seen_.find(view);
    if (known != seen_.end() && known->second.signature == signature &&
        now - known->second.readAt < chat1::kRereadEvery)
        return true;  // as last read

    // The signature is taken before the text, so a line that comes between
    // the two is read now and still seen as a change at the next look.
    // A view that could not be read whole (no answer, or changing under
    // every read) is not read at all: look again later.
    Text whole;
    if (!ReadText(view, &whole)) return false;
    std::vector<Text> lines = SplitLines(whole);
    if (!lines.empty() && lines.back().empty()) lines.pop_back();  // a closing line break
    ++fullReads_;
    const std::size_t first = known == seen_.end() ? 0 : ContinuedLines(known->second.lines, lines);
    if (raise) {
        for (std::size_t i = first; i < lines.size(); ++i) {
            Line line;
            if (ParseChatLine(lines[i], &line.speaker, &line.text)) queue_.push_back(std::move(line));
        }
    }
    Seen& seen = seen_[view];
    seen.signature = signature;
    seen.lines = std::move(lines);
    seen.readAt = now;
    return true;
}

}  // namespace aol
