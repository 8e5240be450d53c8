// The AFK window beside a slow or hanging client: every line it says while
// away waits within the scanner's bounds, so the window takes input within a
// second; what could not be said yet is said once the client answers, in
// order, each once; and the closing says every unload line within its bound.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "afk_support.h"
#include "app/form1.h"
#include "platform/messages.h"

namespace aol::afktest {
namespace {

class AfkSlowClient : public AfkBench {
protected:
    // From now on: the longest the window's input waited for its turn.
    void WatchPasses() { desk().ResetProgramTurns(); }
    std::size_t Count(const Text& line) const {
        const std::vector<Text> all = Lines();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), line));
    }
};

class AfkSlowAnswers : public AfkSlowClient, public ::testing::WithParamInterface<double> {};

TEST_P(AfkSlowAnswers, TheReplyWaitsWithinTheScannersBoundsAndGoesOnce) {
    AnswerBoxesAfter(0.5);
    form().Open();
    PressAndSettle(form().Command1());
    desk().SetAnswerDelay(aol_->Pid(), GetParam());
    WatchPasses();
    Say("Bob", u".JoeSmith are you there");
    Run(8);
    EXPECT_EQ(Count(RecordedLine(u"Bob")), 1u);
    EXPECT_LT(desk().LongestWithoutProgramTurn(), 1.0) << "the window took no input for " << desk().LongestWithoutProgramTurn() << " s";
}

TEST_P(AfkSlowAnswers, AfkOnSaysItsThreeLinesWithinAFewSeconds) {
    form().Open();
    Run(3);
    desk().SetAnswerDelay(aol_->Pid(), GetParam());
    WatchPasses();
    const std::size_t before = LineCount();
    const double pressed = desk().Now();
    Press(form().Command1());
    ASSERT_TRUE(RunUntil([&] { return LineCount() >= before + 3; }, 10));
    // The three lines (two messages each) and a look between them, after
    // the pauses.
    EXPECT_LE(desk().Now() - pressed, 2.5 + 8 * GetParam());
    EXPECT_EQ(LinesFrom(before),
              (std::vector<Text>{AwayLine(u"joesmith"), MessageHowToLine(u"joesmith"),
                                 ReasonLine(kText1Start)}));
    EXPECT_LT(desk().LongestWithoutProgramTurn(), 1.0);
}

TEST_P(AfkSlowAnswers, ClosingSaysEveryUnloadLineWithinItsBound) {
    form().Open();
    PressAndSettle(form().Command1());
    desk().SetAnswerDelay(aol_->Pid(), GetParam());
    const std::size_t before = LineCount();
    const double closedAt = desk().Now();
    CloseWindow();
    ASSERT_TRUE(RunUntil([&] { return !form().IsOpen(); }, 10));
    EXPECT_LE(desk().Now() - closedAt, 5.0);
    EXPECT_EQ(LinesFrom(before), (std::vector<Text>{UnloadBannerLine1(), BannerLine2(),
                                                    UnloadBannerLine3(u"joesmith")}));
}

INSTANTIATE_TEST_SUITE_P(Delays, AfkSlowAnswers, ::testing::Values(0.06, 0.25, 0.5),
                         [](const ::testing::TestParamInfo<double>& p) {
                             return std::to_string(static_cast<int>(p.param * 1000)) + "ms";
                         });

// The client hangs right after answering the read that found the line: the
// window goes on taking input, and the reply goes once the client answers.
TEST_F(AfkSlowClient, AHangRightAfterAReadHoldsTheReplyNotTheWindow) {
    AnswerBoxesAfter(0.5);
    form().Open();
    PressAndSettle(form().Command1());
    bool hung = false;
    desk().HookMessages(client().ConversationView(), [&](std::uint32_t m, std::uintptr_t size) {
        if (m == msg::WM_GETTEXT && size > chat1::kSignatureChars + 1 && !hung &&
            client().ViewText().find(".JoeSmith") != Ansi::npos) {
            hung = true;
            client().Hang(5);
        }
    });
    WatchPasses();
    const std::size_t before = LineCount();
    Say("Bob", u".JoeSmith are you there");
    Run(3);
    ASSERT_TRUE(hung);
    EXPECT_EQ(LineCount(), before) << "nothing is said while the client hangs";
    Run(8);
    EXPECT_EQ(LinesFrom(before), std::vector<Text>{RecordedLine(u"Bob")});
    EXPECT_LT(desk().LongestWithoutProgramTurn(), 1.0);
}

// A hang right after a minute line: the reason line goes when the client
// answers again, right after its away line.
TEST_F(AfkSlowClient, AHangRightAfterAMinuteLineHoldsTheReasonLine) {
    form().Open();
    PressAndSettle(form().Command1());
    const std::size_t before = LineCount();
    bool hung = false;
    desk().HookMessages(client().EntryBox(), [&](std::uint32_t m, std::uintptr_t w) {
        if (m == msg::WM_CHAR && w == msg::VK_RETURN && !hung && LineCount() > before) return;
        if (m == msg::WM_CHAR && w == msg::VK_RETURN && !hung) {
            hung = true;
            desk().After(0, [this] { client().Hang(5); });
        }
    });
    WatchPasses();
    Run(62);
    ASSERT_TRUE(hung);
    Run(8);
    EXPECT_EQ(LinesFrom(before), (std::vector<Text>{MinuteAwayLine(u"joesmith", u"1"),
                                                    MinuteReasonLine(kText1Start)}));
    EXPECT_LT(desk().LongestWithoutProgramTurn(), 1.0);
}

// Closed while the client hangs long after a read: gone within the bound.
TEST_F(AfkSlowClient, ClosedDuringALongHangTheWindowIsGoneWithinFiveSeconds) {
    form().Open();
    PressAndSettle(form().Command1());
    client().Hang(20);
    Run(0.5);
    const double closedAt = desk().Now();
    CloseWindow();
    ASSERT_TRUE(RunUntil([&] { return !form().IsOpen(); }, 25));
    EXPECT_LE(desk().Now() - closedAt, 5.0);
}

}  // namespace
}  // namespace aol::afktest
