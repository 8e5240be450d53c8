// Menu commands by position and by text, on the simulated client's menu bar
// and on small menu bars built straight on the simulated desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/menus.h"
#include "client/settings.h"
#include "platform/messages.h"
#include "platform/sim/desktop.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using sim::Desktop;
namespace menu = simclient::menu;

// The simulated client's menu bar:
//   &File:   &New, &Open...<tab>Ctrl+O, &Save, separator, E&xit
//   &Edit:   &Undo<tab>Ctrl+Z, Cu&t<tab>Ctrl+X, &Copy<tab>Ctrl+C, &Paste<tab>Ctrl+V
//   &Window: &Cascade, &Tile, &Arrange (submenu: Arrange &Icons), separator, C&lose All
//   Sign &Off: &Sign Off, S&witch Screen Name
//   &Help:   &Help Topics, &About America Online
class ClientMenus : public ::testing::Test {
protected:
    void SetUp() override {
        Desktop::Reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
        aol = std::make_unique<simclient::InProcessClient>(simclient::DemoFixture());
    }
    void TearDown() override { aol.reset(); }
    const std::vector<std::int32_t>& Commands() { return (*aol)->MenuCommands(); }

    std::unique_ptr<simclient::InProcessClient> aol;
};

struct ByText {
    const char16_t* text;
    std::int32_t expected;  // 0: nothing runs
};

class RunMenuByTextCases : public ClientMenus, public ::testing::WithParamInterface<ByText> {};

TEST_P(RunMenuByTextCases, RunsTheFirstItemContainingTheText) {
    RunMenuByText(GetParam().text);
    if (GetParam().expected == 0) {
        EXPECT_TRUE(Commands().empty());
    } else {
        EXPECT_EQ(Commands(), std::vector<std::int32_t>{GetParam().expected});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RunMenuByTextCases,
    ::testing::Values(ByText{u"exit", 0},                // the ampersand is compared
                      ByText{u"e&xit", menu::kExit},
                      ByText{u"E&XIT", menu::kExit},     // letter case is not
                      ByText{u"xit", menu::kExit},
                      ByText{u"", menu::kNew},           // every text holds the empty one
                      ByText{u"&s", menu::kSave},        // File before Sign Off
                      ByText{u"&c", menu::kCopy},        // Edit before Window's &Cascade
                      ByText{u"ctrl+", menu::kOpen},     // the shortcut is part of the text
                      ByText{u"\tctrl+x", menu::kCut},
                      ByText{u"arrange &i", 0},          // inside a submenu: not walked
                      ByText{u"&arrange", 0},            // the submenu's own item is passed over
                      ByText{u"nowhere", 0}));

TEST_F(ClientMenus, RunMenuCommandByPosition) {
    struct Case {
        int menuAt, itemAt;
        std::int32_t expected;  // 0: nothing sent
    };
    const Case cases[] = {
        {0, 0, menu::kNew},  {0, 4, menu::kExit}, {1, 2, menu::kCopy},
        {4, 1, menu::kAbout},
        {0, 3, 0},           // separator
        {2, 2, 0},           // opens a submenu (id -1)
        {5, 0, 0},           // past the last menu
        {0, 5, 0},           // past the last item
        {-1, 0, 0},          {0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.menuAt) + "," + std::to_string(c.itemAt));
        const std::size_t before = Commands().size();
        RunMenuCommand(c.menuAt, c.itemAt);
        if (c.expected == 0) {
            EXPECT_EQ(Commands().size(), before);
        } else {
            ASSERT_EQ(Commands().size(), before + 1);
            EXPECT_EQ(Commands().back(), c.expected);
        }
    }
}

TEST_F(ClientMenus, MenuCommandsAreSentToTheFrame) {
    Desktop& desk = Desktop::Current();
    desk.ClearLog();
    RunMenuCommand(4, 0);
    RunMenuByText(u"&about");
    std::vector<Desktop::Delivered> commands;
    for (const auto& d : desk.Log())
        if (d.message == msg::WM_COMMAND) commands.push_back(d);
    ASSERT_EQ(commands.size(), 2u);
    for (const auto& d : commands) {
        EXPECT_EQ(d.window, (*aol)->Frame());
        EXPECT_FALSE(d.posted);
        EXPECT_EQ(d.lParam, 0);
    }
    EXPECT_EQ(commands[0].wParam, static_cast<std::uintptr_t>(menu::kHelpTopics));
    EXPECT_EQ(commands[1].wParam, static_cast<std::uintptr_t>(menu::kAbout));
}

TEST_F(ClientMenus, UnreadableMenuBarSendsNothing) {
    Desktop& desk = Desktop::Current();
    desk.SetMenusUnreadable(true);
    desk.ClearLog();
    RunMenuByText(u"");
    RunMenuByText(u"e&xit");
    RunMenuCommand(0, 0);
    EXPECT_TRUE(Commands().empty());
    for (const auto& d : desk.Log()) EXPECT_NE(d.message, msg::WM_COMMAND);
}

TEST_F(ClientMenus, NoClientNoCommand) {
    aol->Quit();
    RunMenuByText(u"");
    RunMenuCommand(0, 0);
    for (const auto& d : Desktop::Current().Log()) EXPECT_NE(d.message, msg::WM_COMMAND);
}

// A frame of our own whose menus hold what the client's do not: an item
// text longer than the 99 characters read, a separator first, two items
// with the same text in one menu.
class OwnMenus : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
        sim::Pid pid = desk->CreateProcess("aol");
        frame = desk->CreateWindow(pid, "AOL Frame25", "America Online", 0, sim::Behaviour::Plain,
                                   [this](Hwnd, std::uint32_t m, std::uintptr_t wp,
                                          std::intptr_t) -> std::optional<std::intptr_t> {
                                       if (m == msg::WM_COMMAND) ran.push_back(static_cast<std::int32_t>(wp));
                                       return std::nullopt;
                                   });
        MenuHandle bar = desk->CreateMenu();
        MenuHandle first = desk->CreateMenu();
        desk->AppendSeparator(first);
        desk->AppendItem(first, 11, "&Twin");
        desk->AppendItem(first, 12, "&Twin");
        desk->AppendItem(first, 13, std::string(99, 'a') + "ZZ");
        desk->AppendSubmenu(bar, first, "&First");
        desk->SetMenu(frame, bar);
    }

    Desktop* desk = nullptr;
    Hwnd frame = 0;
    std::vector<std::int32_t> ran;
};

TEST_F(OwnMenus, EmptyTextPassesOverALeadingSeparator) {
    RunMenuByText(u"");
    EXPECT_EQ(ran, std::vector<std::int32_t>{11});
}

TEST_F(OwnMenus, TheHigherOfTwoMatchingItemsRuns) {
    RunMenuByText(u"&twin");
    EXPECT_EQ(ran, std::vector<std::int32_t>{11});
}

TEST_F(OwnMenus, OnlyTheFirst99CharactersOfAnItemAreCompared) {
    RunMenuByText(u"aZ");  // would match at characters 99 and 100
    EXPECT_TRUE(ran.empty());
    RunMenuByText(Text(99, u'a'));
    EXPECT_EQ(ran, std::vector<std::int32_t>{13});
}

}  // namespace
}  // namespace aol
