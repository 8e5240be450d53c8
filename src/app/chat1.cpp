#include "app/chat1.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "chat/chat_room.h"
#include "chat/room_names.h"
#include "client/client_lock.h"
#include "client/keyword.h"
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

namespace {

// A window that is no longer there (no thread owns it).
bool Gone(Hwnd window) { return plat::WindowThreadProcess(window, nullptr) == 0; }

// The wait of one message of a look.
double SendWait() { return std::min(chat1::kSendWait, ClientWaitLimit()); }

// Room for a whole read of a text announced as n characters, so a text
// that grew a little meanwhile still fits.
std::size_t RoomFor(std::size_t n) { return n + n / 16 + 1024; }

// Reads of one view whose answer filled the buffer before it counts as not
// readable.
constexpr int kWholeTries = 4;

// Candidates for the place where the earlier text continues that are
// compared one by one before the linear search takes over.
constexpr int kMostCandidates = 16;
// Characters of the view's beginning looked for in the earlier text.
constexpr std::size_t kKeyChars = 32;

// Marks a scope as a tick of the scanner (nothing of it runs again inside).
struct InTick {
    bool& flag;
    explicit InTick(bool& f) : flag(f) { flag = true; }
    ~InTick() { flag = false; }
};

}  // namespace

std::size_t ContinuedChars(const Ansi& before, const Ansi& now) {
    const std::size_t n = before.size();
    if (n == 0 || now.empty()) return 0;
    if (now.size() >= n && now.compare(0, n, before) == 0) return n;
    // The tail of before that now begins with starts where before holds
    // now's first characters; the earliest such place that holds the whole
    // tail gives the longest. Each place is compared at memory speed.
    const std::size_t k = std::min(kKeyChars, now.size());
    const std::string_view text(before), key(now.data(), k);
    int candidates = 0;
    for (std::size_t d = text.find(key, 1); d != std::string_view::npos; d = text.find(key, d + 1)) {
        const std::size_t tail = n - d;
        if (tail <= now.size() && now.compare(0, tail, before, d, tail) == 0) return tail;
        if (++candidates < kMostCandidates) continue;
        // A text that repeats itself: Knuth-Morris-Pratt, linear in both.
        const std::size_t m = std::min(now.size(), n);
        std::vector<std::uint32_t> border(m, 0);
        for (std::size_t i = 1, b = 0; i < m; ++i) {
            while (b > 0 && now[i] != now[b]) b = border[b - 1];
            if (now[i] == now[b]) ++b;
            border[i] = static_cast<std::uint32_t>(b);
        }
        std::size_t matched = 0;
        for (std::size_t i = 1; i < n; ++i) {  // tails shorter than before itself
            while (matched > 0 && (matched == m || before[i] != now[matched]))
                matched = border[matched - 1];
            if (before[i] == now[matched]) ++matched;
        }
        return matched;
    }
    // Tails shorter than the key.
    for (std::size_t tail = std::min(k - 1, n - 1); tail > 0; --tail)
        if (now.compare(0, tail, before, n - tail, tail) == 0) return tail;
    return 0;
}

std::vector<Text> NewLines(const Ansi& fresh, NewTextStart start, bool* headUnknown) {
    *headUnknown = false;
    std::vector<Text> lines;
    std::size_t i = 0;
    const auto isBreak = [&fresh](std::size_t at) {
        return at < fresh.size() && (fresh[at] == '\r' || fresh[at] == '\n');
    };
    switch (start) {
    case NewTextStart::LineStart:
        // The line feed of a break whose CR ended the earlier text.
        if (!fresh.empty() && fresh[0] == '\n') i = 1;
        break;
    case NewTextStart::InLastLine:
        if (!isBreak(0)) {
            // The rest of the last line read: no line of its own.
            const std::size_t cr = fresh.find('\r');
            if (cr == Ansi::npos) return lines;
            i = cr + 1;
        }
        break;
    case NewTextStart::Unknown:
        *headUnknown = !isBreak(0) && !fresh.empty();
        break;
    }
    while (isBreak(i)) ++i;
    while (i < fresh.size()) {
        std::size_t cr = fresh.find('\r', i);
        if (cr == Ansi::npos) cr = fresh.size();
        Ansi piece = fresh.substr(i, cr - i);
        if (piece.find('\n') != Ansi::npos)
            piece.erase(std::remove(piece.begin(), piece.end(), '\n'), piece.end());
        lines.push_back(FromAnsi(piece));
        i = cr + 1;
        if (i < fresh.size() && fresh[i] == '\n') ++i;
    }
    if (lines.empty()) *headUnknown = false;
    return lines;
}

void Chat1::SendChatLine(const Text& text) {
    out_.push_back(text);
    // Said at once when nothing else is on its way and the client answered
    // its last message quickly (and is not being backed off from); within a
    // look's raising, in what is left of the look's budget. Else the next
    // tick says it: a slow client holds up the ticks, never a handler too.
    const bool backingOff = backOff_ > 0 && plat::MonotonicSeconds() < nextLookAt_;
    if (!inTick_ && !held_ && !slowClient_ && out_.size() == 1 && !backingOff &&
        !(baselinePending_ && lastUnanswered_)) {
        InTick inTick(inTick_);
        const double began = lookBegan_ >= 0 ? lookBegan_ : plat::MonotonicSeconds();
        Backed(Say(began, chat1::kLookBudget));
    }
    RunTimer();
}

void Chat1::Hold() {
    held_ = true;
    RunTimer();
}

void Chat1::Flush() {
    if (inTick_) return;
    InTick inTick(inTick_);
    Say(plat::MonotonicSeconds(), std::numeric_limits<double>::infinity());
}

Chat1::Outcome Chat1::Say(double began, double budget) {
    // A line whose send fails with an exception is given up: it is not
    // tried at every tick after.
    struct DropOnThrow {
        Chat1& chat;
        bool armed = true;
        bool enterSent = false;  // the line's Enter was on its way: it is gone already
        ~DropOnThrow() {
            if (!armed) return;
            if (!enterSent && !chat.out_.empty()) chat.out_.pop_front();
            chat.saying_ = Saying();
            chat.sayLock_.reset();
        }
    } dropOnThrow{*this};
    const Outcome outcome = SayWaiting(began, budget, &dropOnThrow.enterSent);
    dropOnThrow.armed = false;
    return outcome;
}

Chat1::Outcome Chat1::SayWaiting(double began, double budget, bool* enterSent) {
    while (!out_.empty()) {
        *enterSent = false;
        if (plat::MonotonicSeconds() - began >= budget || plat::TimeBudgetLeft() <= 0)
            return Outcome::Cut;
        if (!saying_.textTaken) {
            const Hwnd entry = FindEntryBox(FindChatRoom());
            if (entry == 0) {
                out_.pop_front();  // no room: nothing is said
                continue;
            }
            // The text and its Enter are one step of the client's lock, held
            // from the text to the Enter (the next tick's, for a slow
            // client): no other program's text lands between them. A lock
            // another program holds makes the line wait for a later tick.
            if (!sayLock_) {
                const double left = budget - (plat::MonotonicSeconds() - began);
                sayLock_.emplace(left > 0 ? left : 0.0);
                if (!sayLock_->Held()) {
                    sayLock_.reset();
                    return Outcome::Cut;
                }
            }
            // A text the client did not take is given again: it is the whole
            // box either way.
            const double asked = plat::MonotonicSeconds();
            const bool taken = plat::SendSetText(entry, out_.front(), SendWait());
            NoteAnswerTime(asked);
            if (!taken) {
                sayLock_.reset();
                return Outcome::Unanswered;
            }
            saying_.textTaken = true;
            saying_.entry = entry;
            continue;
        }
        // Enter, once: a client that answers it late still takes it.
        const Hwnd entry = saying_.entry;
        saying_ = Saying();
        out_.pop_front();
        *enterSent = true;
        struct Release {
            std::optional<ClientLock>& lock;
            ~Release() { lock.reset(); }
        } release{sayLock_};
        std::intptr_t result = 0;
        const double asked = plat::MonotonicSeconds();
        const bool answered =
            plat::SendToWindow(entry, msg::WM_CHAR, msg::VK_RETURN, 0, &result, SendWait());
        NoteAnswerTime(asked);
        if (!answered && !Gone(entry)) return Outcome::Unanswered;
    }
    return Outcome::Answered;
}

void Chat1::RunTimer() {
    const bool want = !held_ && (scanning_ || !out_.empty());
    if (want == timerRuns_) return;
    timerRuns_ = want;
    if (timer_) timer_(want);
}

std::size_t Chat1::LinesHeld() const {
    std::size_t n = 0;
    for (const auto& view : seen_)
        n += static_cast<std::size_t>(std::count(view.second.raw.begin(), view.second.raw.end(), '\r')) + 1;
    return n;
}

void Chat1::StartScanning() {
    if (scanning_) return;
    scanning_ = true;
    queue_.clear();
    seen_.clear();
    watched_ = 0;
    watchedRoom_ = 0;
    reading_ = Reading();
    looksSinceLookup_ = 0;
    backOff_ = 0;
    nextLookAt_ = 0;
    lastUnanswered_ = false;
    // What the open rooms' views hold now was said before: it is only taken
    // in, now or at the first look the client answers.
    baselinePending_ = true;
    if (!inTick_) {
        InTick inTick(inTick_);
        Tick();
    }
    RunTimer();
}

void Chat1::StopScanning() {
    scanning_ = false;
    queue_.clear();
    seen_.clear();
    watched_ = 0;
    watchedRoom_ = 0;
    reading_ = Reading();
    baselinePending_ = false;
    RunTimer();
}

void Chat1::Look() {
    if (inTick_ || held_) return;
    if (!scanning_ && out_.empty()) {
        RunTimer();
        return;
    }
    if (backOff_ > 0 && plat::MonotonicSeconds() < nextLookAt_) return;
    if (scanning_) ++looksMade_;
    Outcome outcome;
    lookBegan_ = plat::MonotonicSeconds();
    {
        InTick inTick(inTick_);
        outcome = Tick();
    }
    Backed(outcome);
    struct LookClock {
        double& began;
        ~LookClock() { began = -1; }
    } clock{lookBegan_};
    Raise();
    RunTimer();
}

void Chat1::Backed(Outcome outcome) {
    if (outcome == Outcome::Unanswered && !baselinePending_) {
        backOff_ = backOff_ == 0 ? chat1::kFirstBackOff
                                 : std::min(2 * backOff_, chat1::kMostBackOff);
        nextLookAt_ = plat::MonotonicSeconds() + backOff_;
    } else if (outcome != Outcome::Unanswered) {
        backOff_ = 0;
    }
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

Chat1::Outcome Chat1::Tick() {
    const double began = plat::MonotonicSeconds();
    tickBegan_ = began;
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
    // What waits to be said goes first (but not while the start waits for a
    // client that does not answer: its probe tells when to go on).
    if (!out_.empty() && !(baselinePending_ && lastUnanswered_)) {
        const Outcome said = Say(began, chat1::kLookBudget);
        if (said != Outcome::Answered || !scanning_) return said;
        // The look waits for the next tick once the saying used the budget.
        if (plat::MonotonicSeconds() - began >= chat1::kLookBudget) return Outcome::Cut;
    }
    if (!scanning_) return Outcome::Answered;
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
            reading_.room = room;
            reading_.view = view;
            reading_.baseline = true;
            // One whole read, as the first message: what it finds is old.
            reading_.stage = Stage::Whole;
            reading_.roomChars = chat1::kBaselineChars;
            return true;
        }
        baselinePending_ = false;
    }
    Hwnd room = 0;
    const Hwnd view = FindView(&room);
    watched_ = view;
    watchedRoom_ = room;
    if (view == 0) return false;  // no room: nothing to read
    reading_.active = true;
    reading_.room = room;
    reading_.view = view;
    return true;
}

Chat1::Step Chat1::StepReading(bool probe) {
    const double asked = plat::MonotonicSeconds();
    const Step step = StepReadingOnce(probe);
    if (!probe) NoteAnswerTime(asked);
    return step;
}

void Chat1::NoteAnswerTime(double askedAt) {
    slowClient_ = plat::MonotonicSeconds() - askedAt >= chat1::kQuickAnswer;
}

Chat1::Step Chat1::StepReadingOnce(bool probe) {
    Reading& r = reading_;
    const double wait = probe ? plat::answers::kProbeWait : SendWait();
    switch (r.stage) {
    case Stage::Length: {
        std::intptr_t length = 0;
        if (!plat::SendToWindow(r.view, msg::WM_GETTEXTLENGTH, 0, 0, &length, wait) || length < 0)
            return Step::Unanswered;
        r.signature.length = length;
        const auto known = seen_.find(r.view);
        const bool rereadDue = known == seen_.end() ||
                           plat::MonotonicSeconds() - known->second.readAt >= chat1::kRereadEvery;
        if (!rereadDue && known->second.signature.length == length) {
            if (length == 0) break;  // empty as before
            r.stage = Stage::Head;   // the same length: compare the beginning
            return Step::More;
        }
        // Another length (or time for a whole read): read it whole.
        r.stage = Stage::Whole;
        r.roomChars = RoomFor(static_cast<std::size_t>(length));
        return Step::More;
    }
    case Stage::Head: {
        const std::size_t room = chat1::kSignatureChars + 1;
        const plat::TextReply reply =
            plat::SendForText(r.view, msg::WM_GETTEXT, room, room, false, wait);
        if (!reply.answered) return Step::Unanswered;
        r.signature.head = reply.bytes.substr(0, room - 1);
        const auto known = seen_.find(r.view);
        if (known != seen_.end() && known->second.signature == r.signature) break;
        r.stage = Stage::Whole;
        r.roomChars = RoomFor(static_cast<std::size_t>(r.signature.length));
        return Step::More;
    }
    case Stage::Whole: {
        const plat::TextReply reply =
            plat::SendForText(r.view, msg::WM_GETTEXT, r.roomChars, r.roomChars, false, wait);
        if (!reply.answered) return Step::Unanswered;
        if (reply.bytes.size() + 1 >= r.roomChars) {
            // The buffer filled: the text grew past it. Read again with more.
            if (++r.tries >= kWholeTries) return Step::Unanswered;
            r.roomChars = RoomFor(std::min(2 * reply.bytes.size(), plat::kMostTextChars));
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
    // As at the last whole read.
    r.active = false;
    if (!r.baseline) lookDone_ = true;
    return Step::Done;
}

void Chat1::TakeIn(const Ansi& raw) {
    const Reading& r = reading_;
    ++fullReads_;
    const double now = plat::MonotonicSeconds();
    auto known = seen_.find(r.view);
    std::vector<Text> fresh;  // the lines to raise
    bool headUnknown = false;
    if (known == seen_.end()) {
        // A view read for the first time: its text is old at the start, new
        // for a room opened since.
        if (!r.baseline) fresh = NewLines(raw, NewTextStart::Unknown, &headUnknown);
        known = seen_.emplace(r.view, Seen()).first;
    } else if (known->second.raw != raw) {
        const Ansi& before = known->second.raw;
        const std::size_t kept = ContinuedChars(before, raw);
        // An empty earlier view tells nothing of where the text begins: more
        // than the view holds may have come since.
        NewTextStart start = NewTextStart::Unknown;
        if (kept > 0)
            start = before.back() == '\r' || before.back() == '\n' ? NewTextStart::LineStart
                                                                   : NewTextStart::InLastLine;
        fresh = NewLines(raw.substr(kept), start, &headUnknown);
    }
    Seen& seen = known->second;
    seen.raw = raw;
    seen.signature.length = static_cast<std::intptr_t>(raw.size());
    seen.signature.head = raw.substr(0, static_cast<std::size_t>(chat1::kSignatureChars));
    seen.readAt = now;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        Line line;
        if (!ParseChatLine(fresh[i], &line.speaker, &line.text)) continue;
        // The first line of a view that may begin inside a line is a line
        // only when it cannot be the tail of another member's.
        if (i == 0 && headUnknown && !WholeFirstLine(r.room, line.speaker)) continue;
        queue_.push_back(std::move(line));
    }
}

bool Chat1::WholeFirstLine(Hwnd room, const Text& speaker) {
    // The room list gives its names only from the client's memory
    // (room_names.h); the reading waits for the client no longer than a
    // tick may (a client too slow for that leaves the line unraised).
    if (IsBlankName(speaker)) return false;
    const Hwnd list = FindRoomList(room);
    std::uint32_t pid = 0;
    if (list == 0 || plat::WindowThreadProcess(list, &pid) == 0 || pid == 0) return false;
    const ProcessHandle process = plat::OpenClientProcess(msg::PROCESS_VM_READ, false, pid);
    if (process == 0) return false;
    struct Close {
        ProcessHandle process;
        ~Close() { plat::CloseProcess(process); }
    } close{process};
    const double left = chat1::kLookBudget + SendWait() - (plat::MonotonicSeconds() - tickBegan_);
    const plat::TimeBudget budget(left > 0 ? left : 0.0);
    std::intptr_t count = 0;
    if (!plat::SendToWindow(list, msg::LB_GETCOUNT, 0, 0, &count, SendWait())) return false;
    // Screen names compare as room names do: spaces and case aside.
    const Text key = RoomKey(speaker);
    bool present = false;
    for (std::intptr_t i = 0; i < count; ++i) {
        const Text other = RoomKey(ReadEntryName(process, list, static_cast<std::int32_t>(i)));
        if (other.empty()) continue;  // not read
        if (other == key) present = true;
        // A longer name that ends with it: the line may be the tail of one
        // of that member's.
        else if (other.size() > key.size() &&
                 other.compare(other.size() - key.size(), key.size(), key) == 0)
            return false;
    }
    return present;
}

Hwnd Chat1::FindView(Hwnd* room) {
    // Finding the room walks the client's windows, which costs more than the
    // look itself; between full lookups the view found last is used. A room
    // that replaces it is found at once (the old view is gone, its message
    // goes unanswered), one brought in front of it or shown in its place
    // within kLookupEvery looks.
    if (watched_ != 0 && ++looksSinceLookup_ < chat1::kLookupEvery) {
        *room = watchedRoom_;
        return watched_;
    }
    looksSinceLookup_ = 0;
    ForgetViewsGone();
    *room = FindChatRoom();
    return FindConversationView(*room);
}

void Chat1::ForgetViewsGone() {
    for (auto it = seen_.begin(); it != seen_.end();) {
        if (Gone(it->first)) it = seen_.erase(it);
        else ++it;
    }
}

}  // namespace aol
