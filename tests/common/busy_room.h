// A busy chat room for long runs of the AFK window, the same on the
// simulated desktop and under Wine: several speakers, some 20 lines a
// second, lines repeated word for word, near misses and lines addressed to
// the member in mixed case (some the same word for word); and the checks of
// what the window did: one reply and two boxes for every addressed line, in
// order, and every minute notice once with its number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/form1.h"
#include "platform/codepage.h"
#include "platform/types.h"

namespace aol::busyroom {

struct RoomLine {
    std::string speaker;
    std::string text;  // Windows-1252 bytes (all ASCII here)
    bool addressed = false;
};

// The k-th line of the room (from 0), the same for every run: about one in
// forty addressed to the member (screen name JoeSmith), one in twenty a
// near miss, one in five a line said before word for word.
inline RoomLine Line(std::uint64_t k) {
    static const char* const kSpeakers[] = {"Bob", "Ann", "Cy", "DeeDee", "Ed", "Flo"};
    static const char* const kAddressed[] = {".joesmith hi", ".JoeSmith are you there?",
                                             ".JOESMITH call me when you are back", ".joesmith hi",
                                             ".jOeSmItH ping"};
    static const char* const kNearMisses[] = {".joesmithx hi", "..joesmith hi", " .joesmith hi",
                                              "joesmith hi",   ".joesmith",     ".joe smith hi",
                                              ".joesmit hi"};
    static const char* const kRepeats[] = {"lol", "hi all", "brb", "lol", "anyone here?"};
    // A mixing of k (splitmix64), so the kinds do not come in a fixed beat.
    std::uint64_t z = k + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    RoomLine line;
    line.speaker = kSpeakers[z % 6];
    const unsigned kind = static_cast<unsigned>((z >> 8) % 40);
    if (kind == 0) {
        line.text = kAddressed[(z >> 16) % 5];
        line.addressed = true;
    } else if (kind <= 2) {
        line.text = kNearMisses[(z >> 16) % 7];
    } else if (kind <= 10) {
        line.text = kRepeats[(z >> 16) % 5];
    } else {
        line.text = "line " + std::to_string(k) + " " +
                    std::string(static_cast<std::size_t>((z >> 20) % 70), "abcdefgh"[(z >> 40) % 8]);
    }
    return line;
}

// What the window did, from what the client received and the boxes shown.
struct Outcome {
    std::size_t addressed = 0;   // addressed lines said by others
    std::size_t replies = 0;     // reply lines the member said
    std::size_t boxes = 0;       // message boxes shown
    std::size_t minutes = 0;     // minute notices said
    std::vector<std::string> faults;  // each thing that is not as it should be
};

// said: every line the client received from the member (decoded), in order;
// boxes: the texts of the message boxes shown, in order; sent: the lines
// others said. Checks one reply per addressed line, in order and with its
// speaker; the boxes speaker and line pair after pair; the minute notices
// numbered 1, 2, 3, ... each once; at least minimumMinutes of them.
inline Outcome Check(const std::vector<Text>& said, const std::vector<Text>& boxes,
                     const std::vector<RoomLine>& sent, std::size_t minimumMinutes) {
    Outcome out;
    std::vector<Text> wantReplies, wantBoxes;
    for (const RoomLine& l : sent) {
        if (!l.addressed) continue;
        ++out.addressed;
        wantReplies.push_back(RecordedLine(FromAnsi(l.speaker)));
        wantBoxes.push_back(FromAnsi(l.speaker));
        wantBoxes.push_back(FromAnsi(l.text));
    }
    const Text name = u"joesmith";
    std::vector<Text> replies;
    std::size_t nextMinute = 1;
    const Text reply = RecordedLine(u"");
    const Text replyTail = reply.substr(reply.find(u"</u>"));
    for (const Text& line : said) {
        if (line.size() > replyTail.size() &&
            line.compare(line.size() - replyTail.size(), replyTail.size(), replyTail) == 0) {
            replies.push_back(line);
            continue;
        }
        const Text minutePrefix = MinuteAwayLine(name, u"");
        const Text head = minutePrefix.substr(0, minutePrefix.find(u'['));
        if (line.rfind(head, 0) == 0) {
            ++out.minutes;
            if (line != MinuteAwayLine(name, FromUtf8(std::to_string(nextMinute))))
                out.faults.push_back("minute notice " + std::to_string(out.minutes) + " reads " +
                                     ToUtf8(line));
            ++nextMinute;
        }
    }
    out.replies = replies.size();
    out.boxes = boxes.size();
    if (replies != wantReplies)
        out.faults.push_back(std::to_string(replies.size()) + " replies for " +
                             std::to_string(wantReplies.size()) + " addressed lines" +
                             (replies.size() == wantReplies.size() ? " (in another order)" : ""));
    if (boxes != wantBoxes)
        out.faults.push_back(std::to_string(boxes.size()) + " boxes for " +
                             std::to_string(wantBoxes.size()) + " wanted" +
                             (boxes.size() == wantBoxes.size() ? " (other texts)" : ""));
    if (out.minutes < minimumMinutes)
        out.faults.push_back(std::to_string(out.minutes) + " minute notices, fewer than " +
                             std::to_string(minimumMinutes));
    return out;
}

}  // namespace aol::busyroom
