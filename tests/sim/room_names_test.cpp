// Reading the room list's screen names out of the simulated client's memory
// into list and combo boxes of the program, and ignoring a member by name.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "chat/room_names.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using sim::Behaviour;
using sim::Desktop;

class RoomNames : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(5.0);
        const sim::Pid program = desk->ProgramPid();
        form = desk->CreateWindow(program, "ThunderRT5Form", "Room", 0);
        list = desk->CreateWindow(program, "ThunderRT5ListBox", "", form, Behaviour::ListBox);
        combo = desk->CreateWindow(program, "ThunderRT5ComboBox", "", form, Behaviour::ComboBox);
    }
    void TearDown() override {
        aol.reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
    }

    // The member (screenName) in a room with the others; self at selfAt.
    void Start(const Ansi& screenName, std::vector<Ansi> others, int selfAt) {
        simclient::Fixture fixture;
        fixture.screenName = screenName;
        fixture.children.push_back(simclient::WelcomeChild());
        fixture.children.push_back(simclient::RoomChild("Town Square", std::move(others), selfAt));
        aol = std::make_unique<simclient::InProcessClient>(fixture);
    }
    simclient::Client& Client() { return aol->Core(); }

    std::vector<Ansi> Texts(Hwnd box) {
        std::vector<Ansi> out;
        for (const sim::ListItem& item : desk->Items(box)) out.push_back(item.text);
        return out;
    }

    // Points the room list entry at index to an entry record of our own
    // whose member record address is memberRecord.
    void PointEntryAt(int index, std::uint32_t memberRecord) {
        const std::uint32_t entry = desk->Alloc(aol->Pid(), 32);
        unsigned char bytes[4] = {static_cast<unsigned char>(memberRecord),
                                  static_cast<unsigned char>(memberRecord >> 8),
                                  static_cast<unsigned char>(memberRecord >> 16),
                                  static_cast<unsigned char>(memberRecord >> 24)};
        desk->WriteMemory(aol->Pid(), entry + 24, bytes, 4);
        desk->Items(Client().RoomList())[static_cast<std::size_t>(index)].data = entry;
    }

    Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
    Hwnd form = 0, list = 0, combo = 0;
};

TEST_F(RoomNames, ThreeMembersWithoutAndWithSelf) {
    Start("JoeSmith", {"Ann", "Bo"}, 1);  // Ann, JoeSmith, Bo
    AddRoomToList(list, false);
    EXPECT_EQ(Texts(list), (std::vector<Ansi>{"Ann", "Bo"}));
    AddRoomToList(list, true);  // the list is not emptied first
    EXPECT_EQ(Texts(list), (std::vector<Ansi>{"Ann", "Bo", "Ann", "JoeSmith", "Bo"}));
    EXPECT_EQ(desk->OpenProcessHandles(), 0);
}

TEST_F(RoomNames, TheOwnNameIsComparedWithItsCase) {
    Start("JoeSmith", {"joesmith", "JOESMITH"}, 2);
    AddRoomToList(list, false);
    EXPECT_EQ(Texts(list), (std::vector<Ansi>{"joesmith", "JOESMITH"}));
}

TEST_F(RoomNames, NamesOfSixteenBytesWithoutAZeroAreReadWhole) {
    aol = std::make_unique<simclient::InProcessClient>(*simclient::NamedFixture("long-names"));
    AddRoomToList(list, true);
    EXPECT_EQ(Texts(list), (std::vector<Ansi>{"ABCDEFGHIJKLMNOP", "Zo\xEB Quinn Smithe", "JoeSmith",
                                              "FifteenCharsAbc", "Bo"}));
}

TEST_F(RoomNames, ReadEntryNameThroughAnOpenedProcess) {
    Start("JoeSmith", {"Ann", "Zo\xEB"}, 0);
    const Hwnd roomList = Client().RoomList();
    std::uint32_t pid = 0;
    plat::WindowThreadProcess(roomList, &pid);
    const ProcessHandle process = plat::OpenClientProcess(msg::PROCESS_VM_READ, false, pid);
    ASSERT_NE(process, 0u);
    EXPECT_EQ(ReadEntryName(process, roomList, 0), u"JoeSmith");
    EXPECT_EQ(ReadEntryName(process, roomList, 2), u"Zo\u00EB");
    EXPECT_EQ(ReadEntryName(process, roomList, 3), Text());   // no such entry
    EXPECT_EQ(ReadEntryName(process, roomList, -1), Text());
    EXPECT_EQ(ReadEntryName(0, roomList, 0), Text());          // no process
    plat::CloseProcess(process);
}

TEST_F(RoomNames, RecordsThatCannotBeReadGiveTheEmptyName) {
    Start("JoeSmith", {"Ann", "Bo", "Cy", "Dee"}, 0);
    // Entry 1: a member record whose name runs past the end of its block:
    // the read fails part way and must not leave the bytes it got.
    const std::uint32_t shortBlock = desk->Alloc(aol->Pid(), 10);
    desk->WriteMemory(aol->Pid(), shortBlock + 6, "Abcd", 4);
    PointEntryAt(1, shortBlock);
    // Entry 2: the entry record itself cannot be read.
    desk->Items(Client().RoomList())[2].data = 0x7FFF0000u;
    // Entry 3: an entry record pointing at nothing.
    PointEntryAt(3, 0);
    AddRoomToList(list, true);
    EXPECT_EQ(Texts(list), (std::vector<Ansi>{"JoeSmith", "", "", "", "Dee"}));
    EXPECT_EQ(desk->OpenProcessHandles(), 0);
}

TEST_F(RoomNames, TheProcessIsOpenedForReadingAlone) {
    Start("JoeSmith", {"Ann"}, 0);
    desk->SetAllowedAccess(aol->Pid(), msg::PROCESS_VM_READ);
    AddRoomToList(list, true);
    EXPECT_EQ(desk->LastOpenAccess(), msg::PROCESS_VM_READ);
    EXPECT_EQ(Texts(list), (std::vector<Ansi>{"JoeSmith", "Ann"}));
}

TEST_F(RoomNames, AProcessThatCannotBeOpenedAddsNothing) {
    Start("JoeSmith", {"Ann"}, 0);
    desk->SetAllowedAccess(aol->Pid(), 0);
    AddRoomToList(list, true);
    EXPECT_TRUE(Texts(list).empty());
    Send(combo, msg::CB_ADDSTRING, 0, reinterpret_cast<std::intptr_t>("Kept"));
    AddRoomToCombo(combo, true);
    EXPECT_EQ(Texts(combo), std::vector<Ansi>{"Kept"});
    EXPECT_EQ(desk->WindowText(combo), "Kept");
    IgnoreByName(u"Ann");
    EXPECT_TRUE(Client().Ignored().empty());
    EXPECT_EQ(desk->OpenProcessHandles(), 0);
}

TEST_F(RoomNames, NoChatRoomDoesNothing) {
    aol = std::make_unique<simclient::InProcessClient>(*simclient::NamedFixture("empty"));
    AddRoomToList(list, true);
    AddRoomToCombo(combo, true);
    IgnoreByName(u"Ann");
    EXPECT_TRUE(Texts(list).empty());
    EXPECT_TRUE(Texts(combo).empty());
    EXPECT_EQ(desk->WindowText(combo), "");
    EXPECT_EQ(desk->OpenProcessHandles(), 0);
}

TEST_F(RoomNames, TheComboShowsItsFirstItemAlsoOneItHeldBefore) {
    Start("JoeSmith", {"Ann", "Bo"}, 1);
    AddRoomToCombo(combo, false);
    EXPECT_EQ(Texts(combo), (std::vector<Ansi>{"Ann", "Bo"}));
    EXPECT_EQ(desk->WindowText(combo), "Ann");
    EXPECT_EQ(desk->Selection(combo), 0);

    desk->Items(combo).clear();
    Send(combo, msg::CB_ADDSTRING, 0, reinterpret_cast<std::intptr_t>("Earlier"));
    Send(combo, msg::CB_ADDSTRING, 0, reinterpret_cast<std::intptr_t>("Second"));
    Send(combo, msg::CB_SETCURSEL, 1, 0);
    AddRoomToCombo(combo, true);
    EXPECT_EQ(Texts(combo), (std::vector<Ansi>{"Earlier", "Second", "Ann", "JoeSmith", "Bo"}));
    EXPECT_EQ(desk->WindowText(combo), "Earlier");
    EXPECT_EQ(desk->OpenProcessHandles(), 0);
}

TEST_F(RoomNames, AnItemTheListRefusesIsSkipped) {
    Start("JoeSmith", {"Ann", "Refused", "Bo"}, 0);
    const Hwnd picky = desk->CreateWindow(
        desk->ProgramPid(), "ThunderRT5ListBox", "", form, Behaviour::ListBox,
        [](Hwnd, std::uint32_t m, std::uintptr_t, std::intptr_t lp) -> std::optional<std::intptr_t> {
            if (m == msg::LB_ADDSTRING && std::strcmp(reinterpret_cast<const char*>(lp), "Refused") == 0)
                return -2;  // LB_ERRSPACE
            return std::nullopt;
        });
    AddRoomToList(picky, true);
    EXPECT_EQ(Texts(picky), (std::vector<Ansi>{"JoeSmith", "Ann", "Bo"}));
}

TEST_F(RoomNames, AListThatCountsMoreThanItHoldsEndsAtItsRealEnd) {
    for (int routine = 0; routine < 3; ++routine) {
        SCOPED_TRACE(routine);
        desk->Items(list).clear();
        desk->Items(combo).clear();
        Start("JoeSmith", {"Ann", "Bo"}, 0);  // three entries
        int asked = 0;
        desk->SetWindowProc(Client().RoomList(),
                            [&](Hwnd, std::uint32_t m, std::uintptr_t,
                                std::intptr_t) -> std::optional<std::intptr_t> {
                                if (m == msg::LB_GETITEMDATA) ++asked;
                                if (m == msg::LB_GETCOUNT) return 2147483647;
                                return std::nullopt;
                            });
        if (routine == 0) {
            AddRoomToList(list, true);
            EXPECT_EQ(Texts(list), (std::vector<Ansi>{"JoeSmith", "Ann", "Bo"}));
        } else if (routine == 1) {
            AddRoomToCombo(combo, true);
            EXPECT_EQ(Texts(combo), (std::vector<Ansi>{"JoeSmith", "Ann", "Bo"}));
        } else {
            IgnoreByName(u"Nobody");
            EXPECT_TRUE(Client().Ignored().empty());
        }
        EXPECT_EQ(asked, 4) << "the three entries and the first index past them";
        EXPECT_EQ(desk->OpenProcessHandles(), 0);
        aol.reset();
    }
}

// ---- The client ending or hanging part way through a listing

struct Stop {
    const char* what;
    Desktop::Fault fault;
    bool combo;
};

class ListingStops : public RoomNames, public ::testing::WithParamInterface<Stop> {};

TEST_P(ListingStops, AtTheEntryThatIsNotReadWithNothingAddedForTheRest) {
    const Stop& c = GetParam();
    Start("JoeSmith", {"Ann", "Bo", "Cy", "Dee"}, 0);  // JoeSmith, Ann, Bo, Cy, Dee
    // Messages: the count, then each entry's item data; the third entry's
    // is the fourth.
    desk->InjectFault(aol->Pid(), c.fault, 4);
    const double began = desk->Now();
    const Hwnd target = c.combo ? combo : list;
    if (c.combo) {
        AddRoomToCombo(combo, true);
    } else {
        AddRoomToList(list, true);
    }
    EXPECT_TRUE(desk->Faults().fired);
    EXPECT_EQ(Texts(target), (std::vector<Ansi>{"JoeSmith", "Ann"}));
    if (c.combo) {
        EXPECT_EQ(desk->WindowText(combo), "JoeSmith");
    }
    EXPECT_LE(desk->Now() - began, ClientWaitLimit() + 1.0);
    EXPECT_EQ(desk->OpenProcessHandles(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ListingStops,
    ::testing::Values(Stop{"ListEnds", Desktop::Fault::End, false},
                      Stop{"ListHangs", Desktop::Fault::Hang, false},
                      Stop{"ComboEnds", Desktop::Fault::End, true},
                      Stop{"ComboHangs", Desktop::Fault::Hang, true}),
    [](const ::testing::TestParamInfo<Stop>& p) { return std::string(p.param.what); });

TEST_F(RoomNames, IgnoreByNameStopsLookingWhenTheClientStopsAnswering) {
    Start("JoeSmith", {"Ann", "Bo", "Cy", "Dee"}, 0);
    desk->InjectFault(aol->Pid(), Desktop::Fault::Hang, 3);  // at Ann's item data
    const double began = desk->Now();
    IgnoreByName(u"dee");
    EXPECT_LE(desk->Now() - began, ClientWaitLimit() + 1.0);
    EXPECT_EQ(desk->Faults().messages, 3);  // nothing asked after the first give-up
    EXPECT_EQ(desk->OpenProcessHandles(), 0);
}

// ---- Ignoring by name

struct ByName {
    Ansi screenName;            // the member
    std::vector<Ansi> members;  // the room list, the member included
    const char16_t* given;
    std::set<Ansi> ignored;     // afterwards
};

class IgnoreByNameCases : public RoomNames, public ::testing::WithParamInterface<ByName> {};

TEST_P(IgnoreByNameCases, MatchesWithoutCaseButNeverTheMember) {
    const ByName& c = GetParam();
    simclient::Fixture fixture;
    fixture.screenName = c.screenName;
    fixture.children.push_back(simclient::WelcomeChild());
    fixture.children.push_back(simclient::RoomChild("Town Square", c.members, -1));
    aol = std::make_unique<simclient::InProcessClient>(fixture);
    IgnoreByName(c.given);
    EXPECT_EQ(Client().Ignored(), c.ignored);
    EXPECT_EQ(desk->OpenProcessHandles(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Names, IgnoreByNameCases,
    ::testing::Values(
        ByName{"Ann", {"Bob", "JoeSmith", "Ann"}, u"JOESMITH", {"JoeSmith"}},
        ByName{"JoeSmith", {"Bob", "JoeSmith", "Ann"}, u"JOESMITH", {}},
        ByName{"JoeSmith", {"Bob", "JoeSmith", "Ann"}, u"JoeSmith", {}},
        ByName{"JoeSmith", {"JoeSmith", "joesmith"}, u"JoeSmith", {"joesmith"}},
        ByName{"Ann", {"Bob", "JoeSmith"}, u"Joe Smith", {}},  // spaces count
        ByName{"Ann", {"Bo", "bo", "Ann"}, u"BO", {"Bo"}},      // the first match only
        ByName{"Ann", {"Bob", "Ann"}, u"", {}}));

TEST_F(RoomNames, TheHandleIsClosedBeforeTheMatchIsIgnored) {
    Start("Ann", {"Bob", "JoeSmith"}, 0);
    int openWhileIgnoring = -1;
    const int pass = desk->OnEveryPass([&] {
        if (openWhileIgnoring < 0 && Client().MemberWindow() != 0)
            openWhileIgnoring = desk->OpenProcessHandles();
    });
    IgnoreByName(u"joesmith");
    desk->RemovePassAction(pass);
    EXPECT_EQ(Client().Ignored(), std::set<Ansi>{"JoeSmith"});
    EXPECT_EQ(openWhileIgnoring, 0);
    EXPECT_EQ(desk->OpenProcessHandles(), 0);
}

TEST_F(RoomNames, AnEmptyRecordMatchesOnlyTheEmptyName) {
    Start("Ann", {"Bob"}, 0);
    PointEntryAt(1, 0);  // Bob's entry now reads as the empty name
    IgnoreByName(u"Bob");
    EXPECT_TRUE(Client().Ignored().empty());
    IgnoreByName(u"");
    EXPECT_EQ(Client().Ignored(), std::set<Ansi>{"Bob"});  // the client ignores the entry's member
}

}  // namespace
}  // namespace aol
