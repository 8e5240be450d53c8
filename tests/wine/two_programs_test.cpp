// Two aoldrv.exe started together against one aolsim.exe, and afk.exe beside
// a script: each call acts on its own request, the two never mixed (the
// client's lock shared between the processes), and a lock left by a program
// that was killed holding it is taken over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/client_lock.h"
#include "client/own_windows.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/platform.h"
#include "platform/win32/win32.h"
#include "wine/child_process.h"

#if defined(AOL_SIMCLIENT_EXE) && defined(AOL_DRIVER_EXE) && defined(AOL_AFK_EXE)
#include "wine/fresh_aolsim.h"
#endif

namespace aol {
namespace {

#if defined(AOL_SIMCLIENT_EXE) && defined(AOL_DRIVER_EXE) && defined(AOL_AFK_EXE)

using wine_tests::CountOf;
using wine_tests::Hex;
using wine_tests::WindowsPath;

// One aoldrv.exe with its output read through a pipe.
class Driver : public wine_tests::PipedProcess {
public:
    bool Start(const std::string& arguments) {
        return PipedProcess::Start(WindowsPath(AOL_DRIVER_EXE), arguments);
    }
    DWORD Pid() const { return ProcessId(); }
};

// The program's own boxes a driver shows (ProfileCheck's "Profile"): each
// closed with OK as soon as it is up, so both drivers can end.
void CloseBoxesOf(const std::vector<DWORD>& pids) {
    for (DWORD pid : pids)
        for (HWND box : wine_tests::WindowsOf(pid, "#32770"))
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

struct PairCase {
    const char* name;
    std::string a, b;  // the two drivers' arguments
    // The client's log lines each call must bring exactly once.
    std::vector<std::string> onceEach;
    // The start of each driver's output, when it prints a result.
    std::string outA, outB;
    std::string control = {};  // a command for aolsim.exe first, if any
    int rounds = 2;
};

class TwoDrivers : public wine_tests::FreshAolSimTest {
protected:
    // A slow client (every message answered 0.1 s late), so the two calls
    // overlap for most of their steps.
    void SetUp() override {
        StartWith("demo", "aolsim_two_drivers");
        ASSERT_TRUE(Control("message-delay 0.1"));
    }

    // Starts both drivers at once and waits for both to end.
    void RunTogether(const PairCase& pair, int round) {
        SCOPED_TRACE(std::string(pair.name) + ", round " + std::to_string(round));
        const std::string before = Log();
        Driver a, b;
        ASSERT_TRUE(a.Start("-e --wait-limit 10 " + pair.a));
        ASSERT_TRUE(b.Start("-e --wait-limit 10 " + pair.b));
        const double until = plat::MonotonicSeconds() + 40.0;
        while (!(a.Ended(0) && b.Ended(0)) && plat::MonotonicSeconds() < until) {
            CloseBoxesOf({a.Pid(), b.Pid()});
            Sleep(20);
        }
        ASSERT_TRUE(a.Ended(0) && b.Ended(0)) << "a driver did not end";
        const std::string outA = a.Output(), outB = b.Output();
        EXPECT_EQ(a.Status(), 0u) << outA;
        EXPECT_EQ(b.Status(), 0u) << outB;
        EXPECT_EQ(outA.compare(0, pair.outA.size(), pair.outA), 0) << outA;
        EXPECT_EQ(outB.compare(0, pair.outB.size(), pair.outB), 0) << outB;
        Settle();
        const std::string during = Log().substr(before.size());
        for (const std::string& line : pair.onceEach)
            EXPECT_EQ(CountOf(during, line + "\n"), 1u) << line << "\nin:\n" << during;
        // Nothing either call opened is left open, and no menu.
        EXPECT_TRUE(WaitFor([] {
            return FindClientWindow([](Hwnd w) {
                       const Text caption = GetCaption(w);
                       return caption == u"Send Instant Message" || caption == u"Write Mail" ||
                              caption == u"Get a Member's Profile" || caption == u"Member Profile";
                   }) == 0 &&
                   ClientPopupMenus().empty();
        }));
    }
};

TEST_F(TwoDrivers, EachCallActsOnItsOwnRequest) {
    const std::vector<PairCase> pairs = {
        {"ChatSend + ChatSend", "ChatSend \"line A\"", "ChatSend \"line B\"",
         {"said " + Hex("line A"), "said " + Hex("line B")}, "", ""},
        {"SendIM + SendIM", "SendIM Ann \"to Ann\"", "SendIM Bob \"to Bob\"",
         {"im-sent " + Hex("Ann") + " " + Hex("to Ann"), "im-sent " + Hex("Bob") + " " + Hex("to Bob")},
         "", ""},
        {"WriteMail + WriteMail", "WriteMail Ann \"for Ann\" \"hello Ann\"",
         "WriteMail Bob \"for Bob\" \"hello Bob\"",
         {"mail-send " + Hex("Ann\tfor Ann\thello Ann"), "mail-send " + Hex("Bob\tfor Bob\thello Bob")},
         "", "", {}, 1},
        {"ProfileCheck + ProfileCheck", "ProfileCheck Ann", "ProfileCheck Bob",
         {"profile-lookup " + Hex("Ann"), "profile-lookup " + Hex("Bob")},
         "Member Name: Ann\\r\\n", "Member Name: Bob Jones\\r\\n", {}, 1},
        {"CheckIMs + SendIM (signed off)", "CheckIMs Ann", "SendIM Cy \"to Cy\"",
         {"said " + Hex("</b>\x8B\xAC\xAD\x9B [Ann] \xAD\x9B ims are on"),
          "box " + Hex("Cy is not currently signed on.")},
         "true\n", "", {}, 1},
        {"AliveCheck + AliveCheck", "AliveCheck \"Bo Jones\"", "AliveCheck Ann",
         {"said " + Hex("</b>\x8B\xAC\xAD\x9B [BoJones] \xAD\x9B is dead"),
          "said " + Hex("</b>\x8B\xAC\xAD\x9B [Ann] \xAD\x9B is alive!")},
         "false\n", "true\n", "mail-unknown Bo Jones", 1},
        {"IgnoreByIndex + IgnoreByIndex", "IgnoreByIndex 2", "IgnoreByIndex 3",
         {"ignore " + Hex("Ann") + " on", "ignore " + Hex("ZoeQ") + " on"}, "", "", {}, 1},
    };
    for (const PairCase& pair : pairs) {
        if (!pair.control.empty()) {
            ASSERT_TRUE(Control(pair.control));
        }
        for (int round = 1; round <= pair.rounds; ++round) RunTogether(pair, round);
        // No line said empty: the second text never lands between the
        // first text and its Enter.
        EXPECT_EQ(Log().find("said \n"), std::string::npos);
    }
}

// afk.exe starting (its three load lines said through ChatSend) while a
// script asks CheckIMs: every line reaches the room once, with its own text,
// and the script's answer and report are its own.
TEST_F(TwoDrivers, TheAfkWindowBesideAScriptEachLineOnceWithItsOwnText) {
    const std::string before = Log();
    wine_tests::ChildProcess afk;
    Driver script;
    ASSERT_TRUE(afk.Start(WindowsPath(AOL_AFK_EXE), ""));
    ASSERT_TRUE(script.Start("-e --wait-limit 10 CheckIMs Ann"));
    ASSERT_TRUE(script.Ended(40000));
    EXPECT_EQ(script.Output(), "true\n");
    EXPECT_EQ(script.Status(), 0u);
    const std::string report = "said " + Hex("</b>\x8B\xAC\xAD\x9B [Ann] \xAD\x9B ims are on");
    const auto saidLines = [&] {
        std::vector<std::string> said;
        const std::string during = Log().substr(before.size());
        for (std::size_t at = during.find("said "); at != std::string::npos;
             at = during.find("said ", at + 1))
            said.push_back(during.substr(at, during.find('\n', at) - at));
        return said;
    };
    // The three load lines and the report.
    EXPECT_TRUE(WaitFor([&] { return saidLines().size() >= 4; })) << Log().substr(before.size());
    Settle();
    const std::vector<std::string> said = saidLines();
    EXPECT_EQ(said.size(), 4u) << Log().substr(before.size());
    EXPECT_EQ(std::count(said.begin(), said.end(), report), 1) << Log().substr(before.size());
    for (std::size_t i = 0; i < said.size(); ++i) {
        EXPECT_NE(said[i], "said ") << "an empty line";
        for (std::size_t j = i + 1; j < said.size(); ++j) EXPECT_NE(said[i], said[j]);
    }
    afk.Stop();
}

// A thread that takes the lock and ends holding it, its handle left open:
// 0 when it took it.
DWORD WINAPI TakeAndEndHolding(LPVOID name) {
    const plat::LockHandle lock = plat::OpenSharedLock(*static_cast<const Text*>(name));
    return plat::TakeSharedLock(lock, 1.0) == plat::LockTake::Taken ? 0 : 1;
}

// A program killed while it holds the lock leaves it abandoned: the next
// call takes it over at once instead of waiting out its limit.
TEST_F(TwoDrivers, ALockLeftByAKilledProgramIsTakenOver) {
    std::uint32_t clientPid = 0;
    plat::WindowThreadProcess(FindFrame(), &clientPid);
    ASSERT_NE(clientPid, 0u);
    // A thread of this program takes the lock and ends holding it, as a
    // program killed mid-routine does.
    const Text name = ClientLockName(clientPid);
    HANDLE taker = CreateThread(nullptr, 0, TakeAndEndHolding, const_cast<Text*>(&name), 0, nullptr);
    ASSERT_NE(taker, nullptr);
    ASSERT_EQ(WaitForSingleObject(taker, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
    DWORD took = 1;
    GetExitCodeThread(taker, &took);
    CloseHandle(taker);
    ASSERT_EQ(took, 0u);

    Driver driver;
    const double began = plat::MonotonicSeconds();
    ASSERT_TRUE(driver.Start("--wait-limit 20 ChatSend \"after the crash\""));
    ASSERT_TRUE(driver.Ended(30000));
    EXPECT_EQ(driver.Status(), 0u);
    EXPECT_LT(plat::MonotonicSeconds() - began, 15.0);
    EXPECT_TRUE(LogHas("said " + Hex("after the crash")));
}

#else

TEST(TwoDrivers, NeedsTheSimulatedClientAndTheDriver) {
    GTEST_SKIP() << "aolsim.exe, aoldrv.exe or afk.exe is not part of this build";
}

#endif

}  // namespace
}  // namespace aol
