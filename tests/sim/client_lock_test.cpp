// One routine at a time per client: the lock every program using the library
// shares for a client, and two programs whose calls are interleaved at every
// message on the simulated desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chat/chat_room.h"
#include "chat/roster.h"
#include "client/client_lock.h"
#include "client/own_windows.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "im/send_im.h"
#include "mail/mail_walks.h"
#include "mail/write_mail.h"
#include "members/alive_check.h"
#include "members/profile_check.h"
#include "platform/codepage.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/fixtures.h"
#include "simclient/mail.h"
#include "simclient/member_lookups.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using sim::Desktop;
using Message = simclient::ImWindows::Message;

class ClientLockTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        aol.reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
    }
    void Start() {
        aol.reset();
        desk = &Desktop::Reset();
        SetClientWaitLimit(5.0);
        aol = std::make_unique<simclient::InProcessClient>(simclient::DemoFixture());
    }
    simclient::Client& Client() { return aol->Core(); }
    std::string LockName() const { return ToAnsi(ClientLockName(aol->Pid())); }

    Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
};

// ---- Programs side by side on the simulated desktop

// Each message a program sends to another process's window ends its step;
// the order names who runs each step, then they take turns. Step 0 is A's
// start, up to its first message; step 1, B's start; step 2, B's 10; step 3,
// A's 1; then B's 20, and A's 2 and 3 once B has ended.
TEST_F(ClientLockTest, ProgramsRunTheirStepsInTheOrderGiven) {
    const sim::Pid other = desk->CreateProcess("receiver");
    const Hwnd window = desk->CreateWindow(other, "Receiver", "", 0);
    std::vector<sim::Pid> senders;
    auto sends = [&](std::vector<std::uintptr_t> numbers) {
        return [&, numbers] {
            for (std::uintptr_t n : numbers) {
                senders.push_back(desk->ProgramPid());
                plat::SendToWindow(window, 0x400, n, 0, nullptr, 1.0);
            }
        };
    };
    desk->ClearLog();
    desk->RunPrograms({sends({1, 2, 3}), sends({10, 20})}, {0, 1, 1, 0});
    std::vector<std::uintptr_t> got;
    for (const auto& d : desk->Log())
        if (d.window == window) got.push_back(d.wParam);
    EXPECT_EQ(got, (std::vector<std::uintptr_t>{10, 1, 20, 2, 3}));
    ASSERT_EQ(desk->ProgramPids().size(), 2u);
    EXPECT_EQ(desk->ProgramPids()[0], desk->ProgramPid());
    EXPECT_NE(desk->ProgramPids()[1], desk->ProgramPid());
    EXPECT_EQ(std::count(senders.begin(), senders.end(), desk->ProgramPids()[1]), 2);
    EXPECT_EQ(desk->ProgramSteps(), 5);
}

// ---- The lock itself

TEST_F(ClientLockTest, IsTheClientsOwnAndGivenBackWhenTheOutermostHoldEnds) {
    {
        const ClientLock outer;
        ASSERT_TRUE(outer.Held());
        EXPECT_FALSE(outer.TookOver());
        EXPECT_EQ(desk->SharedLockHolder(LockName()), desk->ProgramPid());
        {
            const ClientLock inner;  // a routine called inside a routine
            EXPECT_TRUE(inner.Held());
        }
        EXPECT_EQ(desk->SharedLockHolder(LockName()), desk->ProgramPid());
    }
    EXPECT_EQ(desk->SharedLockHolder(LockName()), 0u);
    EXPECT_EQ(desk->OpenSharedLocks(), 0);
}

// A primitive on the program's own window inside a hold takes nothing and
// gives nothing back: the hold ends with its outermost lock.
TEST_F(ClientLockTest, APrimitiveOnTheProgramsOwnWindowLeavesTheHoldAsItWas) {
    const Hwnd label = desk->CreateWindow(desk->ProgramPid(), "Static", "", 0);
    {
        const ClientLock outer;
        SetText(label, u"inside");
        EXPECT_EQ(desk->SharedLockHolder(LockName()), desk->ProgramPid());
        ChatSend(u"still held");
        EXPECT_EQ(desk->SharedLockHolder(LockName()), desk->ProgramPid());
    }
    EXPECT_EQ(desk->SharedLockHolder(LockName()), 0u);
    EXPECT_EQ(desk->OpenSharedLocks(), 0);
    EXPECT_EQ(Client().LinesReceived(), std::vector<Ansi>{"still held"});
}

TEST_F(ClientLockTest, HeldByAnotherProgramARoutineEndsAtTheLimitAndSaysNothing) {
    const sim::Pid other = desk->CreateProcess("other program");
    desk->HoldSharedLock(LockName(), other);
    const double began = desk->Now();
    ChatSend(u"hello");
    EXPECT_GE(desk->Now() - began, ClientWaitLimit() - 1e-6);
    EXPECT_LT(desk->Now() - began, ClientWaitLimit() + 0.1);
    EXPECT_TRUE(Client().LinesReceived().empty());
    EXPECT_TRUE(ProfileCheck(u"Bob").empty());
    EXPECT_TRUE(desk->MessageBoxes().empty());
    EXPECT_EQ(desk->SharedLockHolder(LockName()), other);
    EXPECT_EQ(desk->OpenSharedLocks(), 0);
}

// The program's own controls are no other program's business: a primitive
// on one of them does not wait for the client's lock.
TEST_F(ClientLockTest, ThePrimitivesWaitForItOnlyOnTheClientsWindows) {
    const sim::Pid other = desk->CreateProcess("other program");
    desk->HoldSharedLock(LockName(), other);
    const Hwnd label = desk->CreateWindow(desk->ProgramPid(), "Static", "", 0);
    double began = desk->Now();
    SetText(label, u"away 3 minutes");
    EXPECT_EQ(desk->Now(), began);
    EXPECT_EQ(desk->WindowText(label), "away 3 minutes");

    const Hwnd entry = FindEntryBox(FindChatRoom());
    ASSERT_NE(entry, 0u);
    began = desk->Now();
    SetText(entry, u"typed");
    EXPECT_GE(desk->Now() - began, ClientWaitLimit() - 1e-6);
    EXPECT_EQ(desk->WindowText(entry), "");
}

TEST_F(ClientLockTest, AHolderThatEndedIsTakenOverAtOnce) {
    const sim::Pid other = desk->CreateProcess("crashed program");
    desk->HoldSharedLock(LockName(), other);
    desk->EndProcess(other);
    const double began = desk->Now();
    {
        const ClientLock lock;
        EXPECT_TRUE(lock.Held());
        EXPECT_TRUE(lock.TookOver());
    }
    ChatSend(u"hello");
    EXPECT_LT(desk->Now() - began, 0.1);
    EXPECT_EQ(Client().LinesReceived(), std::vector<Ansi>{"hello"});
    EXPECT_EQ(desk->SharedLockHolder(LockName()), 0u);
}

TEST_F(ClientLockTest, TheWaitLetsTheProgramsMessagesRunAndEndsAtAShorterWaitGiven) {
    const sim::Pid other = desk->CreateProcess("other program");
    desk->HoldSharedLock(LockName(), other);
    int ran = 0;
    desk->OnEveryPass([&] { ++ran; });
    const double began = desk->Now();
    const ClientLock lock(0.5);
    EXPECT_FALSE(lock.Held());
    EXPECT_GT(ran, 10);
    EXPECT_GE(desk->Now() - began, 0.5 - 1e-6);
    EXPECT_LT(desk->Now() - began, 0.6);
}

// A hold kept from one tick to the next (the AFK window's sender) may end
// after a routine's hold nested in it, or before: the last to end gives the
// lock back, whichever took it.
TEST_F(ClientLockTest, HoldsThatEndOutOfOrderStillGiveTheLockBack) {
    auto first = std::make_unique<ClientLock>();
    auto nested = std::make_unique<ClientLock>();
    ASSERT_TRUE(first->Held());
    ASSERT_TRUE(nested->Held());
    first.reset();
    EXPECT_NE(desk->SharedLockHolder(LockName()), 0u) << "the nested hold still holds it";
    nested.reset();
    EXPECT_EQ(desk->SharedLockHolder(LockName()), 0u);
    EXPECT_EQ(desk->OpenSharedLocks(), 0);
}

TEST_F(ClientLockTest, TheHolderGivingItBackLetsTheWaiterGoOn) {
    const sim::Pid other = desk->CreateProcess("other program");
    desk->HoldSharedLock(LockName(), other);
    desk->After(1.0, [&] { desk->HoldSharedLock(LockName(), 0); });
    ChatSend(u"after the other");
    EXPECT_EQ(Client().LinesReceived(), std::vector<Ansi>{"after the other"});
}

TEST_F(ClientLockTest, WithNoClientThereIsNothingToWaitFor) {
    aol->Quit();
    const double began = desk->Now();
    const ClientLock lock;
    EXPECT_TRUE(lock.Held());
    EXPECT_EQ(desk->Now(), began);
    EXPECT_EQ(desk->OpenSharedLocks(), 0);
}

// A walk over a long mail list holds the lock for each removal, not for the
// whole walk: another program's line goes out in the middle of it. The walk
// runs its first 2,000 steps alone (of some 5,000; its first removals come
// after it has read the list), then the two take turns.
TEST_F(ClientLockTest, AnotherProgramsCallGoesOnBetweenAWalksRemovals) {
    aol.reset();
    desk = &Desktop::Reset();
    aol = std::make_unique<simclient::InProcessClient>(*simclient::NamedFixture("mail-duplicates"));
    std::size_t removedBefore = 0, removedAfter = 0;
    desk->RunPrograms({[] { DeleteDuplicateMail(0, false); },
                       [&] {
                           removedBefore = Client().Mail().Removed().size();
                           ChatSend(u"line B");
                           removedAfter = Client().Mail().Removed().size();
                       }},
                      std::vector<int>(2000, 0));
    EXPECT_EQ(Client().Mail().Removed().size(), 50u);
    EXPECT_EQ(Client().LinesReceived(), std::vector<Ansi>{"line B"});
    EXPECT_GT(removedBefore, 0u) << "the walk had begun";
    EXPECT_LT(removedAfter, 50u) << "the line went out before the walk ended";
}

// ---- Two programs, interleaved at every message

// Two calls started together: A's body, B's body, and what must hold after
// both ended, whatever the order of their steps.
struct Pair {
    const char* name;
    std::function<void(simclient::Client&)> prepare;
    std::function<void()> a;
    std::function<void()> b;
    std::function<void(simclient::Client&, const std::string& order)> check;
};

// Results of the calls of one round.
Text gResultA, gResultB;
bool gFlagA = false, gFlagB = false;

std::vector<Pair> Pairs() {
    return {
        {"ChatSend + ChatSend", nullptr, [] { ChatSend(u"line A"); },
         [] { ChatSend(u"line B"); },
         [](simclient::Client& c, const std::string& order) {
             std::vector<Ansi> lines = c.LinesReceived();
             std::sort(lines.begin(), lines.end());
             EXPECT_EQ(lines, (std::vector<Ansi>{"line A", "line B"})) << order;
         }},
        {"SendIM Ann + SendIM Bob", nullptr, [] { SendIM(u"Ann", u"to Ann"); },
         [] { SendIM(u"Bob", u"to Bob"); },
         [](simclient::Client& c, const std::string& order) {
             std::vector<Message> sent = c.Im().Sent();
             std::sort(sent.begin(), sent.end(),
                       [](const Message& x, const Message& y) { return x.member < y.member; });
             EXPECT_EQ(sent, (std::vector<Message>{{"Ann", "to Ann"}, {"Bob", "to Bob"}})) << order;
             EXPECT_EQ(c.Im().Addressed().size(), 2u) << order;
             EXPECT_TRUE(c.Im().SendWindows().empty()) << order;
         }},
        {"WriteMail Ann + WriteMail Bob", nullptr,
         [] { WriteMail(u"Ann", u"for Ann", u"hello Ann"); },
         [] { WriteMail(u"Bob", u"for Bob", u"hello Bob"); },
         [](simclient::Client& c, const std::string& order) {
             std::vector<std::string> sent;
             for (const auto& m : c.Mail().Sent())
                 sent.push_back(m.recipients + "|" + m.subject + "|" + m.message);
             std::sort(sent.begin(), sent.end());
             EXPECT_EQ(sent, (std::vector<std::string>{"Ann|for Ann|hello Ann",
                                                       "Bob|for Bob|hello Bob"}))
                 << order;
             EXPECT_TRUE(c.Mail().ComposeWindows().empty()) << order;
         }},
        {"ProfileCheck Ann + ProfileCheck Bob", nullptr,
         [] { gResultA = ProfileCheck(u"Ann"); }, [] { gResultB = ProfileCheck(u"Bob"); },
         [](simclient::Client& c, const std::string& order) {
             EXPECT_EQ(gResultA, u"Member Name: Ann\r\nQuote: \u201cCarpe diem\u201d") << order;
             EXPECT_EQ(gResultB.substr(0, 22), u"Member Name: Bob Jones") << order;
             std::vector<Ansi> looked = c.Lookups().LookedUp();
             std::sort(looked.begin(), looked.end());
             EXPECT_EQ(looked, (std::vector<Ansi>{"Ann", "Bob"})) << order;
             EXPECT_TRUE(ClientPopupMenus().empty()) << order;
         }},
        {"CheckIMs Ann + SendIM Cy (signed off)", nullptr,
         [] { gFlagA = CheckIMs(u"Ann"); }, [] { SendIM(u"Cy", u"to Cy"); },
         [](simclient::Client& c, const std::string& order) {
             EXPECT_TRUE(gFlagA) << order;
             EXPECT_TRUE(c.Im().SendWindows().empty()) << order;
             EXPECT_EQ(c.Im().Addressed().size(), 2u) << order;
         }},
        {"AliveCheck Bo Jones (dead) + AliveCheck Ann",
         [](simclient::Client& c) { c.Mail().AddUnknownScreenName("Bo Jones"); },
         [] {
             Text name = u"Bo Jones";
             gFlagA = AliveCheck(name);
         },
         [] {
             Text name = u"Ann";
             gFlagB = AliveCheck(name);
         },
         [](simclient::Client& c, const std::string& order) {
             EXPECT_FALSE(gFlagA) << order;
             EXPECT_TRUE(gFlagB) << order;
             std::vector<Ansi> lines = c.LinesReceived();
             std::sort(lines.begin(), lines.end());
             EXPECT_EQ(lines, (std::vector<Ansi>{"</b>\x8B\xAC\xAD\x9B [Ann] \xAD\x9B is alive!",
                                                 "</b>\x8B\xAC\xAD\x9B [BoJones] \xAD\x9B is dead"}))
                 << order;
             EXPECT_TRUE(c.Mail().ComposeWindows().empty()) << order;
         }},
        {"IgnoreByIndex 1 + IgnoreByIndex 2", nullptr, [] { IgnoreByIndex(1); },
         [] { IgnoreByIndex(2); },
         [](simclient::Client& c, const std::string& order) {
             EXPECT_EQ(c.Ignored().size(), 2u) << order;
         }},
    };
}

class TwoPrograms : public ClientLockTest, public ::testing::WithParamInterface<int> {};

// For every k: A runs k steps (its start and its first k - 1 messages), then
// B runs as far as it can, then they take turns. k goes from 0 to past the
// end of A's call run alone: B's start lands before each of A's messages.
TEST_P(TwoPrograms, EachCallActsOnItsOwnRequestAtEveryInterleaving) {
    const Pair pair = Pairs()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(pair.name);
    // A alone, for the number of its steps.
    if (pair.prepare) pair.prepare(Client());
    desk->RunPrograms({pair.a}, {});
    const int stepsAlone = desk->ProgramSteps();
    ASSERT_GT(stepsAlone, 0);
    for (int k = 0; k <= stepsAlone + 1; ++k) {
        Start();
        if (pair.prepare) pair.prepare(Client());
        gResultA.clear();
        gResultB.clear();
        gFlagA = gFlagB = false;
        std::vector<int> order(static_cast<std::size_t>(k), 0);
        order.resize(order.size() + 2000, 1);
        desk->RunPrograms({pair.a, pair.b}, order);
        desk->Advance(1.0);  // the client acts on what was posted last
        pair.check(Client(), "A ran " + std::to_string(k) + " steps first");
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, TwoPrograms, ::testing::Range(0, static_cast<int>(Pairs().size())),
                         [](const ::testing::TestParamInfo<int>& param) {
                             std::string name = Pairs()[static_cast<std::size_t>(param.param)].name;
                             std::string out;
                             for (char ch : name)
                                 if (std::isalnum(static_cast<unsigned char>(ch))) out += ch;
                             return out;
                         });

}  // namespace
}  // namespace aol
