// The fault run: every routine of the driver's tables called once on a
// fixture where it does its full work, then again with the simulated client
// ending at its k-th message and again hanging from its k-th message on, for
// every k the call reaches (an even sample past a few hundred). Each run is
// checked: it returns in time (the fault adds at most ClientWaitLimit plus
// one second of simulated time to what the clean call takes: one wait for
// the client, and the pass in which its end is seen; the time up to the
// fault is the same in both, and pauses the routine makes by design after
// it still take place), throws nothing, closes the process handles it
// opened, puts back the cursor and the program's captions, leaves no message
// box of the program open, and leaves the program's controls and the
// routine's result holding only what the clean call had given up to the
// fault.
//
// The representative calls are in representative_calls.cpp; the header of
// tests/sim/fault_run_test.cpp tells how to add one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/settings.h"
#include "driver/driver.h"
#include "platform/sim/desktop.h"
#include "platform/types.h"
#include "simclient/client.h"
#include "simclient/sim/inprocess.h"

namespace aol::faults {

// Where a call runs: the fresh simulated desktop, the client started from
// the call's fixture, and a form of the program's own ("ThunderRT5Form"
// captioned "Fault run") for routines that act on a program window.
struct Scene {
    sim::Desktop& desk;
    simclient::InProcessClient& aol;
    Hwnd form;
    simclient::Client& client() { return aol.Core(); }
};

// A window argument is picked once the scene is up.
using WindowPick = std::function<Hwnd(Scene&)>;

// One argument of a call, of the kind the routine's table entry names.
struct Arg {
    driver::Kind kind = driver::Kind::Text;
    Text text;
    std::int32_t number = 0;
    bool flag = false;
    double seconds = 0;
    WindowPick window;
};

Arg T(const Text& text);
Arg N(std::int32_t number);
Arg F(bool flag);
Arg S(double seconds);
Arg W(WindowPick pick);
// One of the program's own controls (a list box, combo box or program
// window kind), picked like a window.
Arg C(driver::Kind kind, WindowPick pick);

// A representative call: the routine's driver name, the client's named
// fixture (simclient::NamedFixture; empty: "demo"), the arguments, and what
// else must be done before the call so that it does its full work (run
// with the library's wait limit already set; nothing it does is counted).
struct Call {
    std::string routine;
    std::string fixture;
    std::vector<Arg> args;
    std::function<void(Scene&)> setup;
};

// The table: one call per routine of driver::AllRoutines().
const std::vector<Call>& RepresentativeCalls();

// Routines of driver::AllRoutines() the calls do not cover; and entries that
// name no routine, name one twice, or whose arguments do not fit its kinds.
std::vector<std::string> MissingRoutines(const std::vector<Call>& calls);
std::vector<std::string> TableProblems(const std::vector<Call>& calls);

enum class Mode { Clean, End, Hang };
const char* ModeName(Mode mode);

struct Failure {
    std::string routine;
    Mode mode = Mode::Clean;
    int point = 0;  // k; 0 for the clean run
    std::string what;
};

struct Options {
    // ClientWaitLimit for every run.
    double waitLimit = kDefaultClientWaitLimit;
    // Up to this many messages every k is tried; past it an even sample of
    // samplePoints, the first and the last included.
    int everyPointUpTo = 300;
    int samplePoints = 200;
    // The seam's send path gives up at once on a client that did not answer
    // the send just before (platform/send_limits.h), so a faulted call goes
    // over the time bound through repeated sends to the hung client only
    // when something sends past that path. Such runs are failures; cleared,
    // they are counted apart and named instead (fault_run --lenient).
    bool repeatedGiveUpsFail = true;
};

struct RoutineFigures {
    std::string routine;
    int messages = 0;         // n: what the clean call sent or posted to the client
    std::vector<int> points;  // the k tried, each ending and hanging
    double cleanSeconds = 0;  // simulated time of the clean call
    double longestSeconds = 0;  // the longest faulted call
    std::vector<Failure> failures;
    std::vector<Failure> repeatedGiveUps;  // over the bound only through them
};

struct Figures {
    int routines = 0;
    int points = 0;  // injection points, each run twice (ending, hanging)
    int runs = 0;    // faulted runs
    std::vector<RoutineFigures> perRoutine;
    std::vector<Failure> failures;
    std::vector<Failure> repeatedGiveUps;
};

// The k to try for a call of n messages.
std::vector<int> InjectionPoints(int n, const Options& options);

RoutineFigures RunCall(const Call& call, const Options& options);
// The same with the routine given (the call's name only labels the figures),
// for checking the run itself with routines that misbehave on purpose.
RoutineFigures RunRoutine(const Call& call, const driver::Routine& routine,
                          const Options& options);
Figures RunAll(const std::vector<Call>& calls, const Options& options);

// "fault run: R routines (S sending or posting to the client), P injection
// points (2P runs, ...), F failures", with the runs over the bound only
// through repeated give-ups when there are any.
std::string SummaryLine(const Figures& figures);
// "<routine> <clean|end|hang> at <k>: <what broke>"
std::string FailureLine(const Failure& failure);

}  // namespace aol::faults
