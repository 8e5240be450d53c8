// The simulated desktop ending or hanging a process at its k-th message, as
// the fault run uses it, and the in-process client's deferred work waiting
// while the client hangs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "client/keyword.h"
#include "client/settings.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/sim/inprocess.h"

namespace aol::sim {
namespace {

// Plans a fault on a simulated client process, sends and posts messages to its window, and checks
// the clock, the fault record and which messages arrived. The fixture starts each test with a
// client that owns one recording window and a block of memory, and with a window of the program
// itself that the fault must leave alone. Two ways to fail are told apart: an ended process
// refuses at once and loses windows and memory, while a hung one costs the sender its timeout and
// keeps both. The last test does the same with the in-process client, whose work is put off to its
// own loop.
class DesktopFaults : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        client = desk->CreateProcess("aol");
        // The procedure notes each message and returns nullopt, so the built-in behaviour still
        // answers it. A message missing from seen therefore did not reach the window.
        frame = desk->CreateWindow(client, "AOL Frame25", "America Online", 0, Behaviour::Plain,
                                   [this](Hwnd, std::uint32_t m, std::uintptr_t, std::intptr_t)
                                       -> std::optional<std::intptr_t> {
                                       seen.push_back(m);
                                       return std::nullopt;
                                   });
        memory = desk->Alloc(client, 16);
        own = desk->CreateWindow(desk->ProgramPid(), "ThunderRT5Form", "Form1", 0);
    }

    // Gives only whether the message was answered; the answer itself is dropped. The timeout is in
    // virtual seconds and matters when the process hangs.
    bool SendTo(Hwnd w, std::uint32_t m, double timeout = 2.0) {
        std::intptr_t result = 0;
        return desk->Send(w, m, 0, 0, &result, timeout);
    }

    Desktop* desk = nullptr;
    Pid client = 0;
    Hwnd frame = 0, own = 0;
    std::uint32_t memory = 0;
    std::vector<std::uint32_t> seen;
};

// A plan of kind None fires nothing and serves as a plain counter. One send and one post to the
// client make 2.
TEST_F(DesktopFaults, CountsSentAndPostedMessagesToTheProcessOnly) {
    desk->InjectFault(client, Desktop::Fault::None, 0);
    EXPECT_TRUE(SendTo(frame, msg::WM_GETTEXTLENGTH));
    EXPECT_TRUE(desk->Post(frame, msg::WM_KEYDOWN, 0, 0));
    EXPECT_TRUE(SendTo(own, msg::WM_GETTEXTLENGTH));  // the program's own: not counted
    EXPECT_FALSE(SendTo(frame + 1000, msg::WM_GETTEXTLENGTH));  // no such window
    desk->DoEvents();
    EXPECT_EQ(desk->Faults().messages, 2);
    EXPECT_FALSE(desk->Faults().fired);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{msg::WM_GETTEXTLENGTH, msg::WM_KEYDOWN}));

    // A new plan counts afresh; a cleared one counts no more.
    desk->InjectFault(client, Desktop::Fault::None, 0);
    EXPECT_EQ(desk->Faults().messages, 0);
    desk->ClearFault();
    SendTo(frame, msg::WM_GETTEXTLENGTH);
    EXPECT_EQ(desk->Faults().messages, 0);
}

// Gives k = 3, with the sent WM_GETTEXTLENGTH as the first message and the posted WM_KEYDOWN as
// the second.
TEST_F(DesktopFaults, EndingAtTheKthMessageTakesTheWindowsAndTheMemory) {
    desk->InjectFault(client, Desktop::Fault::End, 3);
    EXPECT_TRUE(SendTo(frame, msg::WM_GETTEXTLENGTH));
    EXPECT_TRUE(desk->Post(frame, msg::WM_KEYDOWN, 0, 0));
    // Lets the posted key run before the process ends, and moves the clock off zero so that
    // firedAt is compared with a time other than the start.
    desk->Advance(1.0);
    const double at = desk->Now();
    EXPECT_FALSE(SendTo(frame, msg::WM_GETTEXT));  // the third: fails at once
    EXPECT_EQ(desk->Now(), at);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{msg::WM_GETTEXTLENGTH, msg::WM_KEYDOWN}));
    EXPECT_FALSE(desk->ProcessAlive(client));
    EXPECT_FALSE(desk->Exists(frame));
    unsigned char byte = 0;
    // The block was allocated in SetUp and could be read until now; it goes with its process.
    EXPECT_FALSE(desk->ReadMemory(client, memory, &byte, 1));
    EXPECT_TRUE(desk->Faults().fired);
    EXPECT_EQ(desk->Faults().firedAt, at);
    EXPECT_EQ(desk->Faults().messages, 3);
}

// A post counts when it is made, not when it is handled: with k = 1 the process ends inside Post,
// which then reports failure. The message goes to a child window, as the plan covers the process
// and not one window.
TEST_F(DesktopFaults, EndingAtAPostedMessageFailsThePost) {
    const Hwnd child = desk->CreateWindow(client, "MDIClient", "", frame);
    desk->InjectFault(client, Desktop::Fault::End, 1);
    EXPECT_FALSE(desk->Post(child, msg::WM_CLOSE, 0, 0));
    EXPECT_FALSE(desk->Exists(child));
    EXPECT_TRUE(desk->Faults().fired);
}

TEST_F(DesktopFaults, HangingFromTheKthMessageOnKeepsTheWindowsAndAnswersNothing) {
    desk->InjectFault(client, Desktop::Fault::Hang, 2);
    EXPECT_TRUE(SendTo(frame, msg::WM_GETTEXTLENGTH));
    const double before = desk->Now();
    // The message that sets off the hang is itself unanswered, so this first send already waits
    // out its 2.5 seconds.
    EXPECT_FALSE(SendTo(frame, msg::WM_GETTEXT, 2.5));  // blocks for its whole timeout
    EXPECT_NEAR(desk->Now() - before, 2.5, 1e-9);
    EXPECT_TRUE(desk->ProcessHung(client));
    EXPECT_TRUE(desk->Exists(frame));
    EXPECT_TRUE(desk->Post(frame, msg::WM_KEYDOWN, 0, 0));  // queued, never run
    desk->Advance(1.0);
    EXPECT_FALSE(SendTo(frame, msg::WM_GETTEXT, 1.5));
    EXPECT_EQ(seen, std::vector<std::uint32_t>{msg::WM_GETTEXTLENGTH});
    unsigned char byte = 0;
    EXPECT_TRUE(desk->ReadMemory(client, memory, &byte, 1));  // its memory stays readable

    // Messages go on being counted after the fault: three sends and one post make 4. Only the
    // sends can time out, so two were given up, after 2.5 + 1.5 = 4.0 seconds.
    const Desktop::FaultRecord record = desk->Faults();
    EXPECT_EQ(record.messages, 4);
    EXPECT_EQ(record.givenUp, 2);
    EXPECT_NEAR(record.givenUpSeconds, 4.0, 1e-9);
    EXPECT_NEAR(record.firstGiveUpSeconds, 2.5, 1e-9);

    // Answering again, it runs what waited.
    desk->SetHung(client, false);
    // Only the posted key was waiting. The two sends that timed out are not delivered late, so
    // WM_GETTEXT stays out of seen.
    desk->DoEvents();
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{msg::WM_GETTEXTLENGTH, msg::WM_KEYDOWN}));
}

TEST(DesktopFaultsClient, AHungClientDoesNoDeferredWorkUntilItAnswersAgain) {
    Desktop& desk = Desktop::Reset();
    // This limit is not tied to the client object, so the test's last line puts the default back
    // for whatever runs next.
    SetClientWaitLimit(2.0);
    {
        simclient::InProcessClient aol;
        OpenRoom2(u"Full House");  // the client shows its box
        const Ansi caption = "America Online";
        const Ansi okText = "OK";
        const Hwnd box = desk.Find(0, 0, "#32770", &caption);
        ASSERT_NE(box, 0u);
        const Hwnd ok = desk.Find(box, 0, "Button", &okText);
        std::intptr_t result = 0;
        // Both halves of the key press are sent while the client still answers; once it hangs, a
        // send would time out and the button would not be pressed.
        ASSERT_TRUE(desk.Send(ok, msg::WM_KEYDOWN, msg::VK_SPACE, 0, &result, 1.0));
        ASSERT_TRUE(desk.Send(ok, msg::WM_KEYUP, msg::VK_SPACE, 0, &result, 1.0));

        // The press closes the box from the client's loop, which a hung
        // client does not run.
        desk.SetHung(aol.Pid(), true);
        desk.Advance(1.0);
        EXPECT_TRUE(desk.Exists(box));
        desk.SetHung(aol.Pid(), false);
        // A tenth of a second is enough for the client's loop to do the work that waited through
        // the whole hung second.
        desk.Advance(0.1);
        EXPECT_FALSE(desk.Exists(box));
    }
    SetClientWaitLimit(kDefaultClientWaitLimit);
}

}  // namespace
}  // namespace aol::sim
