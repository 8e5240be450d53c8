// How long the program waits on a client that stops answering, on the
// simulated desktop: one limit for the first send, nothing for the sends
// right after it, short retries later, the window manager's judgement of a
// hung process, time budgets, and the wait limit's own setting.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chat/chat_room.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/send_limits.h"
#include "platform/sim/desktop.h"

namespace aol {
namespace {

using plat::answers::kForgetAfter;
using plat::answers::kRetryEvery;
using plat::answers::kRetryWait;
using sim::Behaviour;
using sim::Desktop;

class SendLimits : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(3.0);
        client = desk->CreateProcess("aol");
        frame = desk->CreateWindow(client, "AOL Frame25", "America  Online", 0);
        area = desk->CreateWindow(client, "MDIClient", "", frame);
        room = desk->CreateWindow(client, "AOL Child", "Lobby", area);
        view = desk->CreateWindow(client, "RICHCNTL", "Bob:\thi", room, Behaviour::Edit);
        entry = desk->CreateWindow(client, "RICHCNTL", "", room, Behaviour::Edit);
        list = desk->CreateWindow(client, "_AOL_Listbox", "", room, Behaviour::ListBox);
        desk->Items(list).push_back({"Bob", 0});
        desk->CreateWindow(client, "_AOL_Icon", "", room);
        desk->CreateWindow(client, "_AOL_Static", "", room);
    }
    void TearDown() override { SetClientWaitLimit(kDefaultClientWaitLimit); }

    // Simulated seconds one call takes.
    template <typename F>
    double Took(F call) {
        const double before = desk->Now();
        call();
        return desk->Now() - before;
    }
    // Messages the client's windows were handed so far.
    std::size_t Handled() const { return desk->Log().size(); }

    Desktop* desk = nullptr;
    sim::Pid client = 0;
    Hwnd frame = 0, area = 0, room = 0, view = 0, entry = 0, list = 0;
};

TEST_F(SendLimits, AClientThatStopsAnsweringCostsOneLimitThenNothing) {
    desk->SetHung(client, true);
    // The first send waits the whole limit.
    EXPECT_NEAR(Took([&] { EXPECT_EQ(GetText(view), u""); }), 3.0, 1e-9);
    // The sends right after it give up at once and send nothing.
    desk->ClearLog();
    EXPECT_EQ(Took([&] {
                  ChatSend(u"hello");
                  EXPECT_EQ(GetListText(list), u"");
                  EXPECT_EQ(Send(list, msg::LB_GETCOUNT), 0);
              }),
              0.0);
    EXPECT_EQ(desk->Log().size(), 0u);
    // A second later the client is tried again, briefly.
    desk->Advance(kRetryEvery);
    EXPECT_NEAR(Took([&] { GetText(view); }), kRetryWait, 1e-9);
    EXPECT_EQ(Took([&] { GetText(view); }), 0.0);
    // Once it answers, it gets the full limit again.
    desk->SetHung(client, false);
    desk->Advance(kRetryEvery);
    EXPECT_EQ(GetText(view), u"Bob:\thi");
    EXPECT_EQ(GetListText(list), u"Bob");
    desk->SetHung(client, true);
    EXPECT_NEAR(Took([&] { GetText(view); }), 3.0, 1e-9);
}

// Over a long hang the program is blocked a short part of every second, and
// not at all once the window manager judges the client hung.
TEST_F(SendLimits, BlockedTimeDuringALongHangStaysShort) {
    desk->SetHung(client, true);
    const double hungAt = desk->Now();
    std::vector<double> blocked;
    while (desk->Now() - hungAt < 30) {
        blocked.push_back(Took([&] { GetText(view); }));
        desk->Advance(0.1);
    }
    double longest = 0, total = 0;
    for (std::size_t i = 1; i < blocked.size(); ++i) {
        longest = std::max(longest, blocked[i]);
        total += blocked[i];
    }
    EXPECT_NEAR(blocked[0], 3.0, 1e-9);  // the first send: one limit
    EXPECT_LE(longest, kRetryWait + 1e-9);
    // Retries only until the fifth second: two of a quarter second at most.
    EXPECT_LE(total, 2 * kRetryWait + 1e-9);
}

TEST_F(SendLimits, TheWindowManagerJudgesAProcessHungAfterFiveSeconds) {
    desk->SetHung(client, true);
    std::intptr_t result = 7;
    desk->Advance(Desktop::kHungAfter - 0.1);
    EXPECT_FALSE(desk->JudgedHung(client));
    const double before = desk->Now();
    EXPECT_FALSE(desk->Send(view, msg::WM_GETTEXTLENGTH, 0, 0, &result, 2.0, true));
    EXPECT_NEAR(desk->Now() - before, 2.0, 1e-9);  // not judged yet when sent
    EXPECT_TRUE(desk->JudgedHung(client));
    EXPECT_FALSE(desk->Send(view, msg::WM_GETTEXTLENGTH, 0, 0, &result, 2.0, true));
    EXPECT_NEAR(desk->Now() - before, 2.0, 1e-9);  // at once
    EXPECT_EQ(result, 0);
    // A sender that does not ask to give up on a hung process still waits.
    EXPECT_FALSE(desk->Send(view, msg::WM_GETTEXTLENGTH, 0, 0, &result, 2.0));
    EXPECT_NEAR(desk->Now() - before, 4.0, 1e-9);
    // Back to looking at its messages: no longer judged hung.
    desk->SetHung(client, false);
    EXPECT_FALSE(desk->JudgedHung(client));
    EXPECT_TRUE(desk->Send(view, msg::WM_GETTEXTLENGTH, 0, 0, &result, 2.0, true));
    EXPECT_EQ(result, 7);
}

TEST_F(SendLimits, AClientJudgedHungCostsNothingEvenWhenFreshlyAsked) {
    desk->SetHung(client, true);
    desk->Advance(Desktop::kHungAfter + 1);
    EXPECT_EQ(Took([&] { GetText(view); }), 0.0);
    // Long after the last try the client is asked afresh with the full
    // limit; the window manager's judgement still makes that cost nothing.
    desk->Advance(kForgetAfter + 1);
    EXPECT_EQ(Took([&] { GetText(view); }), 0.0);
}

TEST_F(SendLimits, AClientQuietForLongIsGivenTheFullLimitAgain) {
    desk->SetHung(client, true);
    GetText(view);
    desk->SetHung(client, false);
    desk->Advance(kForgetAfter + 1);
    // Hung afresh (not judged yet): the full limit, as for a first send.
    desk->SetHung(client, true);
    EXPECT_NEAR(Took([&] { GetText(view); }), 3.0, 1e-9);
}

TEST_F(SendLimits, AWindowThatGoesAwayTellsNothingAboutItsProcess) {
    Hwnd other = desk->CreateWindow(client, "X", "", frame);
    desk->DestroyWindow(other);
    EXPECT_FALSE(plat::SendToWindow(other, msg::WM_GETTEXTLENGTH, 0, 0, nullptr, 3.0));
    EXPECT_EQ(GetText(view), u"Bob:\thi");
    desk->SetHung(client, true);
    EXPECT_NEAR(Took([&] { GetText(view); }), 3.0, 1e-9);
}

TEST_F(SendLimits, TheProgramsOwnWindowsAreNeverGivenUpOn) {
    Hwnd own = desk->CreateWindow(desk->ProgramPid(), "Edit", "mine", 0, Behaviour::Edit);
    desk->SetHung(client, true);
    GetText(view);
    EXPECT_EQ(GetText(own), u"mine");
    plat::TimeBudget spent(0);
    EXPECT_EQ(GetText(own), u"mine");
}

TEST_F(SendLimits, ATimeBudgetBoundsEverySendAndWaitWithinIt) {
    desk->SetHung(client, true);
    {
        plat::TimeBudget budget(0.3);
        EXPECT_NEAR(Took([&] { GetText(view); }), 0.3, 1e-9);
        // Spent: nothing more is sent, and waits end at once.
        desk->SetHung(client, false);
        desk->Advance(kRetryEvery);
        desk->ClearLog();
        EXPECT_EQ(GetText(view), u"");
        EXPECT_EQ(desk->Log().size(), 0u);
        int passes = 0;
        EXPECT_FALSE(WaitFor([&] { return ++passes > 1000; }));
        EXPECT_EQ(passes, 1);
        EXPECT_LE(plat::TimeBudgetLeft(), 0.0);
    }
    EXPECT_EQ(plat::TimeBudgetLeft(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(GetText(view), u"Bob:\thi");
}

TEST_F(SendLimits, NestedBudgetsOnlyShorten) {
    plat::TimeBudget outer(2.0);
    {
        plat::TimeBudget inner(5.0);
        EXPECT_NEAR(plat::TimeBudgetLeft(), 2.0, 1e-9);
        plat::TimeBudget innermost(0.5);
        EXPECT_NEAR(plat::TimeBudgetLeft(), 0.5, 1e-9);
    }
    desk->Advance(1.0);
    EXPECT_NEAR(plat::TimeBudgetLeft(), 1.0, 1e-9);
    desk->SetHung(client, true);
    EXPECT_NEAR(Took([&] { GetText(view); }), 1.0, 1e-9);
}

TEST_F(SendLimits, APauseIsNotCutByTheBudget) {
    desk->SetTimeOfDay(100.0);
    plat::TimeBudget budget(0.2);
    EXPECT_NEAR(Took([&] { Pause(1); }), 1.0, 2 * desk->IdleStep());
}

TEST_F(SendLimits, ForgottenDesktopsLeaveNoMarks) {
    desk->SetHung(client, true);
    GetText(view);
    SetUp();  // a new desktop; its client has the same process number
    EXPECT_EQ(GetText(view), u"Bob:\thi");
}

TEST(ClientWaitLimitSetting, RefusesWhatIsNotANumberOfSeconds) {
    ASSERT_TRUE(SetClientWaitLimit(2.5));
    for (double bad : {std::nan(""), -1.0, -0.0001, std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(SetClientWaitLimit(bad)) << bad;
        EXPECT_EQ(ClientWaitLimit(), 2.5) << bad;
    }
    EXPECT_TRUE(SetClientWaitLimit(0));
    EXPECT_EQ(ClientWaitLimit(), 0.0);
    EXPECT_TRUE(SetClientWaitLimit(kDefaultClientWaitLimit));
}

// A limit that is not a number used to make the wait run for ever; now the
// setting is refused and the wait ends at the old limit.
TEST(ClientWaitLimitSetting, AWaitEndsAfterARefusedLimit) {
    Desktop& desk = Desktop::Reset();
    ASSERT_TRUE(SetClientWaitLimit(1.0));
    SetClientWaitLimit(std::nan(""));
    int passes = 0;
    const double before = desk.Now();
    EXPECT_FALSE(WaitFor([&] { return ++passes > 100000; }));
    EXPECT_NEAR(desk.Now() - before, 1.0, 2 * desk.IdleStep());
    SetClientWaitLimit(kDefaultClientWaitLimit);
}

}  // namespace
}  // namespace aol
