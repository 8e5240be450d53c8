// Counting, announcing and ignoring the members of the simulated client's
// chat room.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "chat/roster.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/sim/desktop.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using sim::Desktop;

class Roster : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(5.0);
    }
    void TearDown() override {
        aol.reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
    }
    void Start(const simclient::Fixture& fixture) {
        aol = std::make_unique<simclient::InProcessClient>(fixture);
        Client().SetEventSink([this](const std::string& e) { events.push_back(e); });
    }
    void StartNamed(const std::string& name) { Start(*simclient::NamedFixture(name)); }
    simclient::Client& Client() { return aol->Core(); }

    std::vector<Desktop::Delivered> To(Hwnd window) const {
        std::vector<Desktop::Delivered> out;
        for (const auto& d : desk->Log())
            if (d.window == window) out.push_back(d);
        return out;
    }
    int CountEvents(const std::string& prefix) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
            return e.rfind(prefix, 0) == 0;
        }));
    }

    Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
    std::vector<std::string> events;
};

// ---- Counting and announcing

TEST_F(Roster, CountLinesAreByteExact) {
    // Ten characters, the seventh the soft hyphen; a soft hyphen stands
    // right before every single right angle quotation mark.
    EXPECT_EQ(kRoomCountPrefix.size(), 10u);
    EXPECT_EQ(kRoomCountPrefix[6], u'\u00AD');
    EXPECT_EQ(ToAnsi(kRoomCountBanner), Ansi("</b>\x8B\xAC\xAD\x9B m\xF8rkav\xEBl \xAD\x9B by: vorlund"));
    EXPECT_EQ(ToAnsi(kRoomCountSuffix), Ansi("] peeps \xAD\x9B in this room"));
}

TEST_F(Roster, ARoomOf23MembersIsCountedAndAnnounced) {
    StartNamed("room23");
    EXPECT_EQ(RoomCount(), 23);
    EXPECT_EQ(AnnounceRoomCount(), 23);
    EXPECT_EQ(Client().LinesReceived(),
              (std::vector<Ansi>{"</b>\x8B\xAC\xAD\x9B m\xF8rkav\xEBl \xAD\x9B by: vorlund",
                                 "</b>\x8B\xAC\xAD\x9B [23] peeps \xAD\x9B in this room"}));
}

TEST_F(Roster, TheCountIsTakenBeforeTheLinesAreSaid) {
    Start(simclient::DemoFixture());
    desk->SetTimeOfDay(100.6);  // the 0-second pause between the lines lasts 0.4 s
    desk->After(0.2, [this] { Client().Join("Latecomer"); });
    EXPECT_EQ(AnnounceRoomCount(), 4);
    ASSERT_EQ(Client().LinesReceived().size(), 2u);
    EXPECT_EQ(Client().LinesReceived()[1], "</b>\x8B\xAC\xAD\x9B [4] peeps \xAD\x9B in this room");
    EXPECT_EQ(RoomCount(), 5);
}

TEST_F(Roster, NoRoomCountsZeroAndSaysNothing) {
    StartNamed("empty");
    EXPECT_EQ(RoomCount(), 0);
    EXPECT_EQ(AnnounceRoomCount(), 0);
    EXPECT_TRUE(Client().LinesReceived().empty());
    aol->Quit();
    EXPECT_EQ(RoomCount(), 0);
    EXPECT_EQ(AnnounceRoomCount(), 0);
}

// ---- The member window

TEST_F(Roster, FindMemberWindowNeedsACheckBoxALabelAGlyphAndTwoIcons) {
    simclient::Fixture fixture = simclient::DemoFixture();
    fixture.children.insert(fixture.children.begin(),
                            simclient::OtherChild("One Icon", {"_AOL_Checkbox", "_AOL_Static",
                                                               "_AOL_Glyph", "_AOL_Icon"}));
    Start(fixture);
    EXPECT_EQ(FindMemberWindow(), 0u);
    IgnoreByIndex(-1);  // nothing opens
    EXPECT_EQ(FindMemberWindow(), 0u);

    Hwnd list = Client().RoomList();
    Send(list, msg::LB_SETCURSEL, 2, 0);
    Post(list, msg::WM_LBUTTONDBLCLK, 0, 0);
    desk->DoEvents();
    ASSERT_NE(Client().MemberWindow(), 0u);
    EXPECT_EQ(FindMemberWindow(), Client().MemberWindow());
}

TEST_F(Roster, AWindowWithTheMemberWindowsPartsOpenBeforeIsNotTakenForIt) {
    simclient::Fixture fixture = simclient::DemoFixture();
    fixture.children.insert(fixture.children.begin(),
                            simclient::OtherChild("Preferences", {"_AOL_Icon", "_AOL_Glyph", "_AOL_Static",
                                                                  "_AOL_Icon", "_AOL_Checkbox"}));
    Start(fixture);
    const Hwnd other = FindMemberWindow();
    ASSERT_NE(other, 0u);
    EXPECT_EQ(GetCaption(other), u"Preferences");
    // The client opens the real member window late (it handles posted
    // input late); the window that was there before is neither ticked nor
    // closed, and the member asked for is ignored.
    desk->SetInputDelay(aol->Pid(), 0.3);
    const Hwnd box = FindChild(other, cls::kCheckbox);
    IgnoreByIndex(0);
    EXPECT_FALSE(desk->Checked(box));
    desk->Advance(0.5);
    EXPECT_TRUE(desk->Exists(other));
    EXPECT_EQ(Client().Ignored(), std::set<Ansi>{"Bob"});
}

// ---- Ignoring by index

TEST_F(Roster, IgnoreByIndexTicksTheBoxOnceAndClosesTheWindow) {
    Start(simclient::DemoFixture());  // Bob, JoeSmith, Ann, ZoeQ
    IgnoreByIndex(2);
    EXPECT_EQ(Client().Ignored(), std::set<Ansi>{"Ann"});
    EXPECT_EQ(CountEvents("member-window "), 1);
    EXPECT_EQ(CountEvents("ignore "), 1);
    desk->DoEvents();  // the posted WM_CLOSE
    EXPECT_EQ(FindMemberWindow(), 0u);
    EXPECT_EQ(Client().MemberWindow(), 0u);
}

TEST_F(Roster, IgnoreByIndexSelectsThenDoubleClicksAndClicksByPost) {
    Start(simclient::DemoFixture());
    desk->ClearLog();
    IgnoreByIndex(3);
    const auto toList = To(Client().RoomList());
    std::vector<std::uint32_t> listMessages;
    for (const auto& d : toList) listMessages.push_back(d.message);
    const std::vector<std::uint32_t> expected = {msg::LB_GETCOUNT, msg::LB_SETCURSEL,
                                                 msg::WM_LBUTTONDBLCLK};
    EXPECT_EQ(listMessages, expected);
    ASSERT_EQ(toList.size(), 3u);
    EXPECT_EQ(toList[1].wParam, 3u);
    EXPECT_FALSE(toList[1].posted);
    EXPECT_TRUE(toList[2].posted);
    EXPECT_EQ(Client().Ignored(), std::set<Ansi>{"ZoeQ"});
}

TEST_F(Roster, IndexOutsideTheListTouchesNothing) {
    Start(simclient::DemoFixture());
    for (std::int32_t index : {-1, 4, 5, -100}) {
        SCOPED_TRACE(index);
        desk->ClearLog();
        IgnoreByIndex(index);
        desk->DoEvents();
        for (const auto& d : desk->Log()) {
            EXPECT_NE(d.message, msg::LB_SETCURSEL);
            EXPECT_NE(d.message, msg::WM_LBUTTONDBLCLK);
        }
        EXPECT_EQ(CountEvents("member-window "), 0);
    }
    EXPECT_TRUE(Client().Ignored().empty());
}

TEST_F(Roster, AnAlreadyTickedBoxIsNotClicked) {
    Start(simclient::DemoFixture());
    IgnoreByIndex(0);
    ASSERT_EQ(Client().Ignored(), std::set<Ansi>{"Bob"});
    desk->DoEvents();
    desk->ClearLog();
    IgnoreByIndex(0);
    EXPECT_EQ(CountEvents("member-window "), 2);
    for (const auto& d : desk->Log()) {
        EXPECT_NE(d.message, msg::WM_LBUTTONDOWN);
        EXPECT_NE(d.message, msg::WM_LBUTTONUP);
    }
    EXPECT_EQ(Client().Ignored(), std::set<Ansi>{"Bob"});
    desk->DoEvents();
    EXPECT_EQ(FindMemberWindow(), 0u);
}

TEST_F(Roster, AClientThatDoesNotTakeTheSelectionIsNotDoubleClicked) {
    // Bob's entry is selected; the client hangs at the selection of Ann's.
    // Double-clicking anyway would open Bob's member window once the client
    // answers again, and the wait for it would run to the limit meanwhile.
    Start(simclient::DemoFixture());  // Bob, JoeSmith, Ann, ZoeQ
    std::intptr_t answer = 0;
    ASSERT_TRUE(desk->Send(Client().RoomList(), msg::LB_SETCURSEL, 0, 0, &answer, 1.0));
    desk->InjectFault(aol->Pid(), Desktop::Fault::Hang, 2);  // the count, then the selection
    const double began = desk->Now();
    IgnoreByIndex(2);
    EXPECT_LE(desk->Now() - began, ClientWaitLimit() + 1.0);
    desk->SetHung(aol->Pid(), false);
    desk->Advance(1.0);
    EXPECT_EQ(CountEvents("member-window "), 0);
    EXPECT_EQ(Client().MemberWindow(), 0u);
    EXPECT_TRUE(Client().Ignored().empty());
}

TEST_F(Roster, AClientEndingAtTheSelectionEndsTheCallAtOnce) {
    Start(simclient::DemoFixture());
    desk->InjectFault(aol->Pid(), Desktop::Fault::End, 2);
    const double began = desk->Now();
    IgnoreByIndex(2);
    EXPECT_LT(desk->Now() - began, 0.5);
}

class LateClient : public Roster, public ::testing::WithParamInterface<double> {};

TEST_P(LateClient, TheBoxEndsTickedAndIsNeverToggledBack) {
    Start(simclient::DemoFixture());
    desk->SetInputDelay(aol->Pid(), GetParam());
    IgnoreByIndex(2);
    EXPECT_EQ(Client().Ignored(), std::set<Ansi>{"Ann"});
    // Let every click still queued reach the client.
    desk->Advance(3.0 * GetParam() + 0.1);
    EXPECT_EQ(Client().Ignored(), std::set<Ansi>{"Ann"});
    EXPECT_EQ(CountEvents("ignore "), 1);  // one "on", never an "off"
    EXPECT_EQ(FindMemberWindow(), 0u);
}

INSTANTIATE_TEST_SUITE_P(InputDelays, LateClient, ::testing::Values(0.05, 0.3, 0.8));

TEST_F(Roster, AMemberWindowThatNeverShowsEndsTheWaitAtTheLimit) {
    Start(simclient::DemoFixture());
    desk->SetInputDelay(aol->Pid(), 60.0);  // the double-click is never handled in time
    const double began = desk->Now();
    IgnoreByIndex(1);
    EXPECT_GE(desk->Now() - began, ClientWaitLimit());
    EXPECT_LT(desk->Now() - began, ClientWaitLimit() + 0.5);
    EXPECT_TRUE(Client().Ignored().empty());
}

TEST_F(Roster, ABoxThatNeverTicksLeavesTheWindowOpenAtTheLimit) {
    Start(simclient::DemoFixture());
    desk->SetInputDelay(aol->Pid(), 60.0);  // the real member window never opens
    // A member window whose box is no check box: it never reads ticked.
    const Hwnd area = Client().ClientArea();
    const Hwnd stuck = desk->CreateWindow(aol->Pid(), "AOL Child", "Stuck", area);
    for (const char* c : {"_AOL_Checkbox", "_AOL_Static", "_AOL_Glyph", "_AOL_Icon", "_AOL_Icon"})
        desk->CreateWindow(aol->Pid(), c, "", stuck);
    desk->BringToFront(stuck);
    const double began = desk->Now();
    IgnoreByIndex(0);
    EXPECT_GE(desk->Now() - began, ClientWaitLimit());
    EXPECT_LT(desk->Now() - began, ClientWaitLimit() + 1.5);
    desk->DoEvents();
    EXPECT_TRUE(desk->Exists(stuck));
}

}  // namespace
}  // namespace aol
