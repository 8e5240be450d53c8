// Chat1, the AFK window's chat control: it says lines in the member's chat
// room and, while scanning, raises LineScanned once for every line said in
// that room. The window calls it by dispatch identifier and receives its
// one event, as it would an ActiveX control placed on the form.
//
// Scanning runs on a timer of the program (no thread): every tick goes on
// with one look at the conversation view of the front chat room. A look that
// finds the view as it was costs two small messages (its length and its
// first characters), whatever the view's size; a view of another length is
// read whole right after its length (two messages in all, the second with a
// little room to spare), one of the same length but another beginning after
// both. Only the new text is converted and cut into lines.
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
// by whole lines or at any character. Its lines end with CR LF or a lone CR,
// and the break stands between lines only or after every line (the text then
// ends with one). Chat1 keeps, for every view it has read, the text of its
// last whole read. The new text is what follows the longest tail of that
// text that the view now begins with, character for character; only then is
// it cut into lines. New text that begins with the rest of a line already
// read (the earlier text ended inside it) is not a new line, and neither is
// the empty piece after a closing break.
//
// What it guarantees, while scanning:
//   - No line is raised that was not said, and none more often than it was
//     said: the new text is always the end of what the client appended
//     (but for the one case at the end of the next point: the tail of a
//     departed member's line).
//   - Every line said in the front room's view is raised once, in order, as
//     long as it is still in the view when the view is next read whole (a
//     line said and dropped off the top between two reads is seen by no
//     one), except in the cases that cannot be told from the view's text:
//       * The view begins with a longer tail of the earlier text than what
//         is truly left of it: the content repeats and more dropped off the
//         top than the repetition shows (a view that reads exactly as
//         before, every line the same and the same line said again, is one
//         such case). The lines that this longer tail seems to hold are not
//         raised.
//       * Every bit of the earlier text dropped off between two reads (more
//         was said than the view holds), or the view was empty at the
//         earlier read (so much may have come since). The view's first line
//         may then be
//         the tail of a line never read: it is raised only when its speaker
//         is in the room's list now and no other member there has a name
//         that ends with it (a fragment "mBob" of "JimBob" is not answered
//         as a line, nor "Bob" while JimBob is there); so a whole first
//         line of a member who has left, or of Bob beside JimBob, is not
//         raised, and the tail of a line of a member who has left may be
//         taken for the line of another whose name it ends with. The room
//         list's names are read from the client's memory in what is left of
//         the tick's bound (kLookBudget + kSendWait from its start): with a
//         client too slow for that, the first line is not raised either.
//     At one look every kScanInterval, more than one line between two looks
//     is rare, and a view holds far more than that.
//   - A view whose length and first kSignatureChars characters are as at the
//     last read is taken as unchanged, and is read whole anyway once
//     kRereadEvery has passed since: a change that keeps both is raised
//     late, never lost.
//   - Each view is remembered on its own: a room that comes back to the
//     front raises only its lines not raised yet (those said while it was
//     behind, too). At StartScanning the lines of every open room are taken
//     as already said (none raised); a room opened after that raises the
//     lines its view holds when first seen (its first line as above).
//   - The baseline. The only lines ever taken for old are those a view held
//     when the client answered the first whole read of it after
//     StartScanning; that read is the look's first message (with a buffer of
//     kBaselineChars; a view that fills it is read again with more room). When the start finds
//     the client not answering, the looks do not back off until the
//     baseline is held: every tick probes the client with one message that
//     waits at most plat::answers::kProbeWait (and the seam's retry, once
//     every kRetryEvery, for a client that answers but slower than that), so
//     the baseline is taken within about one tick of the client answering
//     again, and a line said after it is raised, once.
//   - A client that does not answer costs a tick at most kSendWait (and a
//     probe's wait while no baseline is held); after such a look (once the
//     baseline is held) the next ones wait kFirstBackOff, then twice as long
//     each time up to kMostBackOff, and the normal interval comes back with
//     the first look that succeeds. Lines said meanwhile are raised then,
//     once, as long as the view still holds them. A client that answers
//     again, but slower than the seam's short retry
//     (plat::answers::kRetryWait), is read all the same: the looks' first
//     message to a client that left one unanswered waits kSendWait too
//     (while no baseline is held, once every kMostBackOff).
//
// Saying lines. SendChatLine queues the line and says it at once when the
// client answered its last message within kQuickAnswer (the next tick says
// it otherwise): the room's entry box is given the text, then Enter, each message
// waiting at most kSendWait, and none started once kLookBudget has passed
// since the tick (or the call) began, so saying a line holds the window no
// longer than a look does. What could not be said yet is said by the scan
// timer's next ticks (it runs while lines wait, scanning or not), in order,
// each once: a text the client did not take is given again; an Enter sent
// is never sent again, since a client that answers it late still takes it.
// A client that does not answer makes the sends back off with the looks.
// The text and its Enter are one step under the client's lock (client_lock.h),
// held from the one to the other, also across ticks; a lock that another
// program holds makes the line wait for a later tick.
// Flush says what waits within the time budget in force (the window's
// closing holds the looks and flushes before its own lines).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "client/client_lock.h"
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
// A client that answers a message within this is quick: a line is said at
// once, not at the next tick.
constexpr double kQuickAnswer = 0.2;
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
// Characters the baseline's first read has room for.
constexpr std::size_t kBaselineChars = std::size_t{1} << 20;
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
    // box: the text, then Enter), now or, with a slow or silent client, at
    // the next ticks (see above). Nothing when no room is open.
    void SendChatLine(const Text& text);
    // From now on raises LineScanned for every new line of the room. Lines
    // already in the views of the open rooms are not raised. While scanning
    // already, nothing changes: no line is raised twice.
    void StartScanning();
    // No more events; lines found but not raised yet are dropped. Lines
    // waiting to be said are still said.
    void StopScanning();

    // One tick of the scan timer: says what waits to be said, then goes on
    // with the look at the room (a whole look unless the client answers
    // slowly) and raises the lines said since the last look, in order. Safe
    // to call from inside an event handler that lets messages run: the lines
    // keep their order. A tick that comes while looks back off does nothing.
    void Look();
    // Says every line waiting, within the time budget in force (what the
    // client does not take in it stays queued).
    void Flush();
    // No more looks or ticks (the window is closing and says its last lines
    // itself): SendChatLine only queues, Flush still says what waits.
    void Hold();

    bool Scanning() const { return scanning_; }

    // How many times a view was read whole, and how many looks were made
    // (ticks skipped while backing off not counted), for tests and benchmarks.
    long FullReads() const { return fullReads_; }
    long LooksMade() const { return looksMade_; }
    // What it holds: the views remembered and their lines, the lines found
    // but not raised yet, and the lines waiting to be said (for long runs
    // that check it stays flat).
    std::size_t ViewsHeld() const { return seen_.size(); }
    std::size_t LinesHeld() const;
    std::size_t LinesQueued() const { return queue_.size(); }
    std::size_t LinesWaiting() const { return out_.size(); }

private:
    // A view's length and first characters: what a quiet look compares.
    struct Signature {
        std::intptr_t length = -1;
        Ansi head;
        bool operator==(const Signature& o) const {
            return length == o.length && head == o.head;
        }
    };
    // What the last whole read of one view found.
    struct Seen {
        Signature signature;
        Ansi raw;           // the text as read (the client's bytes)
        double readAt = 0;  // on the monotonic clock
    };
    struct Line {
        Text speaker;
        Text text;
    };
    // One view being read, a message at a time: its length, its first
    // characters, and (when changed) its whole text. The baseline's reading
    // begins with the whole text.
    enum class Stage { Length, Head, Whole };
    struct Reading {
        bool active = false;
        Hwnd room = 0;
        Hwnd view = 0;
        bool baseline = false;  // the view's lines are taken in, not raised
        Stage stage = Stage::Length;
        Signature signature;
        std::size_t roomChars = 0;  // characters of the whole read's buffer
        int tries = 0;
    };
    // The line being said: its text given to the entry box, then Enter.
    struct Saying {
        bool textTaken = false;
        Hwnd entry = 0;
    };
    enum class Step { More, Done, Unanswered };

    // One tick's share of the work: done, cut by the budget (to go on at the
    // next tick), or not answered.
    enum class Outcome { Answered, Cut, Unanswered };
    Outcome Tick();
    // Says what waits, one message at a time, none started once budget
    // seconds have passed since began (nor past the time budget in force).
    Outcome Say(double began, double budget);
    // The same, but for what an exception leaves: *enterSent tells whether
    // the line it met was given its Enter (and so is gone already).
    Outcome SayWaiting(double began, double budget, bool* enterSent);
    // Begins the next reading of the look; false when there is nothing to
    // read (no room open).
    bool BeginReading();
    // One message of the reading; probe: the first message asked with a
    // probe's wait.
    Step StepReading(bool probe);
    Step StepReadingOnce(bool probe);
    // Notes how long the client took to answer a message asked at askedAt.
    void NoteAnswerTime(double askedAt);
    void TakeIn(const Ansi& raw);
    // Whether a line of the speaker that may begin inside a longer line is
    // a whole line: the speaker (not blank) is in the room's list now and no
    // other member there has a name that ends with the speaker's.
    bool WholeFirstLine(Hwnd room, const Text& speaker);
    Hwnd FindView(Hwnd* room);
    void ForgetViewsGone();
    void Raise();
    void Backed(Outcome outcome);
    void RunTimer();

    EventSink sink_;
    ScanTimer timer_;
    bool scanning_ = false;
    bool timerRuns_ = false;
    bool held_ = false;
    bool slowClient_ = false;     // the last message took kQuickAnswer or more
    std::map<Hwnd, Seen> seen_;   // every view read, by handle
    Hwnd watched_ = 0;            // the view the last look found
    Hwnd watchedRoom_ = 0;        // ... and its room
    std::deque<Line> queue_;      // found, not raised yet
    std::deque<Text> out_;        // to be said, oldest first
    Saying saying_;               // the front of out_ being said
    std::optional<ClientLock> sayLock_;  // held from its text to its Enter
    Reading reading_;             // the reading in progress
    bool lookDone_ = false;       // this tick read the front view
    bool inTick_ = false;
    double lookBegan_ = -1;       // when the look being raised began
    double tickBegan_ = 0;        // when the tick in progress (or the last) began
    long fullReads_ = 0;
    long looksMade_ = 0;
    int looksSinceLookup_ = 0;
    bool baselinePending_ = false;  // started, some open room not read yet
    bool lastUnanswered_ = false;   // the last tick's look went unanswered
    double lastLongRetryAt_ = -1e9; // while no baseline is held
    double backOff_ = 0;            // 0: not backing off
    double nextLookAt_ = 0;         // on the monotonic clock
};

// How many characters of the end of before the text now begins with: the
// longest tail of before that is also the beginning of now (0 when none,
// before.size() when now begins with all of it).
std::size_t ContinuedChars(const Ansi& before, const Ansi& now);

// Where the new text of a view begins: where a line begins (the earlier
// text ended with a break), inside the earlier text's last line (it ended
// without a break), or not known (nothing of the earlier text is left, it
// was empty, or the view was never read).
enum class NewTextStart { LineStart, InLastLine, Unknown };

// The lines of a view's new text: each piece up to a CR is a line, line
// feeds are no part of lines, and the empty piece after a closing break is
// none. A first piece that does not follow a break is the rest of the
// earlier text's last line when the text begins inside it (no new line), and
// may be the tail of a longer line when where it begins is not known
// (*headUnknown is set then, when the first line is such a piece).
std::vector<Text> NewLines(const Ansi& fresh, NewTextStart start, bool* headUnknown);

// A chat line "speaker:<tab>text": false when the line is not of that form.
bool ParseChatLine(const Text& line, Text* speaker, Text* text);

}  // namespace aol
