// Chat1, the AFK window's chat control, against the simulated client: each
// line said in the room raised once and in order between StartScanning and
// StopScanning, also when old lines drop off the top of the view, when the
// view is replaced by another room's, when the client goes away and comes
// back, and when a handler lets messages run; and the cost of a look that
// finds nothing new.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/chat1.h"
#include "chat/chat_room.h"
#include "client/primitives.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/send_limits.h"
#include "platform/sim/desktop.h"
#include "simclient/fixtures.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using Raised = std::pair<std::string, std::string>;  // speaker, line (bytes)

class Chat1Test : public ::testing::Test {
protected:
    void SetUp() override {
        sim::Desktop::Reset();
        aol_ = std::make_unique<simclient::InProcessClient>(simclient::DemoFixture());
        chat_.SetEventSink([this](int event, const std::vector<Text>& args) {
            ASSERT_EQ(event, chat1::kLineScanned);
            ASSERT_EQ(args.size(), 2u);
            raised_.emplace_back(ToAnsi(args[0]), ToAnsi(args[1]));
            if (onRaise_) onRaise_();
        });
    }
    void TearDown() override { aol_.reset(); }

    simclient::Client& client() { return aol_->Core(); }
    void Say(const std::string& who, const std::string& text) { client().Say(who, text); }

    std::unique_ptr<simclient::InProcessClient> aol_;
    Chat1 chat_;
    std::vector<Raised> raised_;
    std::function<void()> onRaise_;
};

TEST_F(Chat1Test, RaisesEachLineSaidWhileScanningOnceInOrder) {
    Say("Bob", "said before");
    chat_.StartScanning();
    chat_.Look();
    EXPECT_TRUE(raised_.empty());  // lines before scanning are not raised
    Say("Bob", "one");
    Say("Ann", "two: with a colon\tand a tab");
    chat_.Look();
    chat_.Look();
    Say("ZoeQ", "\x95\xF7\x95 three");
    chat_.Look();
    const std::vector<Raised> expected = {
        {"Bob", "one"}, {"Ann", "two: with a colon\tand a tab"}, {"ZoeQ", "\x95\xF7\x95 three"}};
    EXPECT_EQ(raised_, expected);
}

TEST_F(Chat1Test, TheMembersOwnLinesAreRaisedToo) {
    chat_.StartScanning();
    chat_.SendChatLine(u"hello room");
    chat_.Look();
    EXPECT_EQ(raised_, (std::vector<Raised>{{"JoeSmith", "hello room"}}));
    EXPECT_EQ(client().LinesReceived().back(), "hello room");
}

TEST_F(Chat1Test, OperationsByDispatchIdentifier) {
    EXPECT_TRUE(chat_.Invoke(chat1::kStartScanning, {}));
    EXPECT_TRUE(chat_.Scanning());
    EXPECT_TRUE(chat_.Invoke(chat1::kSendChatLine, {u"by id"}));
    EXPECT_EQ(client().LinesReceived().back(), "by id");
    EXPECT_FALSE(chat_.Invoke(chat1::kSendChatLine, {}));  // wrong number of arguments
    EXPECT_FALSE(chat_.Invoke(0x60030002, {}));              // no such operation
    EXPECT_TRUE(chat_.Invoke(chat1::kStopScanning, {}));
    EXPECT_FALSE(chat_.Scanning());
    EXPECT_EQ(chat1::kSendChatLine, 0x60030001);
    EXPECT_EQ(chat1::kStartScanning, 0x6003000b);
    EXPECT_EQ(chat1::kStopScanning, 0x6003000c);
    EXPECT_EQ(chat1::kLineScanned, 8);
}

// ---- Old lines dropping off the top of a trimmed view

// One case: how many lines the view keeps, how many distinct lines it held
// before the start, and the lines said, in bursts with one look after each.
struct Trimmed {
    const char* name;
    std::size_t keeps;
    int oldLines;
    std::vector<std::vector<Raised>> bursts;
};

std::ostream& operator<<(std::ostream& out, const Trimmed& t) { return out << t.name; }

// Bursts of 1 to 13 lines, a line repeated word for word now and then.
std::vector<std::vector<Raised>> VaryingBursts() {
    std::vector<std::vector<Raised>> bursts;
    int n = 0;
    for (int burst = 0; burst < 60; ++burst) {
        std::vector<Raised> lines;
        const int count = 1 + (burst * 7) % 13;
        for (int i = 0; i < count; ++i, ++n)
            lines.emplace_back(n % 3 == 0 ? "Bob" : "ZoeQ",
                               n % 4 == 0 ? std::string("hi") : "line " + std::to_string(n));
        bursts.push_back(lines);
    }
    return bursts;
}

// times bursts of the same lines.
std::vector<std::vector<Raised>> Repeat(int times, const std::vector<Raised>& burst) {
    return std::vector<std::vector<Raised>>(static_cast<std::size_t>(times), burst);
}

// The lines one at a time, each its own burst.
std::vector<std::vector<Raised>> OneByOne(const std::vector<std::vector<Raised>>& bursts) {
    std::vector<std::vector<Raised>> out;
    for (const auto& burst : bursts)
        for (const Raised& line : burst) out.push_back({line});
    return out;
}

class Chat1Trimmed : public Chat1Test, public ::testing::WithParamInterface<Trimmed> {};

TEST_P(Chat1Trimmed, NoLineIsLostOrRaisedTwice) {
    const Trimmed& t = GetParam();
    client().SetViewHistoryLimit(t.keeps);
    for (int i = 0; i < t.oldLines; ++i) Say("Ann", "old " + std::to_string(i));
    chat_.StartScanning();
    std::vector<Raised> expected;
    for (const auto& burst : t.bursts) {
        for (const Raised& line : burst) {
            Say(line.first, line.second);
            expected.push_back(line);
        }
        chat_.Look();
    }
    EXPECT_EQ(raised_.size(), expected.size());
    EXPECT_EQ(raised_, expected);
}

const Raised kHi{"Bob", "hi"};
const Raised kHey{"Ann", "hey"};

INSTANTIATE_TEST_SUITE_P(
    Views, Chat1Trimmed,
    ::testing::Values(
        Trimmed{"bursts of different sizes", 20, 30, VaryingBursts()},
        // The same line twelve times, a look after each.
        Trimmed{"one line said again and again", 20, 30, Repeat(12, {kHi})},
        // Two members alternating for eight pairs, a look after each line
        // and a look after each pair.
        Trimmed{"two lines alternating, a look a line", 20, 30, OneByOne(Repeat(8, {kHi, kHey}))},
        Trimmed{"two lines alternating, a look a pair", 20, 30, Repeat(8, {kHi, kHey})},
        // The same line twice between two looks.
        Trimmed{"one line twice a look", 20, 30, Repeat(8, {kHi, kHi})},
        // Repeats in a view that is not full yet: nothing drops off.
        Trimmed{"repeats in a growing view", 200, 5, Repeat(40, {kHi})},
        // A view that keeps one line: each look sees the last line only.
        Trimmed{"a view of one line", 1, 3, OneByOne(Repeat(5, {kHi, kHey}))},
        // More old lines drop off at once than new ones come.
        Trimmed{"half the view at once", 20, 30,
                {{{"Cy", "a"}, {"Cy", "b"}, {"Cy", "c"}, {"Cy", "d"}, {"Cy", "e"},
                  {"Cy", "f"}, {"Cy", "g"}, {"Cy", "h"}, {"Cy", "i"}, {"Cy", "j"}},
                 {kHi},
                 {kHi, kHi, kHey}}}),
    [](const ::testing::TestParamInfo<Trimmed>& p) {
        std::string name;
        for (const char* c = p.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// The one case no look can tell: a view that holds nothing but one line, to
// which the same line is added while the top one drops off, reads exactly
// as before.
TEST_F(Chat1Test, AViewThatReadsExactlyAsBeforeIsTheOneCaseNotTold) {
    client().SetViewHistoryLimit(5);
    for (int i = 0; i < 5; ++i) Say("Bob", "hi");
    chat_.StartScanning();
    const std::string before = client().ViewText();
    Say("Bob", "hi");
    ASSERT_EQ(client().ViewText(), before);
    chat_.Look();
    EXPECT_TRUE(raised_.empty());
    // A line that differs is raised again as usual.
    Say("Ann", "hey");
    chat_.Look();
    EXPECT_EQ(raised_, (std::vector<Raised>{{"Ann", "hey"}}));
}

// A change that keeps the view's length and its first characters is not
// seen by a quiet look; the whole read that comes every kRereadEvery finds
// it, late but once.
TEST_F(Chat1Test, AChangeThatKeepsLengthAndBeginningIsRaisedByTheNextWholeRead) {
    sim::Desktop& desk = sim::Desktop::Current();
    client().SetViewHistoryLimit(40);
    // The view begins with more than kSignatureChars characters of one line.
    for (int i = 0; i < 40; ++i) Say("Bob", "buy now");
    chat_.StartScanning();
    Say("Ann", "yo hey!");  // as long as the "Bob:\tbuy now" that drops
    chat_.Look();
    EXPECT_TRUE(raised_.empty());  // the look saw no change
    desk.Advance(chat1::kRereadEvery);
    chat_.Look();
    EXPECT_EQ(raised_, (std::vector<Raised>{{"Ann", "yo hey!"}}));
    desk.Advance(chat1::kRereadEvery);
    chat_.Look();
    EXPECT_EQ(raised_.size(), 1u);
}

TEST(ContinuedChars, TheLongestTailOfTheEarlierTextThatTheViewBeginsWith) {
    struct Case {
        const char* before;
        const char* now;
        std::size_t kept;
    };
    const Case cases[] = {
        {"", "a", 0},
        {"a", "", 0},
        {"a\r\nb", "a\r\nb\r\nc", 4},           // grew
        {"a\r\nb\r\nc", "b\r\nc\r\nd", 4},      // a line dropped, one added
        {"a\r\nb\r\n", "b\r\nc\r\n", 3},        // a break after every line
        {"a\rb\rc\r", "c\rd\r", 2},             // a lone CR
        {"Bob:\thello\r\nc", "lo\r\nc\r\nd", 5}, // cut inside a line
        {"Bob:\thello\r\nc", "\nc\r\nd", 2},     // cut between CR and LF
        {"a\r\nb\r\nc", "d\r\ne", 0},           // nothing left
        {"x\r\na\r\na", "a\r\na\r\na", 4},      // repeats: the longest tail
        {"a\r\na", "a\r\na", 4},                // as before
        {"abc", "c", 1},                         // a view shorter than the tail
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContinuedChars(c.before, c.now), c.kept) << c.before << " / " << c.now;
}

TEST(ContinuedChars, ALongRepeatingTextFindsTheLongestTail) {
    // More candidate places than are compared one by one: the linear search
    // gives the same answer.
    const Ansi line = "Ann:\thi again and again\r\n";
    Ansi before;
    for (int i = 0; i < 200; ++i) before += line;
    const Ansi now = before.substr(3 * line.size()) + line + "Bob:\tnew\r\n";
    // The repeat said again makes the view begin with one line more of the
    // earlier text than is truly left: the longest tail is taken.
    EXPECT_EQ(ContinuedChars(before, now), before.size() - 2 * line.size());
    const Ansi tailOnly = before.substr(before.size() - 10) + "Cy:\tx";
    EXPECT_EQ(ContinuedChars(before, tailOnly), 10u);
}

TEST(NewLines, CutIntoLinesInEveryForm) {
    using V = std::vector<Text>;
    struct Case {
        const char* fresh;
        NewTextStart start;
        V lines;
        bool headUnknown;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", NewTextStart::LineStart, V{u"a", u"b"}, false},
        {"a\rb\r", NewTextStart::LineStart, V{u"a", u"b"}, false},
        {"\na\r\n", NewTextStart::LineStart, V{u"a"}, false},  // the LF of the last break
        {"\r\na\r\nb", NewTextStart::InLastLine, V{u"a", u"b"}, false},
        {"\ra\rb", NewTextStart::InLastLine, V{u"a", u"b"}, false},
        {"lo\r\na", NewTextStart::InLastLine, V{u"a"}, false},  // the rest of a line read
        {"lo", NewTextStart::InLastLine, V{}, false},
        {"mBob:\thi\r\nAnn:\tyo\r\n", NewTextStart::Unknown, V{u"mBob:\thi", u"Ann:\tyo"}, true},
        {"\nAnn:\tyo", NewTextStart::Unknown, V{u"Ann:\tyo"}, false},
        {"", NewTextStart::Unknown, V{}, false},
        {"\r\n", NewTextStart::LineStart, V{}, false},
    };
    for (const Case& c : cases) {
        bool headUnknown = !c.headUnknown;
        EXPECT_EQ(NewLines(c.fresh, c.start, &headUnknown), c.lines) << c.fresh;
        EXPECT_EQ(headUnknown, c.headUnknown) << c.fresh;
    }
}

TEST_F(Chat1Test, ANewRoomsViewIsReadAfresh) {
    Say("Bob", "in the square");
    chat_.StartScanning();
    Say("Bob", "last in the square");
    chat_.Look();
    client().OpenRoom("Lobby", {"Cy", "Dee"});
    Say("Cy", "welcome to the lobby");
    Say("Dee", "hi");
    chat_.Look();
    Say("Cy", "more");
    chat_.Look();
    const std::vector<Raised> expected = {
        {"Bob", "last in the square"}, {"Cy", "welcome to the lobby"}, {"Dee", "hi"}, {"Cy", "more"}};
    EXPECT_EQ(raised_, expected);
}

// ---- Several rooms

class Chat1TwoRooms : public Chat1Test {
protected:
    void SetUp() override {
        Chat1Test::SetUp();
        aol_->Restart(*simclient::NamedFixture("two-rooms"));
        square_ = client().Rooms()[0];
        lobby_ = client().Rooms()[1];
        ASSERT_EQ(FindChatRoom(), square_);
        Say("Bob", "old in the square", square_);
        Say("Cy", "old in the lobby", lobby_);
    }
    void Say(const std::string& who, const std::string& text, Hwnd room) {
        client().Say(who, text, room);
    }
    // Enough looks for a room brought to the front to be found.
    void LookAWhile() {
        for (int i = 0; i < chat1::kLookupEvery + 1; ++i) chat_.Look();
    }
    void ToFront(Hwnd room) {
        sim::Desktop::Current().BringToFront(room);
        ASSERT_EQ(FindChatRoom(), room);
    }
    Hwnd square_ = 0, lobby_ = 0;
};

TEST_F(Chat1TwoRooms, SwitchingRoomsRaisesEachLineOnce) {
    chat_.StartScanning();
    Say("Bob", "one", square_);
    Say("Cy", "said in the lobby while behind", lobby_);
    LookAWhile();
    ToFront(lobby_);
    LookAWhile();
    Say("Dee", "two", lobby_);
    LookAWhile();
    ToFront(square_);
    LookAWhile();
    ToFront(lobby_);
    LookAWhile();
    ToFront(square_);
    Say("Ann", "three", square_);
    LookAWhile();
    const std::vector<Raised> expected = {{"Bob", "one"},
                                          {"Cy", "said in the lobby while behind"},
                                          {"Dee", "two"},
                                          {"Ann", "three"}};
    EXPECT_EQ(raised_, expected);
}

// At the start every open room's lines are already said, also those of a
// room behind the front one; a room opened later raises all it holds.
TEST_F(Chat1TwoRooms, TheBaselineTakesEveryOpenRoomAndALaterRoomIsAllNew) {
    chat_.StartScanning();
    ToFront(lobby_);
    LookAWhile();
    EXPECT_TRUE(raised_.empty());
    client().OpenRoom("Garden", {"Eve"});
    Say("Eve", "first in the garden", client().Room());
    LookAWhile();
    EXPECT_EQ(raised_, (std::vector<Raised>{{"Eve", "first in the garden"}}));
}

TEST_F(Chat1Test, TheClientGoingAwayAndComingBack) {
    chat_.StartScanning();
    Say("Bob", "before");
    chat_.Look();
    aol_->Quit();
    chat_.Look();  // nothing there: nothing raised, nothing breaks
    chat_.SendChatLine(u"into the void");
    aol_->Restart(simclient::DemoFixture());
    Say("Ann", "new session");
    chat_.Look();
    EXPECT_EQ(raised_, (std::vector<Raised>{{"Bob", "before"}, {"Ann", "new session"}}));
}

TEST_F(Chat1Test, StartingTwiceRaisesEachLineOnce) {
    chat_.StartScanning();
    Say("Bob", "a");
    chat_.StartScanning();
    chat_.Look();
    Say("Bob", "b");
    chat_.StartScanning();
    chat_.Look();
    EXPECT_EQ(raised_, (std::vector<Raised>{{"Bob", "a"}, {"Bob", "b"}}));
}

TEST_F(Chat1Test, LinesSaidWhileStoppedAreNotRaised) {
    chat_.StartScanning();
    Say("Bob", "a");
    chat_.Look();
    chat_.StopScanning();
    Say("Bob", "while stopped");
    chat_.Look();
    chat_.StartScanning();
    chat_.Look();
    Say("Bob", "b");
    chat_.Look();
    EXPECT_EQ(raised_, (std::vector<Raised>{{"Bob", "a"}, {"Bob", "b"}}));
}

// A start that finds the client not answering still skips what the view
// held before it: the lines said while stopped are not raised later.
TEST_F(Chat1Test, AStartWhileTheClientDoesNotAnswerSkipsTheOlderLines) {
    chat_.StartScanning();
    Say("Bob", "a");
    chat_.Look();
    chat_.StopScanning();
    Say("Bob", "while stopped");
    sim::Desktop::Current().SetHung(aol_->Pid(), true);
    chat_.StartScanning();
    chat_.Look();
    sim::Desktop::Current().SetHung(aol_->Pid(), false);
    // The looks back off after the one the client did not answer.
    sim::Desktop::Current().Advance(chat1::kMostBackOff);
    chat_.Look();
    Say("Bob", "b");
    chat_.Look();
    EXPECT_EQ(raised_, (std::vector<Raised>{{"Bob", "a"}, {"Bob", "b"}}));
}

// ---- A client that does not answer

// The scan timer on the desktop, each tick a look, its cost recorded.
class Chat1Hung : public Chat1Test {
protected:
    void SetUp() override {
        Chat1Test::SetUp();
        chat_.SetScanTimer([this](bool run) {
            if (run) {
                timer_ = desk().SetTimer(0, chat1::kScanInterval, [this] {
                    const long before = chat_.LooksMade();
                    const double at = desk().Now();
                    chat_.Look();
                    if (chat_.LooksMade() != before) looks_.push_back({at, desk().Now() - at});
                });
            } else {
                desk().KillTimer(timer_);
            }
        });
    }
    sim::Desktop& desk() { return sim::Desktop::Current(); }
    struct Made {
        double at, took;
    };
    std::vector<Made> LooksBetween(double from, double to) const {
        std::vector<Made> out;
        for (const Made& m : looks_)
            if (m.at >= from - 1e-9 && m.at < to) out.push_back(m);
        return out;
    }
    int timer_ = 0;
    std::vector<Made> looks_;
};

TEST_F(Chat1Hung, ALookCostsOneSendWaitAtMostAndLooksBackOffThenResume) {
    chat_.StartScanning();
    desk().Advance(1);
    Say("Bob", "before");
    desk().Advance(1);
    ASSERT_EQ(raised_, (std::vector<Raised>{{"Bob", "before"}}));

    const double hungAt = desk().Now();
    desk().SetHung(aol_->Pid(), true);
    // Lines that reach the view meanwhile (the client shows them once it
    // runs again).
    Say("Ann", "during 1");
    desk().Advance(10);
    Say("Ann", "during 2");
    desk().Advance(20);
    const std::vector<Made> during = LooksBetween(hungAt + 1e-6, hungAt + 30);
    ASSERT_GE(during.size(), 3u);
    double longest = 0;
    for (const Made& m : during) longest = std::max(longest, m.took);
    EXPECT_LE(longest, chat1::kSendWait + 1e-9);
    // Looks back off: 1 s, 2 s, 4 s, then every 5 s.
    std::vector<double> gaps;
    for (std::size_t i = 1; i < during.size(); ++i)
        gaps.push_back(during[i].at - during[i - 1].at - during[i - 1].took);
    const double want[] = {1, 2, 4, 5, 5, 5};
    for (std::size_t i = 0; i < gaps.size() && i < 6; ++i)
        EXPECT_NEAR(gaps[i], want[i], 2 * chat1::kScanInterval) << "gap " << i;
    EXPECT_LE(during.size(), 8u);  // not one a tick (300 ticks)

    // The client answers again: within one back-off the lines said meanwhile
    // are raised, once, and looks come at every tick again.
    desk().SetHung(aol_->Pid(), false);
    const double backAt = desk().Now();
    desk().Advance(chat1::kMostBackOff + 1);
    EXPECT_EQ(raised_, (std::vector<Raised>{
                           {"Bob", "before"}, {"Ann", "during 1"}, {"Ann", "during 2"}}));
    Say("Bob", "after");
    desk().Advance(1);
    EXPECT_EQ(raised_.back(), (Raised{"Bob", "after"}));
    EXPECT_EQ(raised_.size(), 4u);
    const std::vector<Made> after = LooksBetween(backAt + chat1::kMostBackOff + 0.5, desk().Now());
    EXPECT_GE(after.size(), 5u);
}

TEST_F(Chat1Test, AHandlerThatLetsMessagesRunKeepsTheOrder) {
    // The scan timer runs in the program's loop; the first event's handler
    // waits (as at a message box) while more lines come and more looks run.
    sim::Desktop& desk = sim::Desktop::Current();
    int timer = 0;
    chat_.SetScanTimer([&](bool run) {
        if (run) timer = desk.SetTimer(0, chat1::kScanInterval, [&] { chat_.Look(); });
        else desk.KillTimer(timer);
    });
    bool waited = false;
    onRaise_ = [&] {
        if (waited) return;
        waited = true;
        Say("Ann", "during the wait 1");
        Pause(1);
        Say("Ann", "during the wait 2");
        Pause(1);
    };
    chat_.StartScanning();
    Say("Bob", "first");
    Say("Bob", "second");
    desk.Advance(4);
    const std::vector<Raised> expected = {{"Bob", "first"},
                                          {"Bob", "second"},
                                          {"Ann", "during the wait 1"},
                                          {"Ann", "during the wait 2"}};
    EXPECT_EQ(raised_, expected);
    chat_.StopScanning();
    EXPECT_FALSE(desk.TimerActive(timer));
}

// A look that finds nothing new costs the same few small messages whatever
// the view's size, and reads nothing whole.
TEST_F(Chat1Test, AQuietLookCostsTheSameForASmallAndALargeView) {
    sim::Desktop& desk = sim::Desktop::Current();
    struct Cost {
        std::size_t messages = 0;
        std::size_t largestRead = 0;
        long fullReads = 0;
    };
    auto measure = [&](std::size_t viewBytes) {
        client().OpenRoom("Room " + std::to_string(viewBytes), {"Bob"});
        client().SetViewHistoryLimit(100000);
        const std::string line(60, 'x');
        while (client().ViewText().size() < viewBytes) Say("Bob", line);
        Chat1 chat;
        chat.StartScanning();
        const long before = chat.FullReads();
        const Hwnd view = FindConversationView(FindChatRoom());
        desk.ClearLog();
        constexpr int kLooks = 50;
        for (int i = 0; i < kLooks; ++i) chat.Look();
        Cost cost;
        for (const auto& d : desk.Log()) {
            if (d.window != view) continue;
            ++cost.messages;
            if (d.message == msg::WM_GETTEXT)
                cost.largestRead = std::max<std::size_t>(cost.largestRead, d.wParam);
        }
        cost.messages /= kLooks;
        cost.fullReads = chat.FullReads() - before;
        return cost;
    };
    const Cost small = measure(1024);
    const Cost large = measure(64 * 1024);
    EXPECT_EQ(small.fullReads, 0);
    EXPECT_EQ(large.fullReads, 0);
    EXPECT_EQ(small.messages, large.messages);
    EXPECT_EQ(large.messages, 2u);  // the length and the beginning
    EXPECT_LE(large.largestRead, static_cast<std::size_t>(chat1::kSignatureChars + 1));
}

}  // namespace
}  // namespace aol
