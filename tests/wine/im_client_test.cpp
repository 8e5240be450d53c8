// Instant messages against the simulated client running as a separate
// Windows program (aolsim.exe): SendIM, ReplyIM, CheckIMs and the reception
// switches across the process boundary, with aolsim.exe's real "America
// Online" box pressed by the posted space key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/chat_room.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "im/im_switches.h"
#include "im/im_windows.h"
#include "im/send_im.h"
#include "platform/codepage.h"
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

using wine_tests::Hex;

const Text kSendCaption = u"Send Instant Message";
const Text kBoxCaption = u"America Online";

// A fresh aolsim.exe for each test: JoeSmith in "Town Square" with Bob, Ann
// and ZoeQ, all signed on; anyone else is not.
class ClientImTest : public wine_tests::FreshAolSimTest {
protected:
    void SetUp() override { StartWith("demo", "aolsim_im"); }

    static Hwnd FindBox() { return plat::FindTopWindow("#32770", &kBoxCaption); }
    static Hwnd FindSendWindow() {
        return plat::FindChildWindow(FindClientArea(), 0, "AOL Child", &kSendCaption);
    }
    // Waits (a few seconds at most) until the client shows neither its box
    // nor a Send Instant Message window.
    static bool AllClosed() {
        return WaitFor([] { return FindBox() == 0 && FindSendWindow() == 0; });
    }
};

TEST_F(ClientImTest, SendIMToAMemberSignedOnGoesOutAndTheClientClosesTheWindow) {
    const Text message = u"hi \u2022 m\u00F8rkav\u00EBl";
    SendIM(u"Bob", message);
    EXPECT_TRUE(LogHas("keyword " + Hex("aol://9293:Bob")));
    EXPECT_TRUE(LogHas("im-window " + Hex("Bob")));
    EXPECT_TRUE(LogHas("im-sent " + Hex("Bob") + " " + Hex(ToAnsi(message))));
    EXPECT_TRUE(AllClosed());
    EXPECT_EQ(Log().find("box "), std::string::npos);
}

TEST_F(ClientImTest, SendIMToAMemberSignedOffPressesTheRealBoxWithThePostedSpaceKey) {
    // Several rounds: a key posted the moment the box can be found must
    // reach its one button every time.
    for (int round = 0; round < 3; ++round) {
        SendIM(u"Nobody", u"hello");
        EXPECT_TRUE(AllClosed()) << "round " << round << ": the box or the window stayed";
    }
    std::size_t boxes = 0;
    const std::string log = Log();
    const std::string box = "box " + Hex("Nobody is not currently signed on.") + "\n";
    for (std::size_t at = log.find(box); at != std::string::npos; at = log.find(box, at + 1))
        ++boxes;
    EXPECT_EQ(boxes, 3u);
    EXPECT_EQ(log.find("im-sent "), std::string::npos);
}

TEST_F(ClientImTest, ASlowClientIsWaitedForAndItsBoxPressed) {
    ASSERT_TRUE(Control("im-delay 0.5"));
    ASSERT_TRUE(Control("im-answer-delay 0.5"));
    const double began = plat::MonotonicSeconds();
    SendIM(u"Nobody", u"hello");
    EXPECT_GE(plat::MonotonicSeconds() - began, 0.9);
    EXPECT_TRUE(LogHas("box " + Hex("Nobody is not currently signed on.")));
    EXPECT_TRUE(AllClosed());
}

TEST_F(ClientImTest, AnIncompleteWindowIsNeverTypedIntoAndTheCallEndsAtTheLimit) {
    SetClientWaitLimit(1.0);
    ASSERT_TRUE(Control("im-incomplete on"));
    const double began = plat::MonotonicSeconds();
    SendIM(u"Bob", u"hello");
    const double took = plat::MonotonicSeconds() - began;
    EXPECT_GE(took, 1.0);
    EXPECT_LT(took, 4.0);
    const Hwnd window = FindSendWindow();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(GetText(FindChild(window, cls::kRichText)), Text());
    EXPECT_EQ(Log().find("im-sent "), std::string::npos);
}

TEST_F(ClientImTest, ReplyIMAnswersTheMessageThatArrived) {
    EXPECT_EQ(FindIMWindow(), 0u);
    ASSERT_TRUE(Control("im Sally are you there?"));
    ASSERT_TRUE(WaitFor([] { return FindIMWindow() != 0; }));
    EXPECT_EQ(GetIMSender(), u"Sally");
    EXPECT_EQ(GetIMText(), u"Sally:\t are you there? ");
    EXPECT_EQ(GetLastIM(), u"are you there?");

    const Text answer = u"yes \u2022 back in 5";
    ReplyIM(answer);
    EXPECT_TRUE(LogHas("im-reply " + Hex("Sally") + " " + Hex(ToAnsi(answer))));
    EXPECT_EQ(GetLastIM(), answer);
    EXPECT_EQ(GetCaption(FindIMWindow()), u" Instant Message: Sally");
}

TEST_F(ClientImTest, CheckIMsReportsInTheRoomAndClearsTheBoxAndTheWindow) {
    EXPECT_TRUE(CheckIMs(u"Ann"));
    EXPECT_TRUE(LogHas("box " + Hex("Ann is online and able to receive Instant Messages.")));
    EXPECT_TRUE(LogHas("said " + Hex("</b>\x8B\xAC\xAD\x9B [Ann] \xAD\x9B ims are on")));
    EXPECT_TRUE(AllClosed());

    EXPECT_FALSE(CheckIMs(u"No Body"));
    EXPECT_TRUE(LogHas("said " + Hex("</b>\x8B\xAC\xAD\x9B [No Body] \xAD\x9B ims are off")));
    EXPECT_TRUE(AllClosed());
    // The report comes after the box that it reports.
    const std::string log = Log();
    EXPECT_LT(log.find("box " + Hex("No Body is not currently signed on.")),
              log.find("said " + Hex("</b>\x8B\xAC\xAD\x9B [No Body] \xAD\x9B ims are off")));
}

TEST_F(ClientImTest, CheckIMsReadsTheAnswerAsTheBoxShowsIt) {
    ASSERT_TRUE(Control("im-answer Bob Bob is online and able\r\nto receive IMs."));
    EXPECT_FALSE(CheckIMs(u"Bob"));
    EXPECT_TRUE(LogHas("said " + Hex("</b>\x8B\xAC\xAD\x9B [Bob] \xAD\x9B ims are off")));
    EXPECT_TRUE(AllClosed());
}

TEST_F(ClientImTest, TheSwitchesTurnReceptionOffAndOnInTheOtherProcess) {
    IMsOff();
    EXPECT_TRUE(LogHas("ims-off"));
    EXPECT_FALSE(Control("im Bob psst")) << "shown while reception is off";
    EXPECT_TRUE(LogHas("im-blocked " + Hex("Bob") + " " + Hex("psst")));
    IMsOnFor(u"Bob");
    EXPECT_TRUE(LogHas("ims-on " + Hex("Bob")));
    EXPECT_TRUE(Control("im Bob psst"));
    EXPECT_FALSE(Control("im Ann hi"));
    IMsOn();
    EXPECT_TRUE(LogHas("ims-on"));
    EXPECT_TRUE(Control("im Ann hi"));
    // Without a name the switch would be for everyone: nothing is sent.
    IMsOffFor(Text());
    EXPECT_TRUE(Control("im Ann again")) << "reception stays on";
    EXPECT_EQ(Log().find("im-window " + Hex("$IM_OFF,")), std::string::npos);
    EXPECT_TRUE(AllClosed());
}

TEST_F(ClientImTest, AHungClientCostsEachWaitNoMoreThanTheLimit) {
    SetClientWaitLimit(0.5);
    ASSERT_TRUE(Control("hang 4"));
    ASSERT_TRUE(LogHas("hang 4000"));
    const double began = plat::MonotonicSeconds();
    EXPECT_FALSE(CheckIMs(u"Bob"));
    const double took = plat::MonotonicSeconds() - began;
    // The link is not taken within the limit, and the window is then not
    // waited for; the bound leaves room for a loaded machine and stays well
    // short of the hang.
    EXPECT_LT(took, 3.0);
    EXPECT_EQ(Log().find("said "), std::string::npos);
}

#else

TEST(ClientImTest, NeedsTheSimulatedClient) {
    GTEST_SKIP() << "aolsim.exe is not part of this build";
}

#endif

}  // namespace
}  // namespace aol
