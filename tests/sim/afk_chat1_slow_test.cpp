// Chat1 against a client on a loaded machine: a start while the client does
// not answer (no line said after it answers again is lost), a client that
// answers every message but slowly (every line raised once, the window never
// held longer than a tick's bound), and a view that drops text off its top
// at any character as well as by whole lines (no line raised twice).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/chat1.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/send_limits.h"
#include "platform/sim/desktop.h"
#include "simclient/fixtures.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using Raised = std::pair<std::string, std::string>;  // speaker, line (bytes)

// Chat1 with its scan timer on the desktop; every raised line with its time,
// every tick that looked with what it cost.
class Chat1Loaded : public ::testing::Test {
protected:
    void SetUp() override {
        sim::Desktop::Reset();
        aol_ = std::make_unique<simclient::InProcessClient>(simclient::DemoFixture());
        chat_.SetEventSink([this](int, const std::vector<Text>& args) {
            ASSERT_EQ(args.size(), 2u);
            raised_.emplace_back(ToAnsi(args[0]), ToAnsi(args[1]));
            raisedAt_.push_back(desk().Now());
        });
        chat_.SetScanTimer([this](bool run) {
            if (run) {
                timer_ = desk().SetTimer(0, chat1::kScanInterval, [this] {
                    const double at = desk().Now();
                    chat_.Look();
                    longestTick_ = std::max(longestTick_, desk().Now() - at);
                });
            } else {
                desk().KillTimer(timer_);
            }
        });
    }
    void TearDown() override { aol_.reset(); }

    sim::Desktop& desk() { return sim::Desktop::Current(); }
    simclient::Client& client() { return aol_->Core(); }
    void Say(const std::string& who, const std::string& text) { client().Say(who, text); }
    // Says the line at the simulated time at, and keeps it as said then.
    void SayAt(double at, const std::string& who, const std::string& text) {
        desk().At(at, [this, who, text] {
            Say(who, text);
            said_.push_back({desk().Now(), {who, text}});
        });
    }
    std::size_t CountRaised(const Raised& line) const {
        return static_cast<std::size_t>(std::count(raised_.begin(), raised_.end(), line));
    }

    struct SaidLine {
        double at;
        Raised line;
    };
    std::unique_ptr<simclient::InProcessClient> aol_;
    Chat1 chat_;
    std::vector<Raised> raised_;
    std::vector<double> raisedAt_;
    std::vector<SaidLine> said_;
    int timer_ = 0;
    double longestTick_ = 0;
    bool armed_ = false;
};

// ---- A start while the client does not answer

struct BlindCase {
    double hang;       // the client does not answer this long from the start
    double saidAfter;  // a line is said this long after it answers again
};

class Chat1StartWhileHung : public Chat1Loaded,
                            public ::testing::WithParamInterface<BlindCase> {};

TEST_P(Chat1StartWhileHung, ALineSaidAfterTheClientAnswersAgainIsRaisedOnce) {
    const BlindCase c = GetParam();
    Say("Bob", "said before the start");
    client().Hang(c.hang);
    const double start = desk().Now();
    chat_.StartScanning();
    desk().Advance(c.hang + c.saidAfter - (desk().Now() - start));
    ASSERT_FALSE(desk().ProcessHung(aol_->Pid()));
    const Raised addressed{"Bob", ".joesmith are you there?"};
    Say(addressed.first, addressed.second);
    desk().Advance(1);
    Say("Ann", "and one more");
    desk().Advance(1);
    EXPECT_EQ(raised_, (std::vector<Raised>{addressed, {"Ann", "and one more"}}));
    // The looks came back to the normal interval with the baseline.
    const long looks = chat_.LooksMade();
    desk().Advance(1);
    EXPECT_GE(chat_.LooksMade() - looks, 8);
    // No tick held the window past one message's wait.
    EXPECT_LE(longestTick_, chat1::kSendWait + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Hangs, Chat1StartWhileHung,
    ::testing::Values(BlindCase{0.5, 0.2}, BlindCase{0.5, 1}, BlindCase{0.5, 4},
                      BlindCase{2, 0.2}, BlindCase{2, 0.5}, BlindCase{2, 4}, BlindCase{8, 0.2},
                      BlindCase{8, 1}, BlindCase{8, 4}),
    [](const ::testing::TestParamInfo<BlindCase>& p) {
        return "hung" + std::to_string(static_cast<int>(p.param.hang * 10)) + "ds_said" +
               std::to_string(static_cast<int>(p.param.saidAfter * 10)) + "dsAfter";
    });

// While no baseline is held a client that does not answer costs a probe a
// tick and the seam's retry once a second, no more.
TEST_F(Chat1Loaded, WhileNoBaselineIsHeldAHungClientCostsLittle) {
    client().Hang(30);
    chat_.StartScanning();
    const double from = desk().Now();
    const int passes = desk().Passes();
    desk().Advance(20);
    const double took = desk().Now() - from;
    // Ticks at the normal interval all along (not backing off) ...
    EXPECT_GE(chat_.LooksMade(), 100);
    // ... and the window's loop ran on: the time blocked in sends is a small
    // share (each second at most one retry and ten probes).
    (void)took;
    EXPECT_GT(desk().Passes() - passes, 1000);
    EXPECT_LE(longestTick_, plat::answers::kRetryWait + plat::answers::kProbeWait + 1e-9);
    EXPECT_TRUE(raised_.empty());
}

// The baseline is one whole read: a line the client shows after it is
// raised, also when the view drops text off the top as that line comes (the
// view just past its trim size; a slow client).
TEST_F(Chat1Loaded, ALineSaidJustAfterTheBaselineIsRaisedWhileTheViewIsTrimmed) {
    for (const bool anyCharacter : {false, true}) {
        SCOPED_TRACE(anyCharacter ? "trimmed at any character" : "trimmed by lines");
        raised_.clear();
        chat_.StopScanning();
        client().SetViewTrim(0, false);
        for (int i = 0; i < 20; ++i) Say("Cy", "filler line number " + std::to_string(i));
        client().SetViewTrim(client().ViewText().size() + 4, anyCharacter);
        client().SetMessageDelay(0.25);
        chat_.StartScanning();
        desk().At(desk().Now() + 0.2, [this] { Say("Bob", ".JoeSmith are you there"); });
        desk().Advance(3);
        EXPECT_EQ(raised_, (std::vector<Raised>{{"Bob", ".JoeSmith are you there"}}));
        client().SetMessageDelay(0);
    }
}

// ---- A slow client

class Chat1SlowClient : public Chat1Loaded, public ::testing::WithParamInterface<double> {};

TEST_P(Chat1SlowClient, EveryLineIsRaisedOnceAndNoTickHoldsTheWindowLong) {
    const double delay = GetParam();
    for (int i = 0; i < 30; ++i) Say("Ann", "old " + std::to_string(i));
    client().SetMessageDelay(delay);
    chat_.StartScanning();
    const double t0 = desk().Now();
    const std::vector<Raised> lines = {{"Bob", ".joesmith are you there?"},
                                       {"Ann", "hi all"},
                                       {"Bob", ".JoeSmith hello?"},
                                       {"Cy", "hi all"},
                                       {"Bob", ".joesmith last try"}};
    for (std::size_t i = 0; i < lines.size(); ++i)
        SayAt(t0 + 1 + 3.7 * static_cast<double>(i), lines[i].first, lines[i].second);
    desk().Advance(25);
    EXPECT_EQ(raised_, lines);
    double worst = 0;
    for (std::size_t i = 0; i < said_.size() && i < raisedAt_.size(); ++i)
        worst = std::max(worst, raisedAt_[i] - said_[i].at);
    std::printf("[ slow client ] answers in %4.0f ms: %zu of %zu lines raised, greatest delay "
                "from said to raised %.2f s, longest tick %.2f s\n",
                delay * 1000, raised_.size(), lines.size(), worst, longestTick_);
    // A tick starts no message past its budget, and each waits one answer.
    EXPECT_LE(longestTick_, chat1::kLookBudget + delay + 1e-9);
    EXPECT_LE(longestTick_, chat1::kLookBudget + chat1::kSendWait + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(AnswerTimes, Chat1SlowClient, ::testing::Values(0.02, 0.1, 0.25, 0.5),
                         [](const ::testing::TestParamInfo<double>& p) {
                             return std::to_string(static_cast<int>(p.param * 1000 + 0.5)) + "ms";
                         });

// A client slower than a message's wait does not answer: the looks back off.
TEST_F(Chat1Loaded, AClientSlowerThanTheWaitCountsAsNotAnswering) {
    chat_.StartScanning();
    desk().Advance(1);
    client().SetMessageDelay(chat1::kSendWait + 0.2);
    const long looks = chat_.LooksMade();
    desk().Advance(10);
    EXPECT_LE(chat_.LooksMade() - looks, 8);
    client().SetMessageDelay(0);
    Say("Bob", "back to normal");
    desk().Advance(chat1::kMostBackOff + 1);
    EXPECT_EQ(raised_, (std::vector<Raised>{{"Bob", "back to normal"}}));
}

// A client that answers in 400 ms leaves one message unanswered (a second
// of answering slower than a message's wait): once back at 400 ms it is
// read again, though that is slower than the seam's short retry.
TEST_F(Chat1Loaded, ASlowClientThatLeftOneMessageUnansweredIsReadAgain) {
    Say("Bob", "said before the start");
    client().SetMessageDelay(0.4);
    chat_.StartScanning();
    desk().Advance(2);
    client().SetMessageDelay(chat1::kSendWait + 0.3);
    desk().Advance(1.5);
    client().SetMessageDelay(0.4);
    Say("Bob", ".joesmith still there?");
    desk().Advance(chat1::kMostBackOff + 4);
    EXPECT_EQ(raised_, (std::vector<Raised>{{"Bob", ".joesmith still there?"}}));
    Say("Ann", "and after");
    desk().Advance(3);
    EXPECT_EQ(raised_.size(), 2u);
}

// ---- A view that drops text off its top

struct TrimCase {
    const char* name;
    bool anyCharacter;
    std::size_t chars;
};

class Chat1TrimmedView : public Chat1Loaded, public ::testing::WithParamInterface<TrimCase> {};

TEST_P(Chat1TrimmedView, NoLineIsRaisedTwiceOrLost) {
    const TrimCase t = GetParam();
    client().SetViewHistoryLimit(100000);
    client().SetViewTrim(t.chars, t.anyCharacter);
    for (int i = 0; i < 40; ++i) Say("Ann", "old line " + std::to_string(i));
    chat_.SetScanTimer(nullptr);
    chat_.StartScanning();
    std::vector<Raised> expected;
    const char* speakers[] = {"Bob", "Ann", "Cy", "DeeDee", "Bob"};
    int n = 0;
    int trims = 0;
    std::string before = client().ViewText();
    for (int burst = 0; burst < 400; ++burst) {
        const int count = 1 + (burst * 7) % 4;
        for (int i = 0; i < count; ++i, ++n) {
            const std::string who = speakers[n % 5];
            std::string text;
            if (n % 6 == 0) text = "hi";  // word for word the same, again and again
            else if (n % 11 == 0) text = ".joesmith are you there?";
            else text = "line " + std::to_string(n) + std::string(static_cast<std::size_t>(n % 17), 'x');
            Say(who, text);
            expected.emplace_back(who, text);
        }
        const std::string now = client().ViewText();
        if (now.size() < before.size()) ++trims;
        before = now;
        chat_.Look();
    }
    ASSERT_GE(trims, 10);
    EXPECT_EQ(raised_.size(), expected.size());
    EXPECT_EQ(raised_, expected);
}

INSTANTIATE_TEST_SUITE_P(Trims, Chat1TrimmedView,
                         ::testing::Values(TrimCase{"WholeLines", false, 2000},
                                           TrimCase{"AnyCharacter", true, 2000},
                                           TrimCase{"AnyCharacterSmallView", true, 300}),
                         [](const ::testing::TestParamInfo<TrimCase>& p) { return p.param.name; });

// Every place the top of the view can be cut: inside a line, just before its
// CR, between CR and LF, at a line's start.
TEST_F(Chat1Loaded, ATopLineCutAtAnyOfItsCharactersIsNotNew) {
    client().SetViewHistoryLimit(100000);
    for (std::size_t step = 0; step < 26; ++step) {
        client().OpenRoom("Room " + std::to_string(step), {"Bob"});
        for (int i = 0; i < 6; ++i) Say("Bob", "line " + std::to_string(i) + " of the room");
        Chat1 chat;
        std::vector<Raised> raised;
        chat.SetEventSink([&raised](int, const std::vector<Text>& args) {
            raised.emplace_back(ToAnsi(args[0]), ToAnsi(args[1]));
        });
        chat.StartScanning();
        // The client keeps the text after the cut (a trim at twice what is
        // left keeps half): cuts over a whole line and its line break.
        const std::string whole = client().ViewText();
        const std::size_t cut = whole.size() / 2 + 1 + step;
        client().SetViewTrim(2 * (whole.size() - cut), true);
        ASSERT_EQ(client().ViewText(), whole.substr(cut)) << "cut " << cut;
        Say("Ann", "new");
        chat.Look();
        EXPECT_EQ(raised, (std::vector<Raised>{{"Ann", "new"}})) << "cut " << cut;
        client().SetViewTrim(0, true);
    }
}

}  // namespace
}  // namespace aol
