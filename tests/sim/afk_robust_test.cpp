// The AFK window when things go wrong, on the simulated desktop: a client
// that hangs (the window keeps answering, closes in time and picks up the
// lines said meanwhile once the client is back), the session ending, a
// handler that fails, and message boxes that are modal to the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>

#include "afk_support.h"
#include "client/settings.h"
#include "platform/send_limits.h"

namespace aol {
namespace {

using afktest::AfkBench;

const Text kOff = u"\u2022\u00F7\u2022 \u00E5\u0192k \u00F8\u0192\u0192\u2022\u00F7\u2022";
Text Reply(const Text& speaker) {
    return u"\u2022\u00F7\u2022 <u>" + speaker +
           u"</u> \u00FF\u00F8\u00FBr m\u00EA\u0161\u0161\u00E5g\u00E9 w\u00E5\u0161 "
           u"r\u00E8\u00E7\u00F8rd\u00EAd \u2022\u00F7\u2022";
}

std::size_t Count(const std::vector<Text>& lines, const Text& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

class AfkHungClient : public AfkBench {
protected:
    void SetUp() override {
        // Minute notices every 7 s, so that several fall into a hang.
        SimForm1Options options;
        options.timer1Interval = 7;
        Start(simclient::DemoFixture(), options);
    }
    void Hang(bool hung) { desk().SetHung(aol_->Pid(), hung); }

    // The longest stretch between two passes of the program's loop (the
    // window answers nothing in between), from now on.
    void MeasureGaps() {
        last_ = desk().Now();
        desk().OnEveryPass([this] {
            longestGap_ = std::max(longestGap_, desk().Now() - last_);
            last_ = desk().Now();
        });
    }
    // Types a character into Text1 as a person does (posted), and gives how
    // long the window took to take it, once taken.
    void TypeAt(double at, char c) {
        desk().At(at, [this, c] {
            typed_.push_back({desk().Now(), c});
            plat::PostToWindow(form().Text1(), msg::WM_CHAR, static_cast<unsigned char>(c), 0);
        });
    }
    double LongestTypingDelay() {
        double longest = 0;
        std::size_t next = 0;
        for (const auto& d : desk().Log()) {
            if (!d.posted || d.window != form().Text1() || d.message != msg::WM_CHAR) continue;
            if (next < typed_.size()) longest = std::max(longest, d.at - typed_[next++].at);
        }
        EXPECT_EQ(next, typed_.size()) << "typed characters never taken";
        return longest;
    }

    struct Typed {
        double at;
        char c;
    };
    std::vector<Typed> typed_;
    double last_ = 0;
    double longestGap_ = 0;
};

TEST_F(AfkHungClient, TheWindowAnswersWithinASecondAndPicksUpTheLinesSaidMeanwhile) {
    form().Open();
    AnswerBoxesAfter(0.5);
    PressAndSettle(form().Command1());
    Say("Bob", u".joesmith before the hang");
    Run(3);
    ASSERT_EQ(Count(Lines(), Reply(u"Bob")), 1u);

    const double hungAt = desk().Now();
    Hang(true);
    MeasureGaps();
    for (int i = 0; i < 60; ++i) TypeAt(hungAt + 0.25 + 0.5 * i, 'a' + i % 26);
    // "afk on" again in the middle of the hang: its steps run, its lines are
    // lost while the client does not answer.
    desk().At(hungAt + 12.3, [this] { Press(form().Command1()); });
    // Lines that reach the room while the client hangs.
    desk().At(hungAt + 4, [this] { Say("Ann", u".joesmith during the hang"); });
    desk().At(hungAt + 20, [this] { Say("ZoeQ", u"just talking"); });
    const std::size_t saidBefore = LineCount();
    Run(30);
    EXPECT_LT(longestGap_, 1.0) << "the window stopped answering";
    EXPECT_LT(LongestTypingDelay(), 1.0);
    EXPECT_EQ(LineCount(), saidBefore);  // nothing reached the hung client
    EXPECT_TRUE(form().Chat().Scanning());

    // The client answers again: within one back-off the line said meanwhile
    // is answered, once; the lines before it are not raised again.
    Hang(false);
    Run(chat1::kMostBackOff + 3);
    EXPECT_EQ(Count(Lines(), Reply(u"Ann")), 1u);
    EXPECT_EQ(Count(Lines(), Reply(u"Bob")), 1u);
    Say("Bob", u".joesmith after");
    Run(3);
    EXPECT_EQ(Count(Lines(), Reply(u"Bob")), 2u);
    EXPECT_EQ(Boxes(), (std::vector<Text>{u"Bob", u".joesmith before the hang", u"Ann",
                                          u".joesmith during the hang", u"Bob",
                                          u".joesmith after"}));
    // The minute notices go on: the counter counted the minutes of the hang.
    Run(8);
    EXPECT_GE(std::stoi(ToAnsi(FromAnsi(desk().WindowText(form().Label1())))), 6);
}

// Closing while the client hangs: a fresh hang, one the window manager has
// judged, away or present.
struct CloseCase {
    const char* name;
    bool away;
    double hungFor;
};

class AfkCloseWhileHung : public AfkBench, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AfkCloseWhileHung, TheWindowIsGoneWithinFiveSeconds) {
    form().Open();
    if (GetParam().away) PressAndSettle(form().Command1());
    else Run(3);
    desk().SetHung(aol_->Pid(), true);
    Run(GetParam().hungFor);
    const std::size_t before = LineCount();
    const double closedAt = desk().Now();
    CloseWindow();
    ASSERT_TRUE(RunUntil([&] { return !form().IsOpen(); }, 10));
    EXPECT_LE(desk().Now() - closedAt, 5.0);
    EXPECT_EQ(LineCount(), before);
    // Nothing is left running that would send later.
    desk().SetHung(aol_->Pid(), false);
    Run(5);
    EXPECT_EQ(LineCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Hangs, AfkCloseWhileHung,
                         ::testing::Values(CloseCase{"AwayFreshHang", true, 0.5},
                                           CloseCase{"AwayHungThreeSeconds", true, 3},
                                           CloseCase{"AwayJudgedHung", true, 8},
                                           CloseCase{"PresentFreshHang", false, 0.5},
                                           CloseCase{"PresentJudgedHung", false, 8}),
                         [](const ::testing::TestParamInfo<CloseCase>& p) {
                             return std::string(p.param.name);
                         });

// With a client that answers, the budget of the closing takes nothing away.
TEST_F(AfkBench, ClosingASlowClientStillSendsTheThreeLines) {
    form().Open();
    desk().SetInputDelay(aol_->Pid(), 0.2);  // posted input waits; sends do not
    const std::size_t before = LineCount();
    CloseWindow();
    ASSERT_TRUE(RunUntil([&] { return !form().IsOpen(); }, 10));
    EXPECT_EQ(LineCount(), before + 3);
}

// ---- The session ending

class AfkSessionEnd : public AfkBench {
protected:
    std::intptr_t SendToForm(std::uint32_t message, std::uintptr_t wParam) {
        std::intptr_t result = -1;
        EXPECT_TRUE(desk().Send(form().Window(), message, wParam, 0, &result, 5.0));
        return result;
    }
};

TEST_F(AfkSessionEnd, RunsTheUnloadStepsOnceAsClosingDoes) {
    form().Open();
    PressAndSettle(form().Command1());
    const std::size_t before = LineCount();
    EXPECT_EQ(SendToForm(msg::WM_QUERYENDSESSION, 0), 1);  // the session may end
    EXPECT_EQ(LineCount(), before);
    EXPECT_TRUE(form().IsOpen());
    SendToForm(msg::WM_ENDSESSION, 1);
    // The steps ran before the message returned: Windows may end the
    // program as soon as it has.
    EXPECT_FALSE(form().IsOpen());
    const std::vector<Text> tail = LinesFrom(before);
    ASSERT_EQ(tail.size(), 3u);
    EXPECT_EQ(tail[0], UnloadBannerLine1());
    EXPECT_EQ(tail[1], BannerLine2());
    EXPECT_EQ(tail[2], UnloadBannerLine3(u"joesmith"));
    EXPECT_FALSE(form().Timer1Enabled());
    CloseWindow();
    Run(70);
    EXPECT_EQ(LineCount(), before + 3);
}

TEST_F(AfkSessionEnd, ASessionThatGoesOnChangesNothing) {
    form().Open();
    const std::size_t before = LineCount();
    SendToForm(msg::WM_QUERYENDSESSION, 0);
    SendToForm(msg::WM_ENDSESSION, 0);  // another program refused: it goes on
    Run(2);
    EXPECT_TRUE(form().IsOpen());
    EXPECT_EQ(LineCount(), before);
}

TEST_F(AfkSessionEnd, ClosingAndThenTheSessionEndingUnloadsOnce) {
    form().Open();
    const std::size_t before = LineCount();
    CloseWindow();
    // The session ends during the closing's pause.
    When([&] { return LineCount() == before + 1; }, [&] { SendToForm(msg::WM_ENDSESSION, 1); });
    ASSERT_TRUE(RunUntil([&] { return !form().IsOpen(); }, 10));
    EXPECT_EQ(LineCount(), before + 3);
}

// ---- A handler that fails

class AfkFailingHandler : public AfkBench {
protected:
    // The client's entry box runs out of memory when given a text.
    void BreakTheEntryBox() {
        entry_ = client().EntryBox();
        old_ = desk().SetWindowProc(
            entry_, [](Hwnd, std::uint32_t m, std::uintptr_t, std::intptr_t) -> std::optional<std::intptr_t> {
                if (m == msg::WM_SETTEXT) throw std::bad_alloc();
                return std::nullopt;
            });
    }
    void MendTheEntryBox() { desk().SetWindowProc(entry_, old_); }
    Hwnd entry_ = 0;
    sim::WndProc old_;
};

TEST_F(AfkFailingHandler, NoExceptionLeavesTheWindowAndItGoesOnWorking) {
    form().Open();
    BreakTheEntryBox();
    // A button, the minute timer and the closing all meet the failure.
    EXPECT_NO_THROW(PressAndSettle(form().Command1()));
    EXPECT_TRUE(form().IsOpen());
    EXPECT_TRUE(form().Chat().Scanning());  // the steps before the failure ran
    EXPECT_NO_THROW(Run(61));
    EXPECT_EQ(desk().WindowText(form().Label1()), "1");
    MendTheEntryBox();
    const std::size_t before = LineCount();
    PressAndSettle(form().Command2());
    EXPECT_EQ(LinesFrom(before), std::vector<Text>{kOff});
}

TEST_F(AfkFailingHandler, AClosingThatFailsStillClosesTheWindow) {
    form().Open();
    PressAndSettle(form().Command1());
    BreakTheEntryBox();
    CloseWindow();
    EXPECT_NO_THROW(RunUntil([&] { return !form().IsOpen(); }, 10));
    EXPECT_FALSE(form().IsOpen());
    EXPECT_FALSE(form().Timer1Enabled());
    EXPECT_FALSE(form().Chat().Scanning());
    MendTheEntryBox();
}

// ---- Message boxes modal to the window

TEST_F(AfkBench, TheWindowTakesNoInputWhileItsBoxIsOpen) {
    form().Open();
    PressAndSettle(form().Command1());
    AnswerBoxesAfter(3);
    const std::size_t before = LineCount();
    // What the member sees while the first box is open, and a click on
    // "afk off" under the box.
    bool disabledThen = false;
    std::size_t linesAfterClick = 0;
    bool scanningAfterClick = false;
    When([&] { return desk().OpenMessageBox() >= 0; },
         [&] {
             disabledThen = !desk().Enabled(form().Window());
             Press(form().Command2());
             desk().After(1, [&] {
                 linesAfterClick = LineCount();
                 scanningAfterClick = form().Chat().Scanning();
             });
         });
    Say("Bob", u".joesmith hi");
    ASSERT_TRUE(RunUntil([&] { return Boxes().size() == 2 && desk().OpenMessageBox() < 0; }));
    EXPECT_TRUE(disabledThen);
    EXPECT_EQ(linesAfterClick, before + 1);  // the reply only
    EXPECT_TRUE(scanningAfterClick);
    // Both boxes answered: the window takes input again.
    EXPECT_TRUE(desk().Enabled(form().Window()));
    EXPECT_TRUE(form().Chat().Scanning());
    PressAndSettle(form().Command2());
    EXPECT_EQ(LinesFrom(before), (std::vector<Text>{Reply(u"Bob"), kOff}));
    EXPECT_FALSE(form().Chat().Scanning());
}

}  // namespace
}  // namespace aol
