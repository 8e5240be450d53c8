#include "app/chat1.h"

#include <algorithm>

#include "chat/chat_room.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"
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
    // What the view holds now was said before: the first read that succeeds
    // only takes it in.
    baseline_ = true;
    Observe();
    if (timer_) timer_(true);
}

void Chat1::StopScanning() {
    const bool was = scanning_;
    scanning_ = false;
    queue_.clear();
    if (was && timer_) timer_(false);
}

void Chat1::Look() {
    if (!scanning_) return;
    Observe();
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

Chat1::Signature Chat1::TakeSignature(Hwnd view) const {
    Signature s;
    s.view = view;
    std::intptr_t length = 0;
    if (!SendChecked(view, msg::WM_GETTEXTLENGTH, 0, 0, &length)) return s;
    s.length = length;
    s.head = plat::SendGetText(view, chat1::kSignatureChars + 1, ClientWaitLimit());
    return s;
}

std::size_t Chat1::FirstNewLine(const std::vector<Text>& lines) const {
    const std::size_t k = anchor_.size();
    if (k == 0) return 0;  // the view was empty: every line is new
    // The view is the previous one with lines dropped from the top and new
    // ones added below, so the previous last lines end at or before the
    // previous count. The latest such place is the one with the fewest
    // lines dropped.
    const std::size_t top = std::min(seenCount_, lines.size());
    for (std::size_t end = top; end >= k; --end) {
        if (std::equal(anchor_.begin(), anchor_.end(), lines.begin() + static_cast<std::ptrdiff_t>(end - k)))
            return end;
    }
    // More lines dropped than were added before them: what is left of the
    // previous last lines stands at the top.
    for (std::size_t m = std::min(k - 1, lines.size()); m >= 1; --m) {
        if (std::equal(anchor_.end() - static_cast<std::ptrdiff_t>(m), anchor_.end(), lines.begin()))
            return m;
    }
    return 0;
}

Hwnd Chat1::FindView() {
    // Finding the room walks the client's windows, which costs more than the
    // look itself; between full lookups the view found last is used while
    // it answers. A room that replaces it is found at once (the old view is
    // gone), one opened in front of it within kLookupEvery looks.
    if (seen_.view != 0 && !baseline_ && ++looksSinceLookup_ < chat1::kLookupEvery &&
        plat::IsShown(seen_.view))
        return seen_.view;
    looksSinceLookup_ = 0;
    return FindConversationView(FindChatRoom());
}

void Chat1::Observe() {
    Hwnd view = FindView();
    Signature now = TakeSignature(view);
    if (view != 0 && now.length < 0 && view == seen_.view && looksSinceLookup_ != 0) {
        // The view found last went away: look the room up afresh.
        looksSinceLookup_ = 0;
        view = FindConversationView(FindChatRoom());
        now = TakeSignature(view);
    }
    if (view == 0) {
        // No room: the next room's view is all new.
        seen_ = Signature();
        seenCount_ = 0;
        anchor_.clear();
        baseline_ = false;
        return;
    }
    if (now.length < 0) return;  // the client did not answer: look again later
    const bool sameView = view == seen_.view;
    if (sameView && now == seen_) {
        baseline_ = false;  // the view is as last read: nothing to take in
        return;
    }

    // The signature is taken before the text, so a line that comes between
    // the two is read now and still seen as a change at the next look.
    const Text whole = GetText(view);
    if (whole.empty() && now.length > 0) return;  // not read: look again later
    std::vector<Text> lines = SplitLines(whole);
    if (!lines.empty() && lines.back().empty()) lines.pop_back();  // a closing line break
    ++fullReads_;
    const std::size_t first = baseline_ ? lines.size() : sameView ? FirstNewLine(lines) : 0;
    baseline_ = false;
    for (std::size_t i = first; i < lines.size(); ++i) {
        Line line;
        if (ParseChatLine(lines[i], &line.speaker, &line.text)) queue_.push_back(std::move(line));
    }
    seen_ = now;
    seenCount_ = lines.size();
    const std::size_t keep = std::min(chat1::kAnchorLines, lines.size());
    anchor_.assign(lines.end() - static_cast<std::ptrdiff_t>(keep), lines.end());
}

}  // namespace aol
