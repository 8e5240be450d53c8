// Chat1, the AFK window's chat control: it says lines in the member's chat
// room and, while scanning, raises LineScanned once for every line said in
// that room. The window calls it by dispatch identifier and receives its
// one event, as it would an ActiveX control placed on the form.
//
// Scanning runs on a timer of the program (no thread): every tick goes on
// with one look at the conversation view of the front chat room. A look that
// finds the view as it was costs two small messages (its length and its
// first characters), whatever the view's size; a view that changed is read
// whole (one more message, with room to spare).
//
// A slow client. Every message of a look waits at most kSendWait for the
// client's answer (and never past ClientWaitLimit). A tick starts no further
// message once kLookBudget has passed since it began: a look that needs more
// goes on at the next tick, the program's window messages having run in
// between. So no tick holds the window longer than kLookBudget + kSendWait,
// and a client that answers each message within kSendWait is read however
// slowly it answers. A look cut so by the budget is not a look the client
// failed to answer: only a message left unanswered for its whole wait (or
// given up at once because the client had just left one unanswered) makes
// the looks back off.
//
// How new lines are found. The view holds the room's latest lines, oldest
// first: the client appends each line said and drops old text off the top,
// by whole lines or at any character. Chat1 keeps, for every view it has
// read, the lines it held at its last whole read. The new lines are those
// after the longest run of the earlier lines' end that the view now begins
// with: where the earlier first lines that are left now stand tells how much
// dropped off the top, and every earlier line after them, down to the last,
// must follow line for line. The view's first line may be only the tail of
// an earlier line (the client cut it mid-line): a top line that is the tail
// of the earlier line it stands for is not new, whatever the client cut.
//
// What it guarantees, while scanning:
//   - Every line said in the front room's view is raised once, in order, as
//     long as it is still in the view when the view is next read (a line
//     said and dropped off the top between two reads is seen by no one).
//   - This holds also when text drops off the top and the content repeats
//     (the same line said again and again, two members alternating lines),
//     whenever at most one line dropped off the top between two reads and
//     the view does not read exactly as at the last read. That one case it
//     cannot tell: a view that reads exactly as before (every line the same,
//     and the same line said again) looks unchanged, and the line is not
//     raised. When d lines dropped, the count is right unless the earlier
//     view ends with a repetition whose period is d lines or fewer and the
//     new lines go on repeating it. At one look every kScanInterval, more
//     than one line between two looks is rare.
//   - A top line cut mid-line is told from a new line by being the tail of
//     the earlier line at its place. Two cases cannot be told: a top line
//     that is whole but reads as the tail of another earlier line that the
//     following lines also fit (a member "Ann" after a member "JoAnn" saying
//     the same words, in a repeating room) is taken for that one, and the
//     count may come out short by the lines between; and a view whose every
//     earlier line dropped off (more fell off the top between two reads than
//     the view held) begins with a fragment of a line never read, which is
//     raised as it reads (a line addressed to the member loses its head so
//     and is no longer addressed).
//   - A view whose length and first kSignatureChars characters are as at the
//     last read is taken as unchanged, and is read whole anyway once
//     kRereadEvery has passed since: a change that keeps both is raised
//     late, never lost.
//   - Each view is remembered on its own: a room that comes back to the
//     front raises only its lines not raised yet (those said while it was
//     behind, too). At StartScanning the lines of every open room are taken
//     as already said (none raised); a room opened after that raises the
//     lines its view holds when first seen.
//   - The baseline. The only lines ever taken for old are those a view held
//     at the first moment the client answered a look at it after
//     StartScanning: the first message of that look is the view's length,
//     and a line that begins past that length in the view's first whole read
//     is raised. When the start finds the client not answering, the looks do
//     not back off until the baseline is held: every tick probes the client
//     with one message that waits at most plat::answers::kProbeWait (and the
//     seam's retry, once every kRetryEvery, for a client that answers but
//     slower than that), so that first moment is within about one tick of
//     the client answering again, and a line said after it is raised, once.
//     What cannot be told: a line the client shows between answering again
//     and that first message (within a tick), and a line that begins before
//     the first length when text dropped off the top between that length
//     and the whole read, is taken for old.
//   - A client that does not answer costs a tick at most kSendWait (and a
//     probe's wait while no baseline is held); after such a look (once the
//     baseline is held) the next ones wait kFirstBackOff, then twice as long
//     each time up to kMostBackOff, and
//     the normal interval comes back with the first look that succeeds.
//     Lines said meanwhile are raised then, once, as long as the view still
//     holds them. A client that answers again, but slower than the seam's
//     short retry (plat::answers::kRetryWait), is read all the same: the
//     looks' first message to a client that left one unanswered waits
//     kSendWait too (while no baseline is held, once every kMostBackOff).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "platform/types.h"

namespace aol {

namespace chat1 {
// Operations, by dispatch identifier.
constexpr std::int32_t kSendChatLine = 0x60030001;   // one text
constexpr std::int32_t kStartScanning = 0x6003000b;  // no arguments
constexpr std::int32_t kStopScanning = 0x6003000c;   // no arguments
// Events, by number.
constexpr int kLineScanned = 8;  // speaker's screen name, then the line said

// Interval of the scan timer: a line said is seen within this time.
constexpr double kScanInterval = 0.1;
// A tick starts no message to the client once this has passed since it began.
constexpr double kLookBudget = 0.3;
// The longest one message of a look waits for the client's answer.
constexpr double kSendWait = 0.6;
// The waits between looks after a look the client did not answer.
constexpr double kFirstBackOff = 1.0;
constexpr double kMostBackOff = 5.0;
// Looks between two full lookups of the room (the view found last is used
// in between while it is there).
constexpr int kLookupEvery = 10;
// Characters of the view's beginning compared per look.
constexpr int kSignatureChars = 256;
// A view watched is read whole at least this often (seconds).
constexpr double kRereadEvery = 2.0;
}  // namespace chat1

class Chat1 {
public:
    // Receives the control's events: the event number and its arguments.
    using EventSink = std::function<void(int event, const std::vector<Text>& args)>;
    // Starts (true) or stops (false) the program's scan timer, whose every
    // tick calls Look().
    using ScanTimer = std::function<void(bool run)>;

    Chat1() = default;
    Chat1(const Chat1&) = delete;
    Chat1& operator=(const Chat1&) = delete;

    void SetEventSink(EventSink sink) { sink_ = std::move(sink); }
    void SetScanTimer(ScanTimer timer) { timer_ = std::move(timer); }

    // Calls an operation by its dispatch identifier. False for an unknown
    // identifier or the wrong number of arguments (nothing is done then).
    bool Invoke(std::int32_t dispatchId, const std::vector<Text>& args);

    // The operations themselves.
    // Says the text as one line in the member's chat room (the room's entry
    // box: the text, then Enter). Nothing when no room is open.
    void SendChatLine(const Text& text);
    // From now on raises LineScanned for every new line of the room. Lines
    // already in the views of the open rooms are not raised. While scanning
    // already, nothing changes: no line is raised twice.
    void StartScanning();
    // No more events; lines found but not raised yet are dropped.
    void StopScanning();

    // One tick of the scan timer: goes on with the look at the room (a whole
    // look unless the client answers slowly) and raises the lines said since
    // the last look, in order. Safe to call from inside an event
    // handler that lets messages run: the lines keep their order. A tick
    // that comes while looks back off does nothing.
    void Look();

    bool Scanning() const { return scanning_; }

    // How many times a view was read whole, and how many looks were made
    // (ticks skipped while backing off not counted), for tests and benchmarks.
    long FullReads() const { return fullReads_; }
    long LooksMade() const { return looksMade_; }
    // What it holds: the views remembered and their lines, and the lines
    // found but not raised yet (for long runs that check it stays flat).
    std::size_t ViewsHeld() const { return seen_.size(); }
    std::size_t LinesHeld() const {
        std::size_t n = 0;
        for (const auto& view : seen_) n += view.second.lines.size();
        return n;
    }
    std::size_t LinesQueued() const { return queue_.size(); }

private:
    // A view's length and first characters: what a quiet look compares.
    struct Signature {
        std::intptr_t length = -1;
        Text head;
        bool operator==(const Signature& o) const {
            return length == o.length && head == o.head;
        }
    };
    // What the last whole read of one view found.
    struct Seen {
        Signature signature;
        std::vector<Text> lines;
        Ansi raw;           // the text as read (the client's bytes)
        double readAt = 0;  // on the monotonic clock
    };
    struct Line {
        Text speaker;
        Text text;
    };
    // One view being read, a message at a time: its length, its first
    // characters, and (when changed) its whole text.
    enum class Stage { Length, Head, Whole };
    struct Reading {
        bool active = false;
        Hwnd view = 0;
        bool baseline = false;  // the view's lines are taken in, not raised
        Stage stage = Stage::Length;
        Signature signature;
        std::intptr_t firstLength = -1;  // the length the reading's first answer gave
        std::size_t room = 0;            // characters of the whole read's buffer
        int tries = 0;
    };
    enum class Step { More, Done, Unanswered };

    // One tick's share of the work: the look done, cut by the budget (to go
    // on at the next tick), or not answered.
    enum class Outcome { Answered, Cut, Unanswered };
    Outcome Tick();
    // Begins the next reading of the look; false when there is nothing to
    // read (no room open).
    bool BeginReading();
    // One message of the reading; probe: the length asked with a probe's wait.
    Step StepReading(bool probe);
    void TakeIn(const Ansi& raw);
    Hwnd FindView();
    void ForgetViewsGone();
    void Raise();

    EventSink sink_;
    ScanTimer timer_;
    bool scanning_ = false;
    std::map<Hwnd, Seen> seen_;   // every view read, by handle
    Hwnd watched_ = 0;            // the view the last look found
    std::deque<Line> queue_;      // found, not raised yet
    Reading reading_;             // the reading in progress
    bool lookDone_ = false;       // this tick read the front view
    bool inTick_ = false;
    long fullReads_ = 0;
    long looksMade_ = 0;
    int looksSinceLookup_ = 0;
    bool baselinePending_ = false;  // started, some open room not read yet
    bool lastUnanswered_ = false;   // the last tick's look went unanswered
    double lastLongRetryAt_ = -1e9; // while no baseline is held
    double backOff_ = 0;            // 0: not backing off
    double nextLookAt_ = 0;         // on the monotonic clock
};

// How many of the first lines of now repeat the last lines of before: the
// longest run that ends before and begins now, its first line (now's first)
// the same as the earlier line or a tail of it (a line cut at the top of the
// view). The lines of now from that index on are the new ones.
std::size_t ContinuedLines(const std::vector<Text>& before, const std::vector<Text>& now);

// A chat line "speaker:<tab>text": false when the line is not of that form.
bool ParseChatLine(const Text& line, Text* speaker, Text* text);

}  // namespace aol
