// Clicks, keys, closing, showing, hiding and dragging, on windows built
// straight on the simulated desktop.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "client/actions.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "local/slides.h"
#include "platform/messages.h"
#include "platform/sim/desktop.h"

namespace aol {
namespace {

using sim::Behaviour;
using sim::Desktop;

// Each test gets a fresh desktop holding one client process with a parent window and a button in
// it. An action is judged from two sides: the desktop's log shows which messages reached a window
// and whether they were sent or posted, and pressed shows whether the button then notified its
// parent.
class Actions : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
        client = desk->CreateProcess("aol");
        parent = desk->CreateWindow(client, "AOL Child", "Send Instant Message", 0,
                                    Behaviour::Plain,
                                    [this](Hwnd, std::uint32_t m, std::uintptr_t,
                                           std::intptr_t lp) -> std::optional<std::intptr_t> {
                                        // For a control's WM_COMMAND, lParam carries the control's
                                        // handle, so pressed records which button was clicked.
                                        if (m == msg::WM_COMMAND) pressed.push_back(static_cast<Hwnd>(lp));
                                        // An empty result leaves the message to the window's own
                                        // behaviour, so WM_CLOSE still closes the parent.
                                        return std::nullopt;
                                    });
        button = desk->CreateWindow(client, "Button", "OK", parent, Behaviour::Button);
    }

    // Messages delivered to one window, in order.
    std::vector<Desktop::Delivered> To(Hwnd window) const {
        std::vector<Desktop::Delivered> out;
        for (const Desktop::Delivered& d : desk->Log())
            if (d.window == window) out.push_back(d);
        return out;
    }

    Desktop* desk = nullptr;
    sim::Pid client = 0;
    Hwnd parent = 0, button = 0;
    // One entry per press, so comparing with a one-element list also catches a button pressed
    // twice.
    std::vector<Hwnd> pressed;
};

TEST_F(Actions, ClickIconSendsButtonDownThenUpAndTheClickIsHandledOnReturn) {
    ClickIcon(button);
    // No DoEvents runs before this check, so a click that was merely posted would leave pressed
    // empty.
    ASSERT_EQ(pressed, std::vector<Hwnd>{button});  // handled before ClickIcon returned
    auto got = To(button);
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].message, msg::WM_LBUTTONDOWN);
    EXPECT_EQ(got[1].message, msg::WM_LBUTTONUP);
    for (const auto& d : got) {
        EXPECT_FALSE(d.posted);
        EXPECT_EQ(d.wParam, 0u);
        EXPECT_EQ(d.lParam, 0);
    }
}

TEST_F(Actions, PressSpaceSendsSpaceDownThenUpAndPressesTheButton) {
    PressSpace(button);
    ASSERT_EQ(pressed, std::vector<Hwnd>{button});
    auto got = To(button);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].message, msg::WM_KEYDOWN);
    EXPECT_EQ(got[1].message, msg::WM_KEYUP);
    for (const auto& d : got) {
        EXPECT_FALSE(d.posted);
        // 32 is the virtual key code of the space bar.
        EXPECT_EQ(d.wParam, 32u);
        EXPECT_EQ(d.lParam, 0);
    }
}

TEST_F(Actions, CloseWindowPostsAndReturnsBeforeTheWindowCloses) {
    CloseWindow(parent);
    EXPECT_TRUE(desk->Exists(parent));  // a lookup right after may still find it
    // The posted WM_CLOSE waits in the queue until events are run; only then does the window go.
    desk->DoEvents();
    EXPECT_FALSE(desk->Exists(parent));
    auto got = To(parent);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].message, msg::WM_CLOSE);
    EXPECT_TRUE(got[0].posted);
    EXPECT_EQ(got[0].wParam, 0u);
    EXPECT_EQ(got[0].lParam, 0);
}

TEST_F(Actions, HideAndUnhideWindow) {
    HideWindow(parent);
    EXPECT_FALSE(desk->Visible(parent));
    UnhideWindow(parent);
    EXPECT_TRUE(desk->Visible(parent));
    HideWindow(parent);
    EXPECT_FALSE(desk->Visible(parent));
}

// The window manager's broadcast handle (0xFFFF, and 0xFFFFFFFF, which it
// reads the same) stands for every top-level window; it and a handle that
// names no window are no single window of the program or the client, and
// every routine that sends or posts to its window argument does nothing
// for them.
TEST_F(Actions, TheBroadcastHandleAndHandlesOfNoWindowGetNothing) {
    const Hwnd own = desk->CreateWindow(desk->ProgramPid(), "ThunderForm", "afk", 0);
    const std::vector<std::function<void(Hwnd)>> routines = {
        [](Hwnd w) { CloseWindow(w); },  [](Hwnd w) { ClickIcon(w); },
        [](Hwnd w) { PressSpace(w); },   [](Hwnd w) { HideWindow(w); },
        [](Hwnd w) { UnhideWindow(w); }, [](Hwnd w) { DragForm(w); },
        [](Hwnd w) { SetText(w, u"x"); }, [](Hwnd w) { GetText(w); },
        [](Hwnd w) { GetListText(w); },  [](Hwnd w) { StayOnTop(w); },
        [](Hwnd w) { NotOnTop(w); },     [](Hwnd w) { SlideDown(w); },
    };
    for (const Hwnd handle : {Hwnd{0xFFFF}, Hwnd{0xFFFFFFFF}, Hwnd{12345}, Hwnd{0xFFFFFFFE}}) {
        SCOPED_TRACE(handle);
        for (const auto& routine : routines) {
            routine(handle);
            desk->DoEvents();
        }
        EXPECT_TRUE(desk->Log().empty()) << "a message reached " << desk->Log()[0].window;
        for (const Hwnd w : {own, parent, button}) {
            EXPECT_TRUE(desk->Exists(w)) << w;
            EXPECT_TRUE(desk->Visible(w)) << w;
            EXPECT_FALSE(desk->Topmost(w)) << w;
        }
    }
}

// Showing, hiding and placing another process's window leaves the change to
// that process: a hung client holds none of these routines, where the
// window manager's own calls would wait for it without a limit.
TEST_F(Actions, AHungClientsWindowIsShownAndPlacedWithoutWaitingForIt) {
    SetClientWaitLimit(1.0);
    desk->SetHung(client, true);
    const std::vector<std::pair<const char*, std::function<void()>>> routines = {
        {"HideWindow", [this] { HideWindow(parent); }},
        {"UnhideWindow", [this] { UnhideWindow(parent); }},
        {"StayOnTop", [this] { StayOnTop(parent); }},
        {"NotOnTop", [this] { NotOnTop(parent); }},
        {"SlideDown", [this] { SlideDown(parent); }},
        {"SlideLeft", [this] { SlideLeft(parent); }},
    };
    for (const auto& [name, routine] : routines) {
        const double began = desk->Now();
        routine();
        EXPECT_LE(desk->Now() - began, 1.0 + 0.05) << name;
    }
    EXPECT_EQ(desk->BlockedPlacements(), 0);
}

// A client that answers makes each move of a slide before the next pass, so
// its window slides all the way, as the program's own does.
TEST_F(Actions, AnAnsweringClientsWindowSlidesAllTheWay) {
    desk->SetPosition(parent, {10, 10, 200, 100});
    SlideDown(parent);
    const double twips = desk->ScreenSettings().twipsPerPixelY;
    EXPECT_GT(desk->Position(parent).y * twips, 7200.0);
    EXPECT_LE(desk->Position(parent).y * twips, 7200.0 + 300.0 + twips);
}

TEST_F(Actions, EveryActionOnWindowZeroDoesNothing) {
    const std::vector<std::function<void()>> actions = {
        [] { ClickIcon(0); }, [] { PressSpace(0); },  [] { CloseWindow(0); },
        [] { UnhideWindow(0); }, [] { HideWindow(0); }, [] { DragForm(0); },
    };
    for (const auto& action : actions) {
        action();
        // Runs the queue after each action, so a message that was posted rather than sent would
        // also show in the log.
        desk->DoEvents();
    }
    // The whole log is checked, not one window's part, so a message to any window fails the test.
    EXPECT_TRUE(desk->Log().empty());
    EXPECT_TRUE(desk->Exists(parent));
    EXPECT_TRUE(desk->Visible(parent));
}

TEST_F(Actions, DragFormReleasesTheCaptureThenSendsTheMoveCommand) {
    const sim::Pid program = desk->ProgramPid();
    // Stays -1 if no WM_SYSCOMMAND arrives, which cannot equal before + 1.
    int capturesReleasedAtMove = -1;
    Hwnd form = desk->CreateWindow(
        program, "ThunderRT5Form", "afk", 0, Behaviour::Plain,
        [&](Hwnd, std::uint32_t m, std::uintptr_t, std::intptr_t) -> std::optional<std::intptr_t> {
            // Reads the count while the move command is being handled, which proves the order: a
            // release made after the send would still show the old count here.
            if (m == msg::WM_SYSCOMMAND) capturesReleasedAtMove = desk->ReleaseCaptureCalls();
            return std::nullopt;
        });
    const int before = desk->ReleaseCaptureCalls();
    DragForm(form);
    EXPECT_EQ(capturesReleasedAtMove, before + 1);
    auto got = To(form);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].message, msg::WM_SYSCOMMAND);
    EXPECT_FALSE(got[0].posted);
    EXPECT_EQ(got[0].wParam & 0xFFFFu, 0xF012u);  // SC_MOVE with the body bits
    // 0xF012 as a signed 16-bit number is -4078, which widened to 32 bits is 0xFFFFF012. The cast
    // drops any higher bits of a 64-bit wParam.
    EXPECT_EQ(static_cast<std::uint32_t>(got[0].wParam), 0xFFFFF012u);
    EXPECT_EQ(got[0].lParam, 0);
}

}  // namespace
}  // namespace aol
