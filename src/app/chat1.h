// Chat1, the AFK window's chat control: it says lines in the member's chat
// room and, while scanning, raises LineScanned once for every line said in
// that room. The window calls it by dispatch identifier and receives its
// one event, as it would an ActiveX control placed on the form.
//
// Scanning runs on a timer of the program (no thread): every tick is one
// look at the room's conversation view. A look that finds the view as it
// was costs two small messages (its length and its first characters),
// whatever the view's size; only a view
// that changed is read whole, and the new lines are found after the last
// lines already seen, so lines that drop off the top are neither lost nor
// raised twice, and a view replaced by another room's is read afresh.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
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
// Lines of the previous view kept to find where the new lines begin.
constexpr std::size_t kAnchorLines = 8;
// Looks between two full lookups of the room (the view found last is used
// in between while it is there).
constexpr int kLookupEvery = 10;
// Characters of the view's beginning compared per look. With the view's
// length, a change goes unseen only when lines dropped off the top and new
// ones together keep the length and the first this many characters, which
// takes a view whose beginning repeats itself over that span.
constexpr int kSignatureChars = 256;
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
    // already in the view are not raised. While scanning already, nothing
    // changes: no line is raised twice.
    void StartScanning();
    // No more events; lines found but not raised yet are dropped.
    void StopScanning();

    // One look at the room (the scan timer's tick). Raises the lines said
    // since the last look, in order. Safe to call from inside an event
    // handler that lets messages run: the lines keep their order.
    void Look();

    bool Scanning() const { return scanning_; }

    // How many times the view was read whole (for tests and benchmarks).
    long FullReads() const { return fullReads_; }

private:
    struct Signature {
        Hwnd view = 0;
        std::intptr_t length = -1;
        Text head;
        bool operator==(const Signature& o) const {
            return view == o.view && length == o.length && head == o.head;
        }
    };
    struct Line {
        Text speaker;
        Text text;
    };

    // Reads the view afresh when it changed and queues its new lines; while
    // baseline_ is set, only remembers what is there.
    void Observe();
    Hwnd FindView();
    Signature TakeSignature(Hwnd view) const;
    // Index in lines of the first line not seen before.
    std::size_t FirstNewLine(const std::vector<Text>& lines) const;
    void Raise();

    EventSink sink_;
    ScanTimer timer_;
    bool scanning_ = false;
    Signature seen_;              // the view as the last full read found it
    std::size_t seenCount_ = 0;   // lines in that view
    std::vector<Text> anchor_;    // its last lines (at most kAnchorLines)
    std::deque<Line> queue_;      // found, not raised yet
    long fullReads_ = 0;
    int looksSinceLookup_ = 0;
    bool baseline_ = false;       // started, the view not taken in yet
};

// A chat line "speaker:<tab>text": false when the line is not of that form.
bool ParseChatLine(const Text& line, Text* speaker, Text* text);

}  // namespace aol
