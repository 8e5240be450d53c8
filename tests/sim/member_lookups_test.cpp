// Member lookups against the simulated client: the profile check (the
// lookup window from the People menu, the profile window or the client's
// answer box, the program's own message boxes) and the parental-controls
// master check (the link, the controls icon, the modal's label, the report
// line).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/keyword.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "members/master_check.h"
#include "members/profile_check.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/client.h"
#include "simclient/member_lookups.h"
#include "simclient/sim/inprocess.h"
#include "simclient/toolbar_menus.h"

namespace aol {
namespace {

using sim::Desktop;

// The wait tests measure elapsed simulated time against this, so delays in this file are chosen
// relative to 5 s: below it to be waited out, above it to force a give-up.
constexpr double kLimit = 5.0;
// The stop icon is 0x10 and a lone OK button is 0, so the combined message box flags come to 16.
constexpr unsigned kStopIconOk = 16;

// Gives a test its own desktop and its own client with the short wait limit. Times come from the
// desktop's simulated clock, so the bounds below don't depend on how fast the machine is.
class Lookups : public ::testing::Test {
protected:
    // The desktop is reset before the client starts, because the client puts its windows on the
    // current desktop and desk must point at that same one.
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(kLimit);
        Start(simclient::DemoFixture());
    }
    // The wait limit is a global setting that outlives the fixture, so it goes back to the default
    // here; otherwise tests run later in the same process would inherit 5 s.
    void TearDown() override {
        aol.reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
    }
    // A test may call this again to replace the client from SetUp. The old client is destroyed
    // first, so two never run side by side on the desktop. Events already collected are kept.
    void Start(const simclient::Fixture& fixture) {
        aol.reset();
        aol = std::make_unique<simclient::InProcessClient>(fixture);
        aol->Core().SetEventSink([this](const std::string& event) {
            events.push_back(event);
            // Stamps the simulated time at which the controls window came, which lets tests
            // measure MasterCheck's pauses from that point and not from the start of the call.
            if (event == "controls-window") controlsShownAt = desk->Now();
        });
    }

    simclient::Client& Client() { return aol->Core(); }
    simclient::MemberLookups& Member() { return Client().Lookups(); }

    // Gives 0 when no such window is open, which is how the tests check that a window was closed.
    Hwnd ClientWindow(const char16_t* caption) {
        const Text wanted = caption;
        return plat::FindChildWindow(FindClientArea(), 0, "AOL Child", &wanted);
    }
    Hwnd TopWindow(const char* cls, const char16_t* caption) {
        const Text wanted = caption;
        return plat::FindTopWindow(cls, &wanted);
    }
    // Lets the client act on what was posted to it last (closes).
    void Settle() { desk->Advance(0.5); }

    Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
    std::vector<std::string> events;
    // Stays at -1 until the controls window has come. Tests assert it is at least 0 before
    // subtracting it, since otherwise the difference would mean nothing.
    double controlsShownAt = -1;
};

// ---- ProfileCheck

TEST_F(Lookups, AProfileIsReadShownAndReturnedAndBothWindowsClose) {
    const Text result = ProfileCheck(u"Bob");
    EXPECT_EQ(result, u"Member Name: Bob Jones\r\nLocation: Springfield\r\nHobbies: chess, chat");
    EXPECT_EQ(Client().Menus().Chosen(), std::vector<std::int32_t>{simclient::popup::kGetProfile});
    EXPECT_EQ(Member().LookedUp(), std::vector<Ansi>{"Bob"});

    ASSERT_EQ(desk->MessageBoxes().size(), 1u);
    const sim::MessageBoxRecord& box = desk->MessageBoxes()[0];
    EXPECT_EQ(box.caption, "Profile");
    EXPECT_EQ(box.text, ToAnsi(result));
    EXPECT_EQ(box.flags, kStopIconOk);

    Settle();
    EXPECT_EQ(ClientWindow(u"Member Profile"), 0u);
    EXPECT_EQ(ClientWindow(u"Get a Member's Profile"), 0u);
}

// In Windows-1252 the curly quotes are the bytes 0x93 and 0x94. Widening the bytes one by one
// would give U+0093 and U+0094 instead of U+201C and U+201D.
TEST_F(Lookups, TheProfileCrossesInTheAnsiCodePage) {
    EXPECT_EQ(ProfileCheck(u"ann"), u"Member Name: Ann\r\nQuote: \u201CCarpe diem\u201D");
}

TEST_F(Lookups, NoProfileMeansTheClientsBoxIsPressedAndTheUserTold) {
    // Empties the log so that the keys collected below come from this call alone.
    desk->ClearLog();
    const Text result = ProfileCheck(u"Zed");
    EXPECT_EQ(result, u"< No Profile >");

    // The client's "America Online" box got the space key on its OK button.
    std::vector<std::uintptr_t> keys;
    for (const auto& d : desk->Log()) {
        // The pressed button can't be looked up afterwards, so its messages are recognised by
        // their window no longer existing.
        if (desk->Exists(d.window)) continue;  // the box and its button are gone
        if ((d.message == msg::WM_KEYDOWN || d.message == msg::WM_KEYUP) && !d.posted)
            keys.push_back(d.wParam);
    }
    // 32 is the space key: one key down and one key up. A second press, or a posted one, would
    // make this fail.
    EXPECT_EQ(keys, (std::vector<std::uintptr_t>{32, 32}));
    EXPECT_EQ(TopWindow("#32770", u"America Online"), 0u);

    ASSERT_EQ(desk->MessageBoxes().size(), 1u);
    EXPECT_EQ(desk->MessageBoxes()[0].caption, "Profile Check");
    EXPECT_EQ(desk->MessageBoxes()[0].text, "They dont have a profile =(");
    EXPECT_EQ(desk->MessageBoxes()[0].flags, kStopIconOk);
    Settle();
    EXPECT_EQ(ClientWindow(u"Get a Member's Profile"), 0u);
}

TEST_F(Lookups, ABoxAndAProfileWindowOpenBeforeTheCallAreNotItsAnswer) {
    OpenRoom2(u"Full House");  // the client answers with its box
    desk->DoEvents();
    const Hwnd box = TopWindow("#32770", u"America Online");
    ASSERT_NE(box, 0u);
    // A decoy with the class and caption of a real answer. If ProfileCheck searched by caption
    // alone it could return the old text and close this window.
    const Hwnd stale = desk->CreateWindow(aol->Pid(), "AOL Child", "Member Profile",
                                          Client().ClientArea());
    desk->CreateWindow(aol->Pid(), "_AOL_View", "An old profile", stale);

    EXPECT_EQ(ProfileCheck(u"Bob"), u"Member Name: Bob Jones\r\nLocation: Springfield\r\nHobbies: chess, chat");
    ASSERT_FALSE(desk->MessageBoxes().empty());
    EXPECT_EQ(desk->MessageBoxes().back().caption, "Profile");
    EXPECT_TRUE(desk->Exists(stale));
    EXPECT_TRUE(desk->Exists(box)) << "the member's box is not pressed";
}

// The empty text is also what a give-up returns, so the message box is what tells the two apart:
// here one is shown, with the caption "Profile". The name is stored with a space and looked up
// without it, and is still found.
TEST_F(Lookups, AnEmptyProfileViewShowsAnEmptyMessageAndGivesTheEmptyText) {
    Member().SetProfile("Quiet One", "");
    EXPECT_EQ(ProfileCheck(u"QuietOne"), Text());
    ASSERT_EQ(desk->MessageBoxes().size(), 1u);
    EXPECT_EQ(desk->MessageBoxes()[0].caption, "Profile");
    EXPECT_EQ(desk->MessageBoxes()[0].text, "");
}

// Leading, doubled and trailing spaces must survive, and U+00EB becomes the single byte 0xEB.
TEST_F(Lookups, TheScreenNameGoesIntoTheNameFieldUnchanged) {
    ProfileCheck(u" Zo\u00EB  Q ");
    EXPECT_EQ(Member().LookedUp(), std::vector<Ansi>{" Zo\xEB  Q "});
}

// Both delays are below the 5 s limit, but together they add up to it. A single limit shared by
// the whole call would leave no time for the remaining steps.
TEST_F(Lookups, ASlowClientIsWaitedFor) {
    Member().SetAnswerDelay(3.0);
    Client().Menus().SetMenuDelay(2.0);
    EXPECT_EQ(ProfileCheck(u"Zed"), u"< No Profile >");
}

struct ProfileGivesUp {
    const char* what;
    void (*arrange)(simclient::Client&);
    // Whether the lookup window is still open after the give-up. That is so when the call got far
    // enough to open it and then had no answer.
    bool lookupLeftOpen;
};

class ProfileCheckLimits : public Lookups, public ::testing::WithParamInterface<ProfileGivesUp> {};

TEST_P(ProfileCheckLimits, EndWithTheEmptyTextAndNoBox) {
    GetParam().arrange(Client());
    const double began = desk->Now();
    EXPECT_EQ(ProfileCheck(u"Bob"), Text()) << GetParam().what;
    EXPECT_TRUE(desk->MessageBoxes().empty()) << GetParam().what;
    EXPECT_GE(desk->Now() - began, kLimit) << GetParam().what;
    // Allows for two waits plus a second of slack, 11 s in all, while the line above demands that
    // at least one wait ran its full 5 s.
    EXPECT_LT(desk->Now() - began, 2 * kLimit + 1) << GetParam().what;
    EXPECT_EQ(ClientWindow(u"Get a Member's Profile") != 0, GetParam().lookupLeftOpen)
        << GetParam().what;
}

// The late menu takes 15 s, beyond the 11 s upper bound, so it can't turn up while the call is
// still running.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileCheckLimits,
    ::testing::Values(
        ProfileGivesUp{"the menu never shows",
                       [](simclient::Client& c) { c.Menus().SetMenuDelay(3 * kLimit); }, false},
        ProfileGivesUp{"the lookup window never opens",
                       [](simclient::Client& c) { c.Menus().SetEntriesOpenWindows(false); },
                       false},
        ProfileGivesUp{"the client never answers",
                       [](simclient::Client& c) { c.Lookups().SetAnswers(false); }, true}));

// ---- MasterCheck

const Ansi kPrefix = "</b>\x8B\xAC\xAD\x9B [";

TEST_F(Lookups, TheMasterIsReportedInTheRoomAndBothWindowsClose) {
    EXPECT_TRUE(MasterCheck());
    EXPECT_EQ(Client().Keywords(),
              std::vector<Ansi>{"aol://4344:1580.prntcon.12263709.564517913"});
    // Calling back() on an empty vector is undefined, so the test must stop here if no line
    // arrived.
    ASSERT_FALSE(Client().LinesReceived().empty());
    EXPECT_EQ(Client().LinesReceived().back(), kPrefix + "JoeSmith] \xAD\x9B is a master");
    EXPECT_EQ(Member().ControlsIconClicks(), 1);
    Settle();
    EXPECT_EQ(plat::FindTopWindow("_AOL_Modal", nullptr), 0u);
    EXPECT_EQ(ClientWindow(u"Parental Controls"), 0u);
}

TEST_F(Lookups, TheFirstLookComesAboutTwoSecondsAfterTheControlsWindow) {
    EXPECT_TRUE(MasterCheck());
    ASSERT_GE(controlsShownAt, 0);
    // One pause before the first pass, one inside it; a pause of a second
    // lasts from half a second to one and a half.
    EXPECT_GE(desk->Now() - controlsShownAt, 1.0);
    // Two pauses of 0.5 to 1.5 s add up to between 1.0 and 3.0 s.
    EXPECT_LE(desk->Now() - controlsShownAt, 3.0);
}

struct Label {
    const char* text;
    bool master;
};

class MasterLabels : public Lookups, public ::testing::WithParamInterface<Label> {};

// Line breaks are removed, not turned into spaces: "Set\r\nParental Controls" becomes "SetParental
// Controls" and fails, while breaks at the ends vanish without harm. Letter case and outer spaces
// count. A label that doesn't match still produces a report line, unlike a wait that runs out.
TEST_P(MasterLabels, OnlyTheExactWordsWithoutLineBreaksAreTheMaster) {
    Member().SetControlsLabel(GetParam().text);
    EXPECT_EQ(MasterCheck(), GetParam().master);
    ASSERT_FALSE(Client().LinesReceived().empty());
    EXPECT_EQ(Client().LinesReceived().back(),
              kPrefix + "JoeSmith] \xAD\x9B " + (GetParam().master ? "is a master" : "is not a master"));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, MasterLabels,
    ::testing::Values(Label{"Set Parental Controls", true},
                      Label{"\r\nSet Parental Controls\r\n", true},
                      Label{"Set Parental Controls\n", true},
                      Label{"\rSet Parental Controls", true},
                      Label{"Set\r\nParental Controls", false},  // the break stood for a space
                      Label{"Set Parental\nControls", false},
                      Label{"set parental controls", false},
                      Label{"SET PARENTAL CONTROLS", false},
                      Label{" Set Parental Controls", false},
                      Label{"Set Parental Controls ", false},
                      Label{"Parental Controls are set by the master", false}));

TEST_F(Lookups, TheIconIsClickedOnceASecondUntilTheModalShows) {
    // The modal comes on the third click, so the loop has to click again after two passes that
    // find nothing.
    Member().SetModalOnClick(3);
    desk->ClearLog();
    EXPECT_TRUE(MasterCheck());
    EXPECT_EQ(Member().ControlsIconClicks(), 3);
    std::vector<double> downs;
    for (const auto& d : desk->Log())
        if (d.message == msg::WM_LBUTTONDOWN && d.posted) downs.push_back(d.at);
    ASSERT_EQ(downs.size(), 3u);
    // Starts at 1 because a gap needs a previous click; three clicks give two gaps.
    for (std::size_t i = 1; i < downs.size(); ++i) {
        EXPECT_GE(downs[i] - downs[i - 1], 0.5);
        EXPECT_LE(downs[i] - downs[i - 1], 1.5);
    }
}

// An empty label must not be read as "not a master". The loop goes on clicking until the text
// arrives.
TEST_F(Lookups, AModalWhoseLabelIsStillEmptyIsWaitedFor) {
    Member().SetLabelDelay(2.5);
    EXPECT_TRUE(MasterCheck());
    EXPECT_GE(Member().ControlsIconClicks(), 2);
}

TEST_F(Lookups, WithoutAWelcomeWindowTheReportCarriesAnEmptyName) {
    // Replaces the client that SetUp started. The missing name changes the report line but not the
    // result, which rests on the label.
    Start(*simclient::NamedFixture("no-welcome"));
    EXPECT_TRUE(MasterCheck());
    ASSERT_FALSE(Client().LinesReceived().empty());
    EXPECT_EQ(Client().LinesReceived().back(), kPrefix + "] \xAD\x9B is a master");
}

// False is also the result for a label that doesn't match, so the absence of a report line is what
// marks the give-up. The narrow upper bound shows that no further pause follows the failed wait.
TEST_F(Lookups, NoControlsWindowEndsAtTheLimitWithNothingSaid) {
    Member().SetLinkOpensControls(false);
    const double began = desk->Now();
    EXPECT_FALSE(MasterCheck());
    EXPECT_GE(desk->Now() - began, kLimit);
    EXPECT_LT(desk->Now() - began, kLimit + 0.1);
    EXPECT_TRUE(Client().LinesReceived().empty());
}

TEST_F(Lookups, NoModalEndsAtTheLimitWithNothingSaidAndTheWindowLeftOpen) {
    Member().SetModalOnClick(0);
    const double began = desk->Now();
    EXPECT_FALSE(MasterCheck());
    ASSERT_GE(controlsShownAt, 0);
    // The pause before the wait, then the wait, which ends at its limit.
    EXPECT_GE(desk->Now() - controlsShownAt, kLimit);
    EXPECT_LE(desk->Now() - controlsShownAt, 1.5 + kLimit + 0.05);
    // Measured from the start of the call, this allows 0.5 s for the controls window to come, 1.5
    // s for the longest pause and 5 s for the wait.
    EXPECT_LT(desk->Now() - began, 0.5 + 1.5 + kLimit);
    EXPECT_TRUE(Client().LinesReceived().empty());
    EXPECT_NE(ClientWindow(u"Parental Controls"), 0u);
    // With clicks at most 1.5 s apart, a 5 s wait has room for four, for example at 0, 1.5, 3.0
    // and 4.5 s.
    EXPECT_GE(Member().ControlsIconClicks(), 4);
}

}  // namespace
}  // namespace aol
