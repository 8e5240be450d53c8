// A client that stops answering costs a routine one wait at most: after the
// first message the client did not handle within ClientWaitLimit, the
// routine waits for it no more. What is left of a press or a keyword is
// posted, so that it is whole when the client gets to it; lines and clicks
// that would each wait again are not sent at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/roster.h"
#include "chat/send_lines.h"
#include "client/actions.h"
#include "client/keyword.h"
#include "client/settings.h"
#include "fault/fault_run.h"
#include "im/send_im.h"
#include "platform/messages.h"
#include "platform/sim/desktop.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using sim::Desktop;

// Every routine that once waited for a hung client more than once, held to
// the fault run's bound (one wait plus a second) with no allowance for
// repeated give-ups, at every message of its representative call.
class HeldToOneWait : public ::testing::TestWithParam<std::string> {};

TEST_P(HeldToOneWait, AtEveryMessage) {
    const faults::Call* call = nullptr;
    for (const faults::Call& c : faults::RepresentativeCalls())
        if (c.routine == GetParam()) call = &c;
    ASSERT_NE(call, nullptr) << "no representative call for " << GetParam();
    faults::Options strict;
    strict.repeatedGiveUpsFail = true;
    const faults::RoutineFigures figures = faults::RunCall(*call, strict);
    EXPECT_GT(figures.messages, 0);
    for (const faults::Failure& f : figures.failures) ADD_FAILURE() << faults::FailureLine(f);
}

INSTANTIATE_TEST_SUITE_P(
    Routines, HeldToOneWait,
    ::testing::Values("ClickIcon", "PressSpace", "Keyword", "OpenRoom2", "OpenRoom21",
                      "OpenRoom61", "WaitForRoom", "ChatSendLines", "AnnounceRoomCount",
                      "IgnoreByIndex", "IgnoreByName", "SendIM", "CheckIMs", "ReplyIM", "IMsOn",
                      "IMsOff", "IMsOnFor", "IMsOffFor"));

class HungClient : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(5.0);
        aol = std::make_unique<simclient::InProcessClient>(simclient::DemoFixture());
    }
    void TearDown() override {
        aol.reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
    }
    simclient::Client& Client() { return aol->Core(); }

    // The client hangs from its k-th message on (counted from here).
    void HangAt(int k) {
        desk->ClearLog();
        desk->InjectFault(aol->Pid(), Desktop::Fault::Hang, k);
        began = desk->Now();
    }
    double Took() const { return desk->Now() - began; }
    int GaveUp() const { return desk->Faults().givenUp; }
    // The client answers again and gets to what was queued for it.
    void Wake() {
        desk->ClearFault();
        desk->SetHung(aol->Pid(), false);
        desk->Advance(1.0);
    }
    std::vector<Desktop::Delivered> To(Hwnd window) const {
        std::vector<Desktop::Delivered> out;
        for (const auto& d : desk->Log())
            if (d.window == window) out.push_back(d);
        return out;
    }

    Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
    double began = 0;
};

TEST_F(HungClient, APressWhoseFirstHalfGoesUnansweredPostsTheSecond) {
    struct Case {
        void (*press)(Hwnd);
        std::uint32_t up;
    };
    const Hwnd icon = Client().EntryBox();
    for (const Case& c : {Case{ClickIcon, msg::WM_LBUTTONUP}, Case{PressSpace, msg::WM_KEYUP}}) {
        HangAt(1);
        c.press(icon);
        EXPECT_EQ(GaveUp(), 1);
        EXPECT_EQ(Took(), ClientWaitLimit());
        Wake();
        const auto got = To(icon);
        ASSERT_EQ(got.size(), 1u);  // the hung client never got the first half
        EXPECT_EQ(got[0].message, c.up);
        EXPECT_TRUE(got[0].posted);
    }
}

TEST_F(HungClient, ClickTakenAndSpaceTakenTellWhetherTheClientAnswered) {
    const Hwnd icon = Client().EntryBox();
    EXPECT_TRUE(ClickTaken(icon));
    EXPECT_TRUE(SpaceTaken(icon));
    HangAt(1);
    EXPECT_FALSE(ClickTaken(icon));
    Wake();
    HangAt(2);  // the second half
    EXPECT_FALSE(SpaceTaken(icon));
    EXPECT_EQ(GaveUp(), 1);
    Wake();
    EXPECT_FALSE(ClickTaken(0));
}

TEST_F(HungClient, AKeywordWhoseSpaceGoesUnansweredPostsItsEnter) {
    HangAt(2);  // the text, then the space
    EXPECT_FALSE(KeywordTaken(u"aol://2719:2-2-Hang Out"));
    EXPECT_EQ(GaveUp(), 1);
    EXPECT_EQ(Took(), ClientWaitLimit());
    Wake();
    // The Enter reached the client once it answered again, and the room opened.
    const auto got = To(Client().KeywordBox());
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().message, msg::WM_CHAR);
    EXPECT_EQ(got.back().wParam, msg::VK_RETURN);
    EXPECT_TRUE(got.back().posted);
    EXPECT_EQ(Client().Keywords(), std::vector<Ansi>{"aol://2719:2-2-Hang Out"});
}

TEST_F(HungClient, LinesAfterOneTheClientDidNotTakeAreNotSaid) {
    HangAt(1);  // the first line's text
    ChatSendLines(u"line one\rline two\rline three");
    EXPECT_EQ(GaveUp(), 1);
    EXPECT_EQ(desk->Faults().messages, 1);  // nothing more was sent or posted
    EXPECT_EQ(Took(), ClientWaitLimit());   // nor paused for
    Wake();
    EXPECT_TRUE(Client().LinesReceived().empty());

    HangAt(4);  // the second line's Enter: the first was said
    ChatSendLines(u"line one\rline two\rline three");
    EXPECT_EQ(GaveUp(), 1);
    EXPECT_EQ(desk->Faults().messages, 4);
    Wake();
    EXPECT_EQ(Client().LinesReceived(), std::vector<Ansi>{"line one"});
}

TEST_F(HungClient, ARoomCountTheClientDidNotGiveIsNotAnnounced) {
    HangAt(1);  // the count
    EXPECT_EQ(AnnounceRoomCount(), 0);
    EXPECT_EQ(GaveUp(), 1);
    EXPECT_EQ(desk->Faults().messages, 1);
    Wake();
    EXPECT_TRUE(Client().LinesReceived().empty());  // no "[0] peeps" line, no banner

    HangAt(2);  // the banner's text: the count line is not sent either
    EXPECT_EQ(AnnounceRoomCount(), 4);
    EXPECT_EQ(GaveUp(), 1);
    EXPECT_EQ(desk->Faults().messages, 2);
    EXPECT_LE(Took(), ClientWaitLimit() + 0.01);
}

TEST_F(HungClient, AMemberWindowsBoxThatDoesNotAnswerIsNotClicked) {
    // The count, the selection, the posted double-click, then the box's
    // first reading.
    HangAt(4);
    IgnoreByIndex(2);
    EXPECT_EQ(GaveUp(), 1);
    EXPECT_EQ(desk->Faults().messages, 4);  // no click posted after it
    EXPECT_LE(Took(), ClientWaitLimit() + 0.1);
    Wake();
    EXPECT_TRUE(Client().Ignored().empty());
}

TEST_F(HungClient, ABoxWhosePressGoesUnansweredIsNotPressedAgain) {
    OpenRoom2(u"Full House");
    desk->DoEvents();
    ASSERT_EQ(Client().MessageBoxesShown().size(), 1u);
    HangAt(1);  // the first press on the box's OK
    Text name = u"Full House";
    WaitForRoom(name);
    EXPECT_EQ(GaveUp(), 1);
    EXPECT_EQ(desk->Faults().messages, 2);  // the press's first half, and its second posted
    EXPECT_LE(Took(), ClientWaitLimit() + 0.1);
}

TEST_F(HungClient, AnAvailabilityLineTheClientDidNotTakeStillLetsTheBoxGo) {
    // The keyword's three messages, the click's two, the answer's three
    // reads, then the line's text.
    HangAt(9);
    EXPECT_TRUE(CheckIMs(u"Bob"));
    EXPECT_EQ(GaveUp(), 1);
    EXPECT_LE(Took(), ClientWaitLimit() + 0.1);
    Wake();
    // The box's space key was posted and reached the box once the client answered.
    const Ansi caption = "America Online";
    EXPECT_EQ(desk->Find(0, 0, "#32770", &caption), 0u);
}

}  // namespace
}  // namespace aol
