// The simulated client on the simulated desktop: the window tree, the chat
// room (lines said, the view, the room list and its records in the client's
// memory), room links and the keyword box, the member window and the menu
// bar, as the library reaches them through the seam.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/codepage.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/client.h"
#include "simclient/fixtures.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using simclient::Fixture;
using simclient::InProcessClient;
using simclient::NamedFixture;

constexpr double kTimeout = 1.0;

// The result starts at 0, so a send that stores nothing reads as 0 to the caller.
std::intptr_t SendTo(Hwnd w, std::uint32_t m, std::uintptr_t wp = 0, std::intptr_t lp = 0) {
    std::intptr_t result = 0;
    plat::SendToWindow(w, m, wp, lp, &result, kTimeout);
    return result;
}

std::vector<std::string> ChildClasses(Hwnd parent) {
    std::vector<std::string> out;
    for (Hwnd c : sim::Desktop::Current().Children(parent))
        out.push_back(sim::Desktop::Current().ClassName(c));
    return out;
}

// The class is compared exactly here, case included, while the platform's find calls ignore case.
// The captions keep the order of the children, frontmost first.
std::vector<Ansi> ChildCaptions(Hwnd parent, const std::string& cls) {
    std::vector<Ansi> out;
    auto& desk = sim::Desktop::Current();
    for (Hwnd c : desk.Children(parent))
        if (desk.ClassName(c) == cls) out.push_back(desk.WindowText(c));
    return out;
}

// An unknown name is reported as a failure and gives an empty fixture, so the test goes on. ASSERT
// cannot be used here, as it needs a function that returns void.
Fixture Named(const std::string& name) {
    auto f = NamedFixture(name);
    EXPECT_TRUE(f.has_value()) << name;
    return f ? *f : Fixture();
}

// Types a keyword into the toolbar's keyword box as the library does:
// WM_SETTEXT, then WM_CHAR 32 and WM_CHAR 13, all sent.
void TypeKeyword(const Text& keyword) {
    // The box is reached the long way down from the frame, and not through KeywordBox(), so each
    // test that types a keyword also exercises this path through the tree.
    Hwnd frame = plat::FindTopWindow("AOL Frame25", nullptr);
    Hwnd host = plat::FindChildWindow(frame, 0, "AOL Toolbar", nullptr);
    Hwnd bar = plat::FindChildWindow(host, 0, "_AOL_Toolbar", nullptr);
    Hwnd combo = plat::FindChildWindow(bar, 0, "_AOL_Combobox", nullptr);
    Hwnd edit = plat::FindChildWindow(combo, 0, "Edit", nullptr);
    // Only the end of the walk is checked. A failure leaves this helper, and the calling test
    // carries on.
    ASSERT_NE(edit, 0u);
    ASSERT_TRUE(plat::SendSetText(edit, keyword, kTimeout));
    // The client trims this space from the keyword it records.
    SendTo(edit, msg::WM_CHAR, 32);
    SendTo(edit, msg::WM_CHAR, 13);
}

// Holds just the desktop. Each test builds its own client after SetUp, so it can choose its
// fixture, and the client is gone again before the next test resets the desktop.
class SimClient : public ::testing::Test {
protected:
    void SetUp() override { desk = &sim::Desktop::Reset(); }
    sim::Desktop* desk = nullptr;
};

// ---- The window tree

TEST_F(SimClient, DemoTreeHasFrameAreaWelcomeAndRoomInOrder) {
    InProcessClient aol;
    // Written in lower case on purpose of the check: class lookups ignore case, as the "MDICLIENT"
    // search below does too.
    Hwnd frame = plat::FindTopWindow("aol frame25", nullptr);
    ASSERT_NE(frame, 0u);
    EXPECT_EQ(desk->Owner(frame), aol.Pid());
    Hwnd area = plat::FindChildWindow(frame, 0, "MDICLIENT", nullptr);
    ASSERT_NE(area, 0u);
    EXPECT_EQ(ChildCaptions(area, "AOL Child"),
              (std::vector<Ansi>{"Welcome, JoeSmith!", "Town Square"}));

    Hwnd room = aol->Room();
    // The order counts, because the view and the entry box share the class "RICHCNTL" and differ
    // by position. With just one of them the room has no entry box.
    EXPECT_EQ(ChildClasses(room),
              (std::vector<std::string>{"RICHCNTL", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon",
                                        "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Static"}));
    EXPECT_EQ(aol->Members(), (std::vector<Ansi>{"Bob", "JoeSmith", "Ann", "ZoeQ"}));
    EXPECT_EQ(SendTo(aol->RoomList(), msg::LB_GETCOUNT), 4);
}

TEST_F(SimClient, ToolbarHasIconsAndTheKeywordBox) {
    InProcessClient aol;
    Hwnd frame = plat::FindTopWindow("AOL Frame25", nullptr);
    Hwnd bar = plat::FindChildWindow(plat::FindChildWindow(frame, 0, "AOL Toolbar", nullptr), 0,
                                  "_AOL_Toolbar", nullptr);
    // A lower bound, so further icons on the toolbar do not break the test.
    EXPECT_GE(ChildCaptions(bar, "_AOL_Icon").size(), 10u);
    Hwnd combo = plat::FindChildWindow(bar, 0, "_AOL_Combobox", nullptr);
    // Ties the two ways to the box together: the walk by class that TypeKeyword uses and the
    // client's own accessor must give the same window.
    EXPECT_EQ(plat::FindChildWindow(combo, 0, "Edit", nullptr), aol->KeywordBox());
    EXPECT_NE(aol->KeywordBox(), 0u);
}

struct OrderCase {
    const char* fixture;
    std::vector<Ansi> captions;  // of the area's "AOL Child" windows, front first
};

class FixtureOrder : public SimClient, public ::testing::WithParamInterface<OrderCase> {};

// The names come from the area's children of class "AOL Child", front first, so both a missing
// window and a wrong order fail the case.
TEST_P(FixtureOrder, AreaListsTheClientWindowsInTheFixturesOrder) {
    InProcessClient aol(Named(GetParam().fixture));
    EXPECT_EQ(ChildCaptions(aol->ClientArea(), "AOL Child"), GetParam().captions);
}

// The fixtures vary what a search for the room could trip over: no windows, no welcome window, a
// second room, welcome captions in lower case or with two exclamation marks, and unrelated windows
// in between.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, FixtureOrder,
    ::testing::Values(
        OrderCase{"bare", {}},
        OrderCase{"empty", {"Welcome, JoeSmith!"}},
        OrderCase{"no-welcome", {"Town Square"}},
        OrderCase{"two-rooms", {"Welcome, JoeSmith!", "Town Square", "Lobby"}},
        OrderCase{"lowercase-welcome", {"welcome, joe!", "Town Square"}},
        OrderCase{"two-bangs", {"Welcome, Joe! Hi!", "Town Square"}},
        OrderCase{"several-children",
                  {"Member Directory", "Welcome, JoeSmith!", "News", "Town Square",
                   "Buddy List"}}));

TEST_F(SimClient, RoomWithOneRichTextHasNoEntryBox) {
    InProcessClient aol(Named("one-richtext"));
    EXPECT_EQ(ChildClasses(aol->Room()),
              (std::vector<std::string>{"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Icon",
                                        "_AOL_Icon", "_AOL_Icon", "_AOL_Static"}));
    // The single "RICHCNTL" is not taken for the entry box; 0 says there is none.
    EXPECT_EQ(aol->EntryBox(), 0u);
}

TEST_F(SimClient, Room23HasTwentyThreeEntries) {
    InProcessClient aol(Named("room23"));
    EXPECT_EQ(SendTo(aol->RoomList(), msg::LB_GETCOUNT), 23);
    // Indexes count from 0, so the client's own member is the sixth entry here and not the second
    // as in the demo room.
    EXPECT_EQ(aol->Members()[5], "JoeSmith");
}

// ---- Saying lines

TEST_F(SimClient, EnterRecordsTheExactBytesAndAppendsTheViewLine) {
    InProcessClient aol;
    // An earlier line in the view lets the test see that the new one is appended after a line
    // break and does not replace it.
    aol->Say("Bob", "hi");
    Hwnd entry = aol->EntryBox();
    // "åƒk ²" and a soft hyphen: Windows-1252 bytes E5 83 6B 20 B2 AD.
    Text line = u"\u00E5\u0192k \u00B2\u00AD";
    // The text is set as UTF-16 and recorded as Windows-1252, so U+0192 has to arrive as the
    // single byte 83 and the soft hyphen must not be lost.
    ASSERT_TRUE(plat::SendSetText(entry, line, kTimeout));
    SendTo(entry, msg::WM_CHAR, 13);

    ASSERT_EQ(aol->LinesReceived().size(), 1u);
    EXPECT_EQ(aol->LinesReceived()[0], "\xE5\x83k \xB2\xAD");
    EXPECT_EQ(aol->ViewText(), "Bob:\thi\r\nJoeSmith:\t\xE5\x83k \xB2\xAD");
    // Enter also empties the box, ready for the next line.
    EXPECT_EQ(plat::SendGetText(entry, 100, kTimeout), Text());
}

TEST_F(SimClient, EnterOnAnEmptyBoxSaysAnEmptyLine) {
    InProcessClient aol;
    // Unlike the entry of an instant message conversation, the room's box sends even when empty: a
    // line of no bytes is recorded, and the view shows the name, the colon and the tab.
    SendTo(aol->EntryBox(), msg::WM_CHAR, 13);
    ASSERT_EQ(aol->LinesReceived().size(), 1u);
    EXPECT_EQ(aol->LinesReceived()[0], "");
    EXPECT_EQ(aol->ViewText(), "JoeSmith:\t");
}

TEST_F(SimClient, TypedCharactersThenEnterSayTheTypedLine) {
    InProcessClient aol;
    // The cast keeps a char above 7F from being sign-extended on its way into WPARAM. The
    // characters gather in the box until Enter says them as one line.
    for (char c : std::string("yo")) SendTo(aol->EntryBox(), msg::WM_CHAR, static_cast<unsigned char>(c));
    SendTo(aol->EntryBox(), msg::WM_CHAR, 13);
    EXPECT_EQ(aol->LinesReceived(), (std::vector<Ansi>{"yo"}));
}

TEST_F(SimClient, ViewDropsItsOldestLinesPastTheLimit) {
    InProcessClient aol;
    // Five lines against a limit of 3 drop "1" and "2" and leave 3 to 5.
    aol->SetViewHistoryLimit(3);
    for (int i = 1; i <= 5; ++i) aol->Say("Bob", std::to_string(i));
    EXPECT_EQ(aol->ViewText(), "Bob:\t3\r\nBob:\t4\r\nBob:\t5");
    // Lowering the limit trims the view at once, without waiting for the next line.
    aol->SetViewHistoryLimit(1);
    EXPECT_EQ(aol->ViewText(), "Bob:\t5");
}

TEST_F(SimClient, DefaultHistoryKeepsTwoHundredLines) {
    InProcessClient aol;
    for (int i = 1; i <= 205; ++i) aol->Say("Ann", std::to_string(i));
    Ansi view = aol->ViewText();
    // With 205 lines and 200 kept, the first five go and the view begins at 6. The line break in
    // the pattern keeps a first line such as 60 from matching, and rfind from position 0 makes
    // this a test of the beginning.
    EXPECT_EQ(view.rfind("Ann:\t6\r\n", 0), 0u) << view.substr(0, 20);
    // The last line, "Ann:", a tab and "205", is 8 characters long.
    EXPECT_EQ(view.substr(view.size() - 8), "Ann:\t205");
}

TEST_F(SimClient, IgnoredMembersLinesAreNotShown) {
    InProcessClient aol;
    Hwnd list = aol->RoomList();
    // The double click acts on the selected entry, so the selection has to come first.
    SendTo(list, msg::LB_SETCURSEL, 0);  // Bob
    plat::PostToWindow(list, msg::WM_LBUTTONDBLCLK, 0, 0);
    // The double click was posted, so the member window and its check box do not exist until this
    // runs.
    desk->DoEvents();
    SendTo(aol->MemberCheckBox(), msg::BM_SETCHECK, 1);
    aol->Say("Bob", "hidden");
    aol->Say("Ann", "shown");
    EXPECT_EQ(aol->ViewText(), "Ann:\tshown");
}

// ---- Room list records in the client's memory

// Reads an entry's name as a reader of the room list does: item data, the
// address at +24, then 16 bytes at +6 of the member record.
std::string ReadNameBytes(ProcessHandle process, Hwnd list, int index, bool* ok) {
    // The chain is item data, entry record, member record, name. Addresses in the client are
    // handled as 32-bit values, whatever the width of the test program.
    std::uint32_t entry = static_cast<std::uint32_t>(SendTo(list, msg::LB_GETITEMDATA, index));
    unsigned char address[4] = {};
    *ok = plat::ReadClientMemory(process, entry + 24, address, 4);
    // The address is stored lowest byte first, so the bytes 10 20 30 00 give 0x00302010. The top
    // byte is widened before its shift, because shifting it as an int could run into the sign bit.
    std::uint32_t record = address[0] | (address[1] << 8) | (address[2] << 16) |
                           (static_cast<std::uint32_t>(address[3]) << 24);
    char name[16] = {};
    *ok = plat::ReadClientMemory(process, record + 6, name, 16) && *ok;
    // The length is given so that zero bytes stay in the string. A 16-byte name fills the field
    // and has no terminator, and callers look for the zero after shorter ones.
    return std::string(name, 16);
}

TEST_F(SimClient, MemberRecordsHoldTheNamesIncludingSixteenByteOnes) {
    InProcessClient aol(Named("long-names"));
    Hwnd list = aol->RoomList();
    std::uint32_t pid = 0;
    // The process is found from the list window, as a reader outside the client has to do it, and
    // must be the client's own.
    plat::WindowThreadProcess(list, &pid);
    EXPECT_EQ(pid, aol.Pid());
    ProcessHandle process = plat::OpenClientProcess(0x000F0010, false, pid);
    ASSERT_NE(process, 0u);

    struct Expect { const char* bytes; std::size_t length; };
    // The lengths are in Windows-1252 bytes: "Zo", the byte EB, " Quinn" and " Smithe" make 16,
    // the longest name the read covers.
    const Expect expected[] = {
        {"ABCDEFGHIJKLMNOP", 16}, {"Zo\xEB Quinn Smithe", 16}, {"JoeSmith", 8},
        {"FifteenCharsAbc", 15}, {"Bo", 2}};
    ASSERT_EQ(SendTo(list, msg::LB_GETCOUNT), 5);
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        std::string raw = ReadNameBytes(process, list, i, &ok);
        EXPECT_TRUE(ok) << i;
        EXPECT_EQ(raw.substr(0, expected[i].length), std::string(expected[i].bytes)) << i;
        // A shorter name must end in a zero byte right after its last character: "Bo" has it at
        // index 2. For 16-byte names there is no byte left to check.
        if (expected[i].length < 16) {
            EXPECT_EQ(raw[expected[i].length], '\0') << i;
        }
    }
    plat::CloseProcess(process);
}

TEST_F(SimClient, JoinAppendsAnEntryAndLeaveClearsItsRecords) {
    InProcessClient aol;
    Hwnd list = aol->RoomList();
    ASSERT_TRUE(aol->Join("Newbie"));
    ASSERT_EQ(SendTo(list, msg::LB_GETCOUNT), 5);
    ProcessHandle process = plat::OpenClientProcess(0x000F0010, false, aol.Pid());
    bool ok = false;
    // The length of 7 takes in the zero after the six letters, so the terminator is compared too.
    // Index 4 is the new last entry.
    EXPECT_EQ(ReadNameBytes(process, list, 4, &ok).substr(0, 7), std::string("Newbie\0", 7));

    // Taken before Ann leaves, because the entries behind her move up: afterwards index 2 is ZoeQ,
    // and Ann's record could no longer be asked for by index.
    std::uint32_t annEntry = aol->EntryRecord(2);
    ASSERT_EQ(aol->Members()[2], "Ann");
    ASSERT_TRUE(aol->Leave("Ann"));
    EXPECT_EQ(aol->Members(), (std::vector<Ansi>{"Bob", "JoeSmith", "ZoeQ", "Newbie"}));
    EXPECT_EQ(SendTo(list, msg::LB_GETCOUNT), 4);
    // Filled with ones, so the zeros compared below can only come from the client's memory. A read
    // that stored nothing would fail the comparison.
    unsigned char stale[4] = {1, 1, 1, 1};
    plat::ReadClientMemory(process, annEntry + 24, stale, 4);
    EXPECT_EQ(std::memcmp(stale, "\0\0\0\0", 4), 0);
    // Ann is already gone, so leaving again returns false.
    EXPECT_FALSE(aol->Leave("Ann"));
    plat::CloseProcess(process);
}

TEST_F(SimClient, MembersJoinWhileTheProgramWaits) {
    InProcessClient aol;
    // The join is due after 0.5 and the wait ends at 2.0 at the latest. It happens while RunUntil
    // runs the desktop, which asks the condition again until the count has gone from 4 to 5.
    desk->After(0.5, [&] { aol->Join("Late"); });
    Hwnd list = aol->RoomList();
    EXPECT_TRUE(desk->RunUntil([&] { return SendTo(list, msg::LB_GETCOUNT) == 5; }, 2.0));
}

// ---- Room links and the keyword box

class RoomLink : public SimClient, public ::testing::WithParamInterface<const char*> {};

TEST_P(RoomLink, OpensTheRoomInFrontAndReplacesTheOldOne) {
    InProcessClient aol;
    // Kept from before the link, to show that the new room is another window and the old one is
    // closed rather than given a new caption.
    Hwnd old = aol->Room();
    TypeKeyword(FromAnsi(GetParam()) + u"Hang Out");
    Hwnd room = aol->Room();
    ASSERT_NE(room, 0u);
    EXPECT_NE(room, old);
    EXPECT_FALSE(desk->Exists(old));
    EXPECT_EQ(plat::ReadCaption(room, 100), u"Hang Out");
    EXPECT_EQ(desk->Children(aol->ClientArea()).front(), room);
    // The members are those of "Hang Out", with the client's own member among them; nobody is
    // carried over from the old room.
    EXPECT_EQ(aol->Members(), (std::vector<Ansi>{"JoeSmith", "Max", "Lou"}));
    EXPECT_EQ(aol->Keywords().back(), Ansi(GetParam()) + "Hang Out");
}

// The prefixes differ in the number after the colon, and each must open the room in the same way.
INSTANTIATE_TEST_SUITE_P(Prefixes, RoomLink,
                         ::testing::Values("aol://2719:2-2-", "aol://2719:21-2-",
                                           "aol://2719:61-2-"));

TEST_F(SimClient, KeywordIsTrimmedOfSpacesAtBothEnds) {
    InProcessClient aol;
    TypeKeyword(u"  aol://2719:2-2-Hang Out  ");
    // The space inside "Hang Out" stays; the ones at the ends go, including the one TypeKeyword
    // itself adds.
    EXPECT_EQ(aol->Keywords(), (std::vector<Ansi>{"aol://2719:2-2-Hang Out"}));
    EXPECT_EQ(desk->WindowText(aol->Room()), "Hang Out");
}

TEST_F(SimClient, UnknownKeywordDoesNothing) {
    InProcessClient aol;
    Hwnd room = aol->Room();
    TypeKeyword(u"weather");
    // The keyword is recorded although nothing comes of it, so the record tells what was typed and
    // not what was understood.
    EXPECT_EQ(aol->Keywords(), (std::vector<Ansi>{"weather"}));
    EXPECT_EQ(aol->Room(), room);
    // Searched without a caption, so a dialog box of any title would fail the test.
    EXPECT_EQ(plat::FindTopWindow("#32770", nullptr), 0u);
}

TEST_F(SimClient, ClosedRoomShowsTheMessageBoxThatSpaceDismisses) {
    InProcessClient aol;
    Hwnd room = aol->Room();
    TypeKeyword(u"aol://2719:2-2-Full House");
    Text caption = u"America Online";
    Hwnd box = plat::FindTopWindow("#32770", &caption);
    ASSERT_NE(box, 0u);
    EXPECT_EQ(desk->Owner(box), aol.Pid());
    Text ok = u"OK";
    Hwnd button = plat::FindChildWindow(box, 0, "Button", &ok);
    ASSERT_NE(button, 0u);
    // The icon's place, then the text, as in the real box.
    const Hwnd icon = plat::FindChildWindow(box, 0, "Static", nullptr);
    EXPECT_EQ(plat::ReadCaption(icon, 100), Text());
    EXPECT_EQ(plat::ReadCaption(plat::FindChildWindow(box, icon, "Static", nullptr), 100),
              u"The room you requested is full.");
    // A refused link leaves the room the member was in open.
    EXPECT_EQ(aol->Room(), room);

    // The button is pressed by the key going down and up again, with the focus playing no part
    // since both go straight to it. The box is checked after DoEvents, once its closing has been
    // handled.
    SendTo(button, msg::WM_KEYDOWN, 32);
    SendTo(button, msg::WM_KEYUP, 32);
    desk->DoEvents();
    EXPECT_FALSE(desk->Exists(box));
}

TEST_F(SimClient, RoomOpensAfterTheSetDelay) {
    InProcessClient aol;
    aol->SetOpenDelay(2.0);
    Hwnd old = aol->Room();
    TypeKeyword(u"aol://2719:2-2-Lobby");
    // Until the delay has passed the old room stays open, so the client is not without a room in
    // the meantime. The steps reach 1.0 and then 2.5, on either side of 2.0.
    EXPECT_EQ(aol->Room(), old);
    desk->Advance(1.0);
    EXPECT_EQ(aol->Room(), old);
    desk->Advance(1.5);
    EXPECT_EQ(desk->WindowText(aol->Room()), "Lobby");
}

// ---- The member window

TEST_F(SimClient, DoubleClickOpensTheMemberWindowOfTheSelectedEntry) {
    InProcessClient aol;
    Hwnd list = aol->RoomList();
    // Index 2 is Ann. The double click below carries no position, so the selection decides whose
    // window opens.
    SendTo(list, msg::LB_SETCURSEL, 2);
    plat::PostToWindow(list, msg::WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(aol->MemberWindow(), 0u);  // posted: not handled yet
    desk->DoEvents();
    Hwnd member = aol->MemberWindow();
    ASSERT_NE(member, 0u);
    EXPECT_EQ(desk->WindowText(member), "Ann");
    EXPECT_EQ(desk->Parent(member), aol->ClientArea());
    EXPECT_EQ(ChildClasses(member),
              (std::vector<std::string>{"_AOL_Checkbox", "_AOL_Static", "_AOL_Glyph",
                                        "_AOL_Icon", "_AOL_Icon"}));
    EXPECT_EQ(desk->Children(aol->ClientArea()).front(), member);
}

TEST_F(SimClient, CheckBoxTogglesOnClicksAndTheClientRemembersTheIgnored) {
    InProcessClient aol;
    Hwnd list = aol->RoomList();
    SendTo(list, msg::LB_SETCURSEL, 3);
    plat::PostToWindow(list, msg::WM_LBUTTONDBLCLK, 0, 0);
    desk->DoEvents();
    Hwnd box = aol->MemberCheckBox();
    ASSERT_NE(box, 0u);
    // The starting state, so that the first click is seen to tick the box and the second to clear
    // it.
    EXPECT_EQ(SendTo(box, msg::BM_GETCHECK), 0);

    plat::PostToWindow(box, msg::WM_LBUTTONDOWN, 0, 0);
    plat::PostToWindow(box, msg::WM_LBUTTONUP, 0, 0);
    desk->DoEvents();
    EXPECT_NE(SendTo(box, msg::BM_GETCHECK), 0);
    // The tick is more than a mark on the window: the client adds the member to its ignored set,
    // and the second click takes it out again.
    EXPECT_EQ(aol->Ignored(), (std::set<Ansi>{"ZoeQ"}));

    plat::PostToWindow(box, msg::WM_LBUTTONDOWN, 0, 0);
    plat::PostToWindow(box, msg::WM_LBUTTONUP, 0, 0);
    desk->DoEvents();
    EXPECT_EQ(SendTo(box, msg::BM_GETCHECK), 0);
    EXPECT_TRUE(aol->Ignored().empty());

    // An up without a down is no click.
    plat::PostToWindow(box, msg::WM_LBUTTONUP, 0, 0);
    desk->DoEvents();
    EXPECT_EQ(SendTo(box, msg::BM_GETCHECK), 0);
}

TEST_F(SimClient, MemberWindowClosesAndReopensTicked) {
    InProcessClient aol;
    Hwnd list = aol->RoomList();
    SendTo(list, msg::LB_SETCURSEL, 0);
    plat::PostToWindow(list, msg::WM_LBUTTONDBLCLK, 0, 0);
    desk->DoEvents();
    Hwnd member = aol->MemberWindow();
    // Setting the check by message has the same effect on the ignored set as a click.
    SendTo(aol->MemberCheckBox(), msg::BM_SETCHECK, 1);
    EXPECT_EQ(aol->Ignored(), (std::set<Ansi>{"Bob"}));
    plat::PostToWindow(member, msg::WM_CLOSE, 0, 0);
    desk->DoEvents();
    EXPECT_FALSE(desk->Exists(member));
    EXPECT_EQ(aol->MemberWindow(), 0u);

    // The list still has Bob selected, so no new selection is needed. The first window is gone, so
    // the tick seen below must come from the client's ignored set.
    plat::PostToWindow(list, msg::WM_LBUTTONDBLCLK, 0, 0);
    desk->DoEvents();
    EXPECT_NE(SendTo(aol->MemberCheckBox(), msg::BM_GETCHECK), 0);
}

TEST_F(SimClient, DoubleClickWithoutSelectionOpensNothing) {
    InProcessClient aol;
    // A new list has nothing selected, and the double click does not select an entry by itself.
    plat::PostToWindow(aol->RoomList(), msg::WM_LBUTTONDBLCLK, 0, 0);
    desk->DoEvents();
    EXPECT_EQ(aol->MemberWindow(), 0u);
}

// ---- Menu bar

TEST_F(SimClient, MenuCommandsAreRecorded) {
    InProcessClient aol;
    Hwnd frame = plat::FindTopWindow("AOL Frame25", nullptr);
    MenuHandle bar = plat::MenuBarOf(frame);
    ASSERT_NE(bar, 0u);
    EXPECT_GE(plat::MenuItemCount(bar), 3);
    MenuHandle file = plat::SubMenuAt(bar, 0);
    EXPECT_EQ(plat::MenuItemText(bar, 0, 100, msg::MF_BYPOSITION), u"&File");
    // Positions count from 0: the separator is item 3 and "Exit" item 4. The id is read from the
    // menu, so the test follows the path from position to command id that the library would take.
    std::int32_t exitId = plat::MenuItemId(file, 4);
    // Without MF_BYPOSITION in the flags the number is taken as a command id, so the same item is
    // found again by its id.
    EXPECT_EQ(plat::MenuItemText(file, static_cast<std::uint32_t>(exitId), 100, 1), u"E&xit");
    EXPECT_EQ(plat::MenuItemId(file, 3), 0);  // separator
    MenuHandle window = plat::SubMenuAt(bar, 2);
    EXPECT_EQ(plat::MenuItemId(window, 2), -1);  // opens a submenu

    SendTo(frame, msg::WM_COMMAND, static_cast<std::uintptr_t>(exitId));
    SendTo(frame, msg::WM_COMMAND, static_cast<std::uintptr_t>(plat::MenuItemId(file, 0)));
    // The commands are kept in the order sent, "Exit" before "New".
    EXPECT_EQ(aol->MenuCommands(),
              (std::vector<std::int32_t>{simclient::menu::kExit, simclient::menu::kNew}));
    EXPECT_TRUE(aol.Running());  // "Exit" is only recorded
}

// ---- Going away and coming back

TEST_F(SimClient, ClientGoesAwayAndComesBack) {
    InProcessClient aol;
    // Kept by value, because the client that comes back runs under another process id; an id
    // remembered from before no longer names it.
    sim::Pid first = aol.Pid();
    aol.Quit();
    EXPECT_FALSE(aol.Running());
    EXPECT_EQ(plat::FindTopWindow("AOL Frame25", nullptr), 0u);
    // While the client is away there is no core to hand out, so asking for it throws instead of
    // giving a stale object.
    EXPECT_THROW(aol.Core(), std::logic_error);

    // Without a fixture given, the client comes back with the demo room's four members.
    aol.Restart();
    EXPECT_NE(aol.Pid(), first);
    EXPECT_NE(plat::FindTopWindow("AOL Frame25", nullptr), 0u);
    EXPECT_EQ(aol->Members().size(), 4u);
}

TEST_F(SimClient, EventsAreReportedAsHexLines) {
    InProcessClient aol;
    std::vector<std::string> events;
    aol->SetEventSink([&](const std::string& e) { events.push_back(e); });
    // U+00F8 is outside ASCII and must be reported as its one Windows-1252 byte, f8, after 68 69
    // for "hi".
    plat::SendSetText(aol->EntryBox(), u"hi\u00F8", kTimeout);
    SendTo(aol->EntryBox(), msg::WM_CHAR, 13);
    TypeKeyword(u"aol://2719:2-2-Staff Only");
    // The whole list is compared, so the order counts as well: the keyword is reported before the
    // box that refuses it, and no further event may slip in between.
    EXPECT_EQ(events,
              (std::vector<std::string>{
                  "said 6869f8",
                  // "aol://2719:2-2-Staff Only"
                  "keyword 616f6c3a2f2f323731393a322d322d5374616666204f6e6c79",
                  // "You are not allowed to enter that room."
                  "box 596f7520617265206e6f7420616c6c6f77656420746f20656e7465722074686174"
                  "20726f6f6d2e"}));
}

}  // namespace
}  // namespace aol
