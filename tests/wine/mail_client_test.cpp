// The mail routines against the simulated client running as a separate
// Windows program (aolsim.exe): writing and forwarding mail, the Error
// window and the question box, and the clean-up walks on real list boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/actions.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "mail/mailbox.h"
#include "mail/write_mail.h"
#include "platform/platform.h"
#include "platform/win32/win32.h"
#include "wine/child_process.h"

#ifdef AOL_SIMCLIENT_EXE
#include "simclient/client.h"
#include "simclient/control.h"
#endif

namespace aol {
namespace {

#ifdef AOL_SIMCLIENT_EXE

using wine_tests::WindowsPath;

std::string Hex(const Ansi& bytes) { return simclient::HexBytes(bytes); }

std::size_t CountOf(const std::string& text, const std::string& line) {
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    return count;
}

// A fresh aolsim.exe with the mail fixture for each test: JoeSmith in "Town
// Square", the mailbox and the saved-mail window behind the room; the
// client knows no "Nobody Here".
class ClientMailTest : public ::testing::Test {
protected:
    void SetUp() override { StartWith("mailbox"); }

    void StartWith(const std::string& fixture) {
        log_ = simclient::FreshLogPath("aolsim_mail");
        process_ = simclient::StartAolSim(WindowsPath(AOL_SIMCLIENT_EXE),
                                          "--fixture " + fixture + " --log \"" + log_ + "\"");
        ASSERT_TRUE(process_.running()) << "aolsim.exe did not start";
        SetClientWaitLimit(5.0);
    }

    void TearDown() override {
        SetClientWaitLimit(kDefaultClientWaitLimit);
        simclient::StopAolSim(process_);
        DeleteFileA(log_.c_str());
    }

    bool LogHas(const std::string& line) const { return simclient::LogHasLine(log_, line); }
    std::string Log() const { return simclient::ReadWholeFile(log_); }

    // Lets the client catch up with what was posted to it.
    void Settle() const {
        LetMessagesRun();
        simclient::SendControl(process_, "ping");
        LetMessagesRun();
    }

    Hwnd FindQuestionButton(const char* caption) const {
        const Text title = u"America Online";
        const Hwnd box = plat::FindTopWindow("#32770", &title);
        const Text text = FromAnsiCaption(caption);
        return box ? plat::FindChildWindow(box, 0, "Button", &text) : 0;
    }
    static Text FromAnsiCaption(const char* caption) {
        Text text;
        for (const char* p = caption; *p; ++p) text.push_back(static_cast<char16_t>(*p));
        return text;
    }

    std::string log_;
    simclient::AolSimProcess process_;
};

TEST_F(ClientMailTest, WriteMailFillsTheOtherProgramsWindowAndSends) {
    WriteMail(u"Bob, Ann", u"Caf\u00E9 \u2022", u"one\r\ntwo");
    EXPECT_TRUE(LogHas("mail-window " + Hex("Write Mail")));
    EXPECT_TRUE(LogHas("mail-send " + Hex("Bob, Ann\tCaf\xE9 \x95\tone\r\ntwo")));
    EXPECT_TRUE(LogHas("mail-sent " + Hex("Bob, Ann")));
    EXPECT_TRUE(WaitFor([] { return FindComposeWindow() == 0; }));
    EXPECT_EQ(CountOf(Log(), "mail-send "), 1u);
}

TEST_F(ClientMailTest, RefusedRecipientsBringTheErrorWindowAndTheQuestionBoxHasNo) {
    WriteMail(u"*, Nobody Here", u"You alive?", u"=)");
    EXPECT_TRUE(LogHas("mail-refused " + Hex("*, Nobody Here")));
    const Text error = u"Error";
    Hwnd window = 0;
    ASSERT_TRUE(WaitFor([&] {
        window = plat::FindChildWindow(FindClientArea(), 0, "AOL Child", &error);
        return window != 0;
    }));
    const Hwnd view = FindChild(window, "_AOL_View");
    EXPECT_EQ(GetText(view),
              u"Your mail could not be sent.\r\nThese recipients were not accepted:\r\n"
              u"* - Not a valid screen name\r\nNobody Here - Not a known member");

    // Closing the unsent mail makes the client ask; "&No" closes it unsent.
    const Text writeMail = u"Write Mail";
    const Hwnd compose = plat::FindChildWindow(FindClientArea(), 0, "AOL Child", &writeMail);
    ASSERT_NE(compose, 0u);
    CloseWindow(window);
    CloseWindow(compose);
    Hwnd no = 0;
    ASSERT_TRUE(WaitFor([&] { return (no = FindQuestionButton("&No")) != 0; }))
        << "no question box";
    PressSpace(no);
    EXPECT_TRUE(LogHas("answer no"));
    EXPECT_TRUE(WaitFor([] { return FindComposeWindow() == 0; }));
    EXPECT_EQ(Log().find("mail-sent "), std::string::npos);
}

#else

TEST(ClientMailTest, NeedsTheSimulatedClient) {
    GTEST_SKIP() << "aolsim.exe is not part of this build";
}

#endif

}  // namespace
}  // namespace aol
