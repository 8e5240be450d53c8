// The fault run over every routine of the driver's tables: each routine's
// representative call, clean, then with the simulated client's process
// ending at its k-th message (its windows gone, its memory unreadable) and
// hanging from its k-th message on (it stops answering, its windows stay),
// for every k the clean call reaches (past 300 messages an even sample of
// 200, the first and the last included), at the library's wait limit.
// Every run must return within the clean call's time plus ClientWaitLimit
// plus one second of simulated time (the fault may add one wait for the
// client; the pauses a routine makes by design still take place), throw
// nothing, close every process handle it opened, put back the cursor and
// the program's captions, leave no message box of the program open, and
// leave the program's controls and its result holding only what the clean
// call had given before the fault (its result may also be the empty one).
// The run prints one line (routines, injection points, failures) and each
// failure; the program tests/fault/fault_run prints the same figures, with a
// line per routine under --verbose.
//
// A send to a hung client blocks for the whole wait limit, but the seam's
// send path gives up at once on a client that did not answer the send just
// before (platform/send_limits.h); a run over the bound only through
// further sends to the hung client (which only a send past that path can
// make) fails, or is counted apart under fault_run --lenient.
//
// Adding a routine: when a routine joins one of the driver's tables, add
// one entry for it to the list in tests/fault/representative_calls.cpp:
//
//     {"RoutineName", "fixture", {T(u"text"), N(3), F(true), W(Room)}, Setup},
//
// - the name as the driver knows it;
// - a named fixture of the simulated client (simclient::NamedFixture) on
//   which the routine does its full work: a crowded room for a walk, a
//   client that shows the box a send waits for, ...;
// - the arguments, of the kinds of the routine's driver entry: T text,
//   N number, F flag, W window, the window picked once the client is up
//   (Frame, Area, Room, View, Entry, RoomList, Form, ... in that file, or a
//   function of the Scene of your own);
// - optionally a setup function of the Scene, run before the call with the
//   wait limit set, for what the fixture cannot give (a window opened, a
//   box shown, lines said, the client's settings); nothing it sends is
//   counted.
// EveryRoutineHasOneRepresentativeCall fails until the entry is there. Run
// `build/native/tests/fault_run --verbose RoutineName` to see the new
// entry's messages and points: a call of 0 messages on a routine that talks
// to the client has not found its work.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "chat/chat_room.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "driver/driver.h"
#include "fault/fault_run.h"
#include "platform/messages.h"
#include "platform/codepage.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"

namespace aol::faults {
namespace {

TEST(FaultRun, EveryRoutineHasOneRepresentativeCall) {
    EXPECT_EQ(MissingRoutines(RepresentativeCalls()), std::vector<std::string>{})
        << "add an entry to tests/fault/representative_calls.cpp for each";
    EXPECT_EQ(TableProblems(RepresentativeCalls()), std::vector<std::string>{});
    EXPECT_EQ(RepresentativeCalls().size(), driver::AllRoutines().size());
}

TEST(FaultRun, TheTableCheckNamesWhatIsMissingOrWrong) {
    std::vector<Call> calls;
    for (const Call& call : RepresentativeCalls()) {
        if (call.routine != "ChatSend" && call.routine != "IgnoreByIndex") calls.push_back(call);
    }
    EXPECT_EQ(MissingRoutines(calls), (std::vector<std::string>{"ChatSend", "IgnoreByIndex"}));

    calls.push_back({"ChatSend", "demo", {N(1)}});
    calls.push_back({"IgnoreByIndex", "no-such-fixture", {N(1)}});
    calls.push_back({"IgnoreByIndex", "demo", {N(2)}});
    calls.push_back({"NoSuchRoutine", "demo", {}});
    calls.push_back({"GetCaption", "demo", {W(nullptr)}});
    EXPECT_EQ(TableProblems(calls),
              (std::vector<std::string>{
                  "ChatSend: argument 1 is not of the routine's kind",
                  "IgnoreByIndex: no fixture \"no-such-fixture\"",
                  "IgnoreByIndex: a second entry",
                  "NoSuchRoutine: no routine of the driver's tables",
                  "GetCaption: a second entry",
                  "GetCaption: argument 1 picks no window",
              }));
}

TEST(FaultRun, InjectionPointsAreEveryMessageOrAnEvenSample) {
    Options options;
    EXPECT_EQ(InjectionPoints(0, options), std::vector<int>{});
    EXPECT_EQ(InjectionPoints(4, options), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(InjectionPoints(300, options).size(), 300u);

    const std::vector<int> sample = InjectionPoints(1001, options);
    ASSERT_EQ(sample.size(), 200u);
    EXPECT_EQ(sample.front(), 1);
    EXPECT_EQ(sample.back(), 1001);
    for (std::size_t i = 1; i < sample.size(); ++i) {
        EXPECT_GT(sample[i], sample[i - 1]);
        EXPECT_LE(sample[i] - sample[i - 1], 6);  // 1000 / 199, rounded down or up
    }
}

// The whole run: every routine, every point, both faults.
TEST(FaultRun, EveryRoutineSurvivesTheClientEndingOrHangingAtEveryMessage) {
    const Figures figures = RunAll(RepresentativeCalls(), Options{});
    std::cout << SummaryLine(figures) << "\n";
    for (const Failure& f : figures.failures) std::cout << "  " << FailureLine(f) << "\n";

    EXPECT_EQ(figures.routines, static_cast<int>(driver::AllRoutines().size()));
    EXPECT_GT(figures.points, 100);  // the client and chat routines send to it
    EXPECT_EQ(figures.runs, 2 * figures.points);
    EXPECT_TRUE(figures.failures.empty()) << figures.failures.size() << " failures, listed above";
}

// ---- The run's own checks, on routines that misbehave on purpose ------------
// Each says a line (two messages) and then misbehaves only when the client
// has gone or stopped answering.

bool ClientAnswers() {
    std::intptr_t length = 0;
    return SendChecked(FindEntryBox(FindChatRoom()), msg::WM_GETTEXTLENGTH, 0, 0, &length);
}

RoutineFigures RunMisbehaving(driver::Adapter run, Options options = Options{},
                              std::function<void(Scene&)> setup = nullptr) {
    options.waitLimit = 2.0;
    const driver::Routine routine{"Misbehaving", {}, std::move(run)};
    return RunRoutine(Call{"Misbehaving", "demo", {}, std::move(setup)}, routine, options);
}

// What broke at each fault, as "<mode> at <k>: <what>".
std::vector<std::string> Broke(const RoutineFigures& figures) {
    std::vector<std::string> out;
    for (const Failure& f : figures.failures) {
        out.push_back(std::string(ModeName(f.mode)) + " at " + std::to_string(f.point) + ": " +
                      f.what);
    }
    return out;
}

TEST(FaultRun, AWellBehavedRoutinePasses) {
    const RoutineFigures figures = RunMisbehaving([](driver::Args&) {
        ChatSend(u"hello");
        return driver::Nothing();
    });
    EXPECT_EQ(figures.messages, 2);
    EXPECT_EQ(figures.points, (std::vector<int>{1, 2}));
    EXPECT_EQ(Broke(figures), std::vector<std::string>{});
}

TEST(FaultRun, ReportsAProcessHandleLeftOpen) {
    const RoutineFigures figures = RunMisbehaving([](driver::Args&) {
        std::uint32_t pid = 0;
        plat::WindowThreadProcess(FindFrame(), &pid);
        ProcessHandle process = plat::OpenClientProcess(msg::PROCESS_VM_READ, false, pid);
        ChatSend(u"hello");
        if (ClientAnswers()) plat::CloseProcess(process);
        return driver::Nothing();
    });
    EXPECT_EQ(figures.messages, 3);
    EXPECT_EQ(figures.failures.size(), 6u);  // every point, ending and hanging
    EXPECT_EQ(Broke(figures).front(), "end at 1: left 1 process handle(s) open");
}

TEST(FaultRun, ReportsACursorOrACaptionNotPutBack) {
    const RoutineFigures figures = RunMisbehaving([](driver::Args&) {
        sim::Desktop& desk = sim::Desktop::Current();
        const Point was = desk.Cursor();
        const Ansi caption = "Fault run";
        const Hwnd form = desk.Find(0, 0, "ThunderRT5Form", &caption);
        desk.SetWindowText(form, "Working...");
        plat::MoveCursor(40, 50);
        ChatSend(u"hello");
        if (ClientAnswers()) {
            plat::MoveCursor(was.x, was.y);
            desk.SetWindowText(form, caption);
        }
        return driver::Nothing();
    });
    EXPECT_EQ(Broke(figures),
              (std::vector<std::string>{
                  "end at 1: left the cursor at (40,50), not back at (0,0)",
                  "end at 1: the program's ThunderRT5Form \"Fault run\" was left captioned \"Working...\"",
                  "hang at 1: left the cursor at (40,50), not back at (0,0)",
                  "hang at 1: the program's ThunderRT5Form \"Fault run\" was left captioned \"Working...\"",
                  "end at 2: left the cursor at (40,50), not back at (0,0)",
                  "end at 2: the program's ThunderRT5Form \"Fault run\" was left captioned \"Working...\"",
                  "hang at 2: left the cursor at (40,50), not back at (0,0)",
                  "hang at 2: the program's ThunderRT5Form \"Fault run\" was left captioned \"Working...\"",
                  "end at 3: left the cursor at (40,50), not back at (0,0)",
                  "end at 3: the program's ThunderRT5Form \"Fault run\" was left captioned \"Working...\"",
                  "hang at 3: left the cursor at (40,50), not back at (0,0)",
                  "hang at 3: the program's ThunderRT5Form \"Fault run\" was left captioned \"Working...\"",
              }));
}

TEST(FaultRun, ReportsAListingThatAddsWhatItCouldNotRead) {
    // Three readings of the room list's first entry, each added to a list of
    // the program's, read or not.
    const RoutineFigures figures = RunMisbehaving([](driver::Args&) {
        return driver::FillProgramList(driver::ListType::ListBox, [](Hwnd list) {
            for (int i = 0; i < 3; ++i) {
                const Ansi name = ToAnsi(GetListText(FindRoomList(FindChatRoom())));
                plat::SendToWindow(list, msg::LB_ADDSTRING, 0,
                                   reinterpret_cast<std::intptr_t>(name.c_str()), nullptr, 1.0);
            }
        });
    });
    EXPECT_EQ(figures.messages, 6);
    // Even the last reading, when it fails, adds its empty text.
    ASSERT_EQ(figures.failures.size(), 12u);
    EXPECT_EQ(Broke(figures).front(),
              "end at 1: listed 3 items, not a beginning of the clean call's 3: item 1 is \"\" "
              "where the clean call has \"Bob\"");
    EXPECT_EQ(Broke(figures).back(),
              "hang at 6: listed 3 items, not a beginning of the clean call's 3: item 3 is \"\" "
              "where the clean call has \"Bob\"");
}

TEST(FaultRun, ReportsAProgramListLeftWithGarbage) {
    // Two readings into a list of the program's own form that held an item
    // before: it must keep that and only the beginning of what the clean
    // call added.
    const auto listOnTheForm = [](Scene& s) {
        const Hwnd list =
            s.desk.CreateWindow(s.desk.ProgramPid(), "ListBox", "", s.form, sim::Behaviour::ListBox);
        s.desk.Items(list).push_back(sim::ListItem{"kept", 0});
    };
    const RoutineFigures figures = RunMisbehaving(
        [](driver::Args&) {
            sim::Desktop& desk = sim::Desktop::Current();
            const Ansi caption = "Fault run";
            const Hwnd list = desk.Find(desk.Find(0, 0, "ThunderRT5Form", &caption), 0, "ListBox",
                                        nullptr);
            for (int i = 0; i < 2; ++i) {
                const Ansi name = ToAnsi(GetListText(FindRoomList(FindChatRoom())));
                desk.Items(list).push_back(sim::ListItem{name, 0});
            }
            return driver::Nothing();
        },
        Options{}, listOnTheForm);
    ASSERT_EQ(figures.failures.size(), 8u);
    EXPECT_EQ(Broke(figures).front(),
              "end at 1: the program's ListBox \"\" holds 3 items, not a beginning of the clean "
              "call's 3: item 2 is \"\" where the clean call has \"Bob\"");
}

TEST(FaultRun, ReportsAResultThatIsNeitherTheCleanNorTheEmptyOne) {
    const RoutineFigures figures = RunMisbehaving([](driver::Args&) {
        ChatSend(u"hello");
        return driver::TextResult(ClientAnswers() ? u"said" : u"gone");
    });
    ASSERT_FALSE(figures.failures.empty());
    EXPECT_EQ(Broke(figures).front(),
              "end at 1: gave \"gone\", neither the clean call's \"said\" nor the empty result");
}

TEST(FaultRun, ReportsARunOverTheTimeBound) {
    const RoutineFigures figures = RunMisbehaving([](driver::Args&) {
        ChatSend(u"hello");
        if (!ClientAnswers()) Pause(4);  // 2 s of wait limit + 1 s is the most
        return driver::Nothing();
    });
    ASSERT_FALSE(figures.failures.empty());
    const std::string first = Broke(figures).front();
    EXPECT_EQ(first.rfind("end at 1: took ", 0), 0u) << first;
    EXPECT_NE(first.find("(the clean call's 0.00 s + ClientWaitLimit + 1 s)"), std::string::npos)
        << first;
}

TEST(FaultRun, StopsAndReportsACallThatNeverReturns) {
    const RoutineFigures figures = RunMisbehaving([](driver::Args&) {
        ChatSend(u"hello");
        while (!ClientAnswers()) IdleBriefly();
        return driver::Nothing();
    });
    ASSERT_EQ(figures.failures.size(), 6u);
    EXPECT_EQ(Broke(figures).front().rfind("end at 1: did not return: stopped after 300.", 0), 0u)
        << Broke(figures).front();
}

TEST(FaultRun, ReportsWhatACallThrows) {
    const RoutineFigures figures = RunMisbehaving([](driver::Args&) -> driver::Result {
        ChatSend(u"hello");
        if (!ClientAnswers()) throw std::runtime_error("the client went away");
        return driver::Nothing();
    });
    ASSERT_FALSE(figures.failures.empty());
    EXPECT_EQ(Broke(figures).front(), "end at 1: threw: the client went away");
}

TEST(FaultRun, ReportsAFaultThatNeverCameAsStateKeptBetweenCalls) {
    static int calls = 0;
    calls = 0;
    const RoutineFigures figures = RunMisbehaving([](driver::Args&) {
        if (calls++ == 0) ChatSend(u"only the first time");
        return driver::Nothing();
    });
    ASSERT_EQ(figures.failures.size(), 4u);
    EXPECT_EQ(Broke(figures).front(),
              "end at 1: sent only 0 messages, so the fault at 1 never came, though the clean "
              "call sent 2 (state kept between calls?)");
}

TEST(FaultRun, CountsRunsOverTheBoundThroughRepeatedGiveUpsApart) {
    // Three sends one after the other past the seam's send path (straight
    // to the desktop): to a hung client each blocks for the whole wait limit.
    const driver::Adapter threeSends = [](driver::Args&) {
        const Hwnd entry = FindEntryBox(FindChatRoom());
        for (int i = 0; i < 3; ++i) {
            std::intptr_t result = 0;
            sim::Desktop::Current().Send(entry, msg::WM_SETTEXT, 0,
                                         reinterpret_cast<std::intptr_t>("x"), &result,
                                         ClientWaitLimit());
        }
        return driver::Nothing();
    };
    Options lenient;
    lenient.repeatedGiveUpsFail = false;
    const RoutineFigures figures = RunMisbehaving(threeSends, lenient);
    EXPECT_EQ(Broke(figures), std::vector<std::string>{});
    ASSERT_EQ(figures.repeatedGiveUps.size(), 2u);  // hanging at 1 and at 2
    EXPECT_EQ(figures.repeatedGiveUps[1].point, 2);
    EXPECT_EQ(figures.repeatedGiveUps[0].what,
              "took 6.00 s of simulated time, over 3.00 s (the clean call's 0.00 s + "
              "ClientWaitLimit + 1 s), 4.00 s of it in 2 further sends that gave up on the hung "
              "client");

    const RoutineFigures strictFigures = RunMisbehaving(threeSends);
    EXPECT_EQ(strictFigures.failures.size(), 2u);
    EXPECT_TRUE(strictFigures.repeatedGiveUps.empty());
}

// Through the seam the same three sends cost one wait limit at most: the
// further sends give up at once.
TEST(FaultRun, ThroughTheSeamFurtherSendsToAHungClientCostNothing) {
    const RoutineFigures figures = RunMisbehaving([](driver::Args&) {
        const Hwnd entry = FindEntryBox(FindChatRoom());
        for (int i = 0; i < 3; ++i) SetText(entry, u"x");
        return driver::Nothing();
    });
    EXPECT_EQ(Broke(figures), std::vector<std::string>{});
    EXPECT_TRUE(figures.repeatedGiveUps.empty());
    EXPECT_LE(figures.longestSeconds, 2.0 + 1e-9);  // one wait limit
}

}  // namespace
}  // namespace aol::faults
