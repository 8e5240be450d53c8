#include "app/chat1.h"

#include <algorithm>
#include <unordered_map>

#include "chat/chat_room.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "platform/codepage.h"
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
    reading_ = Reading();
    looksSinceLookup_ = 0;
    backOff_ = 0;
    nextLookAt_ = 0;
    lastUnanswered_ = false;
    // What the open rooms' views hold now was said before: it is only taken
    // in, now or at the first look the client answers. A line found past
    // the first length is raised at the first tick.
    baselinePending_ = true;
    Tick();
    if (timer_) timer_(true);
}

void Chat1::StopScanning() {
    const bool was = scanning_;
    scanning_ = false;
    queue_.clear();
    seen_.clear();
    watched_ = 0;
    reading_ = Reading();
    if (was && timer_) timer_(false);
}

void Chat1::Look() {
    if (!scanning_ || inTick_) return;
    if (backOff_ > 0 && plat::MonotonicSeconds() < nextLookAt_) return;
    ++looksMade_;
    const Outcome outcome = Tick();
    if (outcome == Outcome::Unanswered && !baselinePending_) {
        backOff_ = backOff_ == 0 ? chat1::kFirstBackOff
                                 : std::min(2 * backOff_, chat1::kMostBackOff);
        nextLookAt_ = plat::MonotonicSeconds() + backOff_;
    } else if (outcome != Outcome::Unanswered) {
        backOff_ = 0;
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

// The wait of one message of a look.
double SendWait() { return std::min(chat1::kSendWait, ClientWaitLimit()); }

// Room for a whole read of a text announced as n characters: twice that
// and a little more, so a text that grew meanwhile still fits.
std::size_t RoomFor(std::size_t n) { return 2 * n + 256; }

// Reads of one view whose answer filled the buffer before it counts as not
// readable.
constexpr int kWholeTries = 4;

// a is b or a tail of it.
bool TailOf(const Text& a, const Text& b) {
    return a.size() <= b.size() && b.compare(b.size() - a.size(), a.size(), a) == 0;
}

}  // namespace

Chat1::Outcome Chat1::Tick() {
    struct InTick {
        bool& flag;
        explicit InTick(bool& f) : flag(f) { flag = true; }
        ~InTick() { flag = false; }
    } inTick(inTick_);
    const double began = plat::MonotonicSeconds();
    // A client slower than the seam's short retry, once silent, is still
    // read by the next look: the looks bound their own sends and back off.
    // While no baseline is held (no back-off, a probe every tick) such a
    // retry comes once every kMostBackOff at most.
    const bool longRetry = !(baselinePending_ && lastUnanswered_) ||
                           began - lastLongRetryAt_ >= chat1::kMostBackOff;
    plat::answers::RetryWaitScope retry(longRetry ? SendWait() : plat::answers::kRetryWait);
    struct NoteLongRetry {
        Chat1& chat;
        bool armed;
        double began;
        ~NoteLongRetry() {
            if (armed && plat::MonotonicSeconds() - began > plat::answers::kRetryWait)
                chat.lastLongRetryAt_ = began;
        }
    } noteLongRetry{*this, longRetry && baselinePending_, began};
    lookDone_ = false;
    // After a look the client did not answer, while no baseline is held, the
    // tick's first message is a probe: it learns at once that the client
    // answers again, for the cost of a probe's wait while it does not.
    bool probe = baselinePending_ && lastUnanswered_;
    for (;;) {
        if (!reading_.active) {
            if (lookDone_ || !BeginReading()) {
                lastUnanswered_ = false;
                return Outcome::Answered;
            }
        }
        Step step = StepReading(probe);
        if (step == Step::Unanswered && probe) step = StepReading(false);
        probe = false;
        if (step == Step::Unanswered) {
            const Hwnd view = reading_.view;
            reading_ = Reading();
            if (!Gone(view)) {
                lastUnanswered_ = true;
                return Outcome::Unanswered;
            }
            // The view went away: look the room up afresh.
            if (view == watched_) {
                watched_ = 0;
                looksSinceLookup_ = 0;
            }
            ForgetViewsGone();
        }
        if (plat::MonotonicSeconds() - began >= chat1::kLookBudget) {
            if (!reading_.active && lookDone_) break;
            lastUnanswered_ = false;
            return Outcome::Cut;
        }
    }
    lastUnanswered_ = false;
    return Outcome::Answered;
}

bool Chat1::BeginReading() {
    reading_ = Reading();
    if (baselinePending_) {
        for (Hwnd room : FindChatRooms()) {
            const Hwnd view = FindConversationView(room);
            if (view == 0 || seen_.count(view) != 0 || Gone(view)) continue;
            reading_.active = true;
            reading_.view = view;
            reading_.baseline = true;
            return true;
        }
        baselinePending_ = false;
    }
    const Hwnd view = FindView();
    watched_ = view;
    if (view == 0) return false;  // no room: nothing to read
    reading_.active = true;
    reading_.view = view;
    return true;
}

Chat1::Step Chat1::StepReading(bool probe) {
    Reading& r = reading_;
    switch (r.stage) {
    case Stage::Length: {
        std::intptr_t length = 0;
        const double wait = probe ? plat::answers::kProbeWait : SendWait();
        if (!plat::SendToWindow(r.view, msg::WM_GETTEXTLENGTH, 0, 0, &length, wait) || length < 0)
            return Step::Unanswered;
        r.signature.length = length;
        if (r.firstLength < 0) r.firstLength = length;
        if (length > 0) {
            r.stage = Stage::Head;
            return Step::More;
        }
        r.signature.head.clear();
        break;
    }
    case Stage::Head: {
        const std::size_t room = chat1::kSignatureChars + 1;
        const plat::TextReply reply =
            plat::SendForText(r.view, msg::WM_GETTEXT, room, room, false, SendWait());
        if (!reply.answered) return Step::Unanswered;
        r.signature.head = FromAnsi(reply.bytes.substr(0, room - 1));
        break;
    }
    case Stage::Whole: {
        const plat::TextReply reply =
            plat::SendForText(r.view, msg::WM_GETTEXT, r.room, r.room, false, SendWait());
        if (!reply.answered) return Step::Unanswered;
        if (reply.bytes.size() + 1 >= r.room) {
            // The buffer filled: the text grew past it. Read again with more.
            if (++r.tries >= kWholeTries) return Step::Unanswered;
            r.room = RoomFor(std::min(reply.bytes.size(), plat::kMostTextChars));
            return Step::More;
        }
        // A read that left room in its buffer is the view as it stood when
        // the client answered it.
        TakeIn(reply.bytes);
        r.active = false;
        if (!r.baseline) lookDone_ = true;
        return Step::Done;
    }
    }
    // The signature is in: as last read, or read whole.
    const auto known = seen_.find(r.view);
    if (known != seen_.end() && known->second.signature == r.signature &&
        plat::MonotonicSeconds() - known->second.readAt < chat1::kRereadEvery) {
        r.active = false;
        if (!r.baseline) lookDone_ = true;
        return Step::Done;
    }
    r.stage = Stage::Whole;
    r.room = RoomFor(static_cast<std::size_t>(r.signature.length));
    return Step::More;
}

namespace {

// The lines of a view's text, and where each begins in it: lines end at CR,
// line feeds are no part of them, a closing line break ends the last.
void SplitView(const Text& whole, std::vector<Text>* lines, std::vector<std::size_t>* starts) {
    std::size_t start = 0;
    while (start < whole.size()) {
        std::size_t cr = whole.find(u'\r', start);
        if (cr == Text::npos) cr = whole.size();
        Text line = whole.substr(start, cr - start);
        if (line.find(u'\n') != Text::npos)
            line.erase(std::remove(line.begin(), line.end(), u'\n'), line.end());
        lines->push_back(std::move(line));
        if (starts != nullptr) starts->push_back(start);
        start = cr + 1;
    }
}

}  // namespace

void Chat1::TakeIn(const Ansi& raw) {
    const Reading& r = reading_;
    ++fullReads_;
    const double now = plat::MonotonicSeconds();
    auto known = seen_.find(r.view);
    std::vector<Text> fresh;  // the lines to raise
    if (known != seen_.end() && !known->second.raw.empty() &&
        raw.size() >= known->second.raw.size() + 2 &&
        raw.compare(0, known->second.raw.size(), known->second.raw) == 0 &&
        raw.compare(known->second.raw.size(), 2, "\r\n") == 0) {
        // The text as last read with lines after it (nothing dropped off the
        // top): those lines are the new ones, as the whole comparison finds.
        SplitView(FromAnsi(raw.substr(known->second.raw.size() + 2)), &fresh, nullptr);
        Seen& seen = known->second;
        seen.lines.insert(seen.lines.end(), fresh.begin(), fresh.end());
        seen.raw = raw;
        seen.signature = r.signature;
        seen.readAt = now;
    } else if (known != seen_.end() && known->second.raw == raw) {
        Seen& seen = known->second;
        seen.signature = r.signature;
        seen.readAt = now;
    } else {
        std::vector<Text> lines;
        std::vector<std::size_t> starts;
        SplitView(FromAnsi(raw), &lines, &starts);
        std::size_t first = 0;
        if (known != seen_.end()) {
            first = ContinuedLines(known->second.lines, lines);
        } else if (r.baseline) {
            // Taken in as said before, but for what came after the first answer.
            first = lines.size();
            while (first > 0 && starts[first - 1] >= static_cast<std::size_t>(r.firstLength))
                --first;
        }
        fresh.assign(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
        Seen& seen = seen_[r.view];
        seen.signature = r.signature;
        seen.lines = std::move(lines);
        seen.raw = raw;
        seen.readAt = now;
    }
    for (const Text& text : fresh) {
        Line line;
        if (ParseChatLine(text, &line.speaker, &line.text)) queue_.push_back(std::move(line));
    }
}

std::size_t ContinuedLines(const std::vector<Text>& before, const std::vector<Text>& now) {
    const std::size_t m = std::min(before.size(), now.size());
    if (m == 0) return 0;
    // now[0] may be a line cut at its head; the run is now[0] standing for
    // before[b - k] (equal or a tail of it) and now[1..k) equal to the k - 1
    // lines after it, which end before. The longest k wins.
    const std::size_t b = before.size();
    const std::size_t p = m - 1;  // lines of now after its first that may follow
    // The lines as numbers, equal lines equal numbers.
    std::unordered_map<Text, int> ids;
    auto id = [&ids](const Text& line) {
        return ids.emplace(line, static_cast<int>(ids.size())).first->second;
    };
    std::vector<int> head(p), tail(p);
    for (std::size_t i = 0; i < p; ++i) head[i] = id(now[i + 1]);
    for (std::size_t i = 0; i < p; ++i) tail[i] = id(before[b - p + i]);
    // Knuth-Morris-Pratt: the longest beginning of head that the tail ends
    // with, in time linear in the lines; shorter ones along its borders.
    std::vector<std::size_t> border(p, 0);
    for (std::size_t i = 1, k = 0; i < p; ++i) {
        while (k > 0 && head[i] != head[k]) k = border[k - 1];
        if (head[i] == head[k]) ++k;
        border[i] = k;
    }
    std::size_t s = 0;
    for (std::size_t i = 0; i < p; ++i) {
        while (s > 0 && (s == p || tail[i] != head[s])) s = border[s - 1];
        if (tail[i] == head[s]) ++s;
    }
    // s lines of now after its first end before; its first must stand for
    // the line just ahead of them.
    for (;;) {
        if (s < b && TailOf(now[0], before[b - s - 1])) return s + 1;
        if (s == 0) return 0;
        s = border[s - 1];
    }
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

}  // namespace aol
