// Keyword navigation, the room roster, the room names read from the
// client's memory and the menu routines, against the simulated client
// running as a separate Windows program (aolsim.exe).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/chat_room.h"
#include "chat/room_names.h"
#include "chat/roster.h"
#include "client/keyword.h"
#include "client/menus.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/win32/win32.h"
#include "wine/child_process.h"

#ifdef AOL_SIMCLIENT_EXE
#include "simclient/client.h"
#include "simclient/control.h"
#include "wine/fresh_aolsim.h"
#endif

namespace aol {
namespace {

#ifdef AOL_SIMCLIENT_EXE

using wine_tests::WindowsPath;

using wine_tests::CountOf;
using wine_tests::Hex;


// A fresh aolsim.exe for each test (the demo fixture: JoeSmith in "Town
// Square" with Bob, Ann and ZoeQ; the closed rooms "Full House" and "Staff
// Only"), so that rooms opened by one test do not meet the next.
class ClientRosterTest : public wine_tests::FreshAolSimTest {
protected:
    void SetUp() override { StartWith("demo", "aolsim_roster"); }
};

// A window of this program holding a real list box and a real combo box.
class ProgramLists {
public:
    ProgramLists() {
        form_ = CreateWindowExA(0, "STATIC", "Program Lists", WS_POPUP, 0, 0, 300, 300, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
        list_ = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE, 0, 0, 150, 200, form_,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
        combo_ = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 150, 0,
                                 150, 200, form_, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    ~ProgramLists() { DestroyWindow(form_); }
    ProgramLists(const ProgramLists&) = delete;
    ProgramLists& operator=(const ProgramLists&) = delete;

    Hwnd List() const { return plat::win32::FromHwnd(list_); }
    Hwnd Combo() const { return plat::win32::FromHwnd(combo_); }

    std::vector<Ansi> ListItems() const { return Items(list_, LB_GETCOUNT, LB_GETTEXT); }
    std::vector<Ansi> ComboItems() const { return Items(combo_, CB_GETCOUNT, CB_GETLBTEXT); }
    Ansi ComboShown() const {
        char text[64] = {};
        GetWindowTextA(combo_, text, sizeof text);
        return text;
    }

private:
    static std::vector<Ansi> Items(HWND box, UINT count, UINT get) {
        std::vector<Ansi> out;
        const LRESULT n = SendMessageA(box, count, 0, 0);
        for (LRESULT i = 0; i < n; ++i) {
            char text[64] = {};
            SendMessageA(box, get, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            out.push_back(text);
        }
        return out;
    }

    HWND form_ = nullptr, list_ = nullptr, combo_ = nullptr;
};

TEST_F(ClientRosterTest, ARoomOpenedByLinkIsWaitedFor) {
    ASSERT_TRUE(simclient::SendControl(process_, "open-delay 0.5"));
    Text name = u"Hang Out";
    OpenRoom2(name);
    WaitForRoom(name);
    EXPECT_EQ(name, u"hangout");
    EXPECT_EQ(GetCaption(FindChatRoom()), u"Hang Out");
    // The space typed after the link lands in front of it in a real edit
    // control; the client trims it.
    EXPECT_TRUE(LogHas("keyword " + Hex("aol://2719:2-2-Hang Out")));
    EXPECT_TRUE(LogHas("room " + Hex("Hang Out")));
}

TEST_F(ClientRosterTest, TheClientsMessageBoxIsDismissedWithTheSpaceKey) {
    Text name = u"Full House";
    OpenRoom21(name);
    const double began = plat::MonotonicSeconds();
    WaitForRoom(name);
    EXPECT_LT(plat::MonotonicSeconds() - began, 4.0);
    ASSERT_TRUE(LogHas("keyword " + Hex("aol://2719:21-2-Full House")));
    EXPECT_NE(Log().find("box "), std::string::npos) << "the client showed no box";
    const Text caption = u"America Online";
    EXPECT_EQ(plat::FindTopWindow("#32770", &caption), 0u) << "the box is still up";
    EXPECT_EQ(GetCaption(FindChatRoom()), u"Town Square");
}

TEST_F(ClientRosterTest, IgnoreByIndexTicksTheMemberWindowsBoxInTheOtherProcess) {
    IgnoreByIndex(2);  // Bob, JoeSmith, Ann, ZoeQ
    EXPECT_TRUE(LogHas("member-window " + Hex("Ann")));
    EXPECT_TRUE(LogHas("ignore " + Hex("Ann") + " on"));
    Settle();
    EXPECT_TRUE(WaitFor([] { return FindMemberWindow() == 0; })) << "the member window stayed open";
    Settle();
    EXPECT_EQ(CountOf(Log(), "ignore "), 1u) << "the box was clicked again:\n" << Log();
}

TEST_F(ClientRosterTest, IgnoreByIndexOutsideTheListOpensNothing) {
    IgnoreByIndex(4);
    IgnoreByIndex(-1);
    Settle();
    EXPECT_EQ(Log().find("member-window "), std::string::npos);
}

TEST_F(ClientRosterTest, IgnoreByNameFindsTheEntryWhateverTheCaseButNotTheMember) {
    IgnoreByName(u"JOESMITH");
    Settle();
    EXPECT_EQ(Log().find("member-window "), std::string::npos);
    IgnoreByName(u"zoeq");
    EXPECT_TRUE(LogHas("ignore " + Hex("ZoeQ") + " on"));
}

TEST_F(ClientRosterTest, AddRoomToListFillsARealListBoxFromTheOtherProcessMemory) {
    ProgramLists lists;
    AddRoomToList(lists.List(), false);
    EXPECT_EQ(lists.ListItems(), (std::vector<Ansi>{"Bob", "Ann", "ZoeQ"}));
    ASSERT_TRUE(simclient::SendControl(process_, "join Zo\xC3\xAB Quinn Smithe"));  // 16 bytes
    AddRoomToList(lists.List(), true);
    EXPECT_EQ(lists.ListItems(), (std::vector<Ansi>{"Bob", "Ann", "ZoeQ", "Bob", "JoeSmith", "Ann",
                                                    "ZoeQ", "Zo\xEB Quinn Smithe"}));
}

TEST_F(ClientRosterTest, AddRoomToComboShowsTheFirstItem) {
    ProgramLists lists;
    SendMessageA(plat::win32::ToHwnd(lists.Combo()), CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>("Earlier"));
    AddRoomToCombo(lists.Combo(), true);
    EXPECT_EQ(lists.ComboItems(),
              (std::vector<Ansi>{"Earlier", "Bob", "JoeSmith", "Ann", "ZoeQ"}));
    EXPECT_EQ(lists.ComboShown(), "Earlier");
}

TEST_F(ClientRosterTest, AnnounceRoomCountSaysBothLinesByteExact) {
    EXPECT_EQ(AnnounceRoomCount(), 4);
    EXPECT_TRUE(LogHas("said " + Hex("</b>\x8B\xAC\xAD\x9B m\xF8rkav\xEBl \xAD\x9B by: vorlund")));
    EXPECT_TRUE(LogHas("said " + Hex("</b>\x8B\xAC\xAD\x9B [4] peeps \xAD\x9B in this room")));
}

TEST_F(ClientRosterTest, MenuRoutinesRunTheCommandOrSendNothingWhenTheMenuCannotBeRead) {
    const MenuHandle bar = plat::MenuBarOf(FindFrame());
    ASSERT_NE(bar, 0u);
    const bool readable = plat::MenuItemCount(bar) >= 0;
    RecordProperty("menu_bar_readable", readable ? "yes" : "no");
    RunMenuByText(u"e&xit");
    RunMenuCommand(4, 1);
    Settle();
    if (readable) {
        // Windows: the menu bar of another process can be read.
        EXPECT_TRUE(LogHas("menu 104"));
        EXPECT_TRUE(LogHas("menu 502"));
    } else {
        // Wine: the menu bar of another process reads as no menu at all.
        EXPECT_EQ(Log().find("menu "), std::string::npos);
        EXPECT_NE(FindFrame(), 0u) << "the client went away";
    }
}

#else

TEST(ClientRosterTest, NeedsTheSimulatedClient) {
    GTEST_SKIP() << "aolsim.exe is not part of this build";
}

#endif

}  // namespace
}  // namespace aol
