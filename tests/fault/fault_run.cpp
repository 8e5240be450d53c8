/*
 * Runs a table of routine calls against the simulated client while that client ends or hangs at a
 * chosen message, and reports what each call leaves wrong. A call first runs without a fault,
 * which gives its message count, its time and its result. The count decides at which messages to
 * inject, and each faulted run is then judged against the clean outcome. Each run resets the
 * simulated desktop, while the wait limit is set once per routine and put back afterwards. The
 * table itself can be checked against the driver's routines without running anything.
 */
#include "fault/fault_run.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "client/settings.h"
#include "platform/codepage.h"
#include "simclient/fixtures.h"

namespace aol::faults {

// Like the helpers below, fills in only the kind and the one field that belongs to it. RunOnce
// copies the text, number, flag and seconds of every argument whatever its kind, so the others go
// along with their defaults.
Arg T(const Text& text) {
    Arg a;
    a.kind = driver::Kind::Text;
    a.text = text;
    return a;
}

Arg N(std::int32_t number) {
    Arg a;
    a.kind = driver::Kind::Number;
    a.number = number;
    return a;
}

Arg F(bool flag) {
    Arg a;
    a.kind = driver::Kind::Flag;
    a.flag = flag;
    return a;
}

Arg S(double seconds) {
    Arg a;
    a.kind = driver::Kind::Seconds;
    a.seconds = seconds;
    return a;
}

// Keeps the pick, not a window: RunOnce calls it after the setup of each run, because the desktop
// is reset between runs and a handle taken earlier would belong to a desktop that is gone.
Arg W(WindowPick pick) {
    Arg a;
    a.kind = driver::Kind::Window;
    a.window = std::move(pick);
    return a;
}

// The kind is stored as given; ArgumentProblem reports one that differs from the routine's.
// RunOnce calls the pick only for Kind::Window and the kinds that driver::IsProgramControl
// accepts.
Arg C(driver::Kind kind, WindowPick pick) {
    Arg a;
    a.kind = kind;
    a.window = std::move(pick);
    return a;
}

const char* ModeName(Mode mode) {
    switch (mode) {
        case Mode::Clean: return "clean";
        case Mode::End: return "end";
        case Mode::Hang: return "hang";
    }
    return "?";
}

// ---- The table against the driver's ---------------------------------------

std::vector<std::string> MissingRoutines(const std::vector<Call>& calls) {
    // Coverage goes by name alone, so double entries count once. The missing names come out in the
    // order of driver::AllRoutines.
    std::set<std::string> covered;
    for (const Call& call : calls) covered.insert(call.routine);
    std::vector<std::string> missing;
    for (const driver::Routine* routine : driver::AllRoutines()) {
        if (covered.count(routine->name) == 0) missing.push_back(routine->name);
    }
    return missing;
}

namespace {

// Empty when the call's arguments fit the routine's kinds.
std::string ArgumentProblem(const Call& call, const driver::Routine& routine) {
    // The sizes must be compared first, since the loop below uses the same index for both lists.
    if (call.args.size() != routine.kinds.size()) {
        return call.routine + ": " + std::to_string(call.args.size()) +
               " arguments given, the routine takes " +
               std::to_string(routine.kinds.size());
    }
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (call.args[i].kind != routine.kinds[i]) {
            return call.routine + ": argument " + std::to_string(i + 1) +
                   " is not of the routine's kind";
        }
        // RunOnce calls the pick of such an argument without testing it, so an empty one has to be
        // found here.
        if ((call.args[i].kind == driver::Kind::Window ||
             driver::IsProgramControl(call.args[i].kind)) &&
            !call.args[i].window) {
            return call.routine + ": argument " + std::to_string(i + 1) +
                   " picks no window";
        }
    }
    return std::string();
}

// Shared by TableProblems and RunOnce, so that the fixture checked is the one that runs.
std::string FixtureName(const Call& call) {
    return call.fixture.empty() ? std::string("demo") : call.fixture;
}

}  // namespace

// Collects every problem instead of stopping at the first. A second entry is reported and still
// checked; only an unknown routine ends the checks for its call, as there are no kinds to compare
// with.
std::vector<std::string> TableProblems(const std::vector<Call>& calls) {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    for (const Call& call : calls) {
        if (!seen.insert(call.routine).second) {
            problems.push_back(call.routine + ": a second entry");
        }
        const driver::Routine* routine = driver::FindRoutine(call.routine);
        if (routine == nullptr) {
            problems.push_back(call.routine + ": no routine of the driver's tables");
            continue;
        }
        std::string problem = ArgumentProblem(call, *routine);
        if (!problem.empty()) problems.push_back(problem);
        if (!simclient::NamedFixture(FixtureName(call))) {
            problems.push_back(call.routine + ": no fixture \"" + FixtureName(call) + "\"");
        }
    }
    return problems;
}

// Chooses the messages, counted from 1, at which the fault strikes. Short calls get every message;
// longer ones get an even spread that includes the first and the last. With n = 100, samplePoints
// = 5 and everyPointUpTo = 20 the points are 1, 25, 50, 75 and 100.
std::vector<int> InjectionPoints(int n, const Options& options) {
    std::vector<int> points;
    if (n <= 0) return points;
    if (n <= options.everyPointUpTo || n <= options.samplePoints) {
        for (int k = 1; k <= n; ++k) points.push_back(k);
        return points;
    }
    // At least two samples, because the division below is by m - 1.
    const int m = std::max(options.samplePoints, 2);
    for (int i = 0; i < m; ++i) {
        // Multiplying before dividing keeps the spread even and makes the last point exactly n;
        // long long keeps the product from overflowing an int.
        points.push_back(1 + static_cast<int>(static_cast<long long>(i) * (n - 1) / (m - 1)));
    }
    return points;
}

// ---- One run ---------------------------------------------------------------

namespace {

constexpr double kSlack = 1e-6;  // for the clock's sums of small steps

// A copy of what a window shows, taken before and after a call so that CheckFaulted can compare
// the two once the desktop has been reset.
struct WindowState {
    std::string className;
    Ansi caption;
    std::vector<Ansi> items;
};
using ProgramState = std::map<Hwnd, WindowState>;

// Every window of the program's own, with its caption and list content.
ProgramState ProgramWindows(sim::Desktop& desk) {
    // Walks the whole window tree with a stack instead of recursion. The order of the visit does
    // not matter, as the result is a map keyed by handle.
    ProgramState state;
    std::vector<Hwnd> todo = desk.Children(0);
    while (!todo.empty()) {
        Hwnd h = todo.back();
        todo.pop_back();
        // Children are queued before the owner is tested, so a window of the program that sits
        // inside another process's window is found too.
        for (Hwnd child : desk.Children(h)) todo.push_back(child);
        if (desk.Owner(h) != desk.ProgramPid()) continue;
        WindowState w;
        w.className = desk.ClassName(h);
        w.caption = desk.WindowText(h);
        for (const sim::ListItem& item : desk.Items(h)) w.items.push_back(item.text);
        state[h] = std::move(w);
    }
    return state;
}

// Thrown from the pump when a call runs far past any bound, so that a
// routine that never returns fails its run instead of hanging the test.
struct Runaway {};

// What one run leaves for the checks. When problem is set the call never ran and the other fields
// mean nothing. Otherwise the call returned, ran away or threw, and result counts only if it
// returned.
struct Outcome {
    std::string problem;  // the scene could not be set up
    bool returned = false;
    bool runaway = false;
    std::string error;  // what the call threw
    driver::Result result;
    double seconds = 0;
    sim::Desktop::FaultRecord faults;
    int handlesBefore = 0;
    int handlesAfter = 0;
    Point cursorBefore;
    Point cursorAfter;
    ProgramState before;
    ProgramState after;
    bool boxOpen = false;
};

sim::Desktop::Fault FaultOf(Mode mode) {
    switch (mode) {
        case Mode::Clean: return sim::Desktop::Fault::None;
        case Mode::End: return sim::Desktop::Fault::End;
        case Mode::Hang: return sim::Desktop::Fault::Hang;
    }
    return sim::Desktop::Fault::None;
}

// Sets up a fresh scene, runs the call once with the fault at message k, and records the state
// around it without judging it. The clean run goes the same way with Fault::None and k = 0, which
// is how RunRoutine learns the message count.
Outcome RunOnce(const Call& call, const driver::Routine& routine, Mode mode, int k,
                double watchdogSeconds) {
    Outcome out;
    std::optional<simclient::Fixture> fixture = simclient::NamedFixture(FixtureName(call));
    if (!fixture) {
        out.problem = "no fixture \"" + FixtureName(call) + "\"";
        return out;
    }
    sim::Desktop& desk = sim::Desktop::Reset();
    const Hwnd form = desk.CreateWindow(desk.ProgramPid(), "ThunderRT5Form", "Fault run", 0);
    {
        simclient::InProcessClient aol(*fixture);
        Scene scene{desk, aol, form};
        std::vector<driver::Value> values;
        try {
            // The setup comes before the picks, so that a pick can find windows the setup made.
            // Both come before the fault is armed and the clock is read, so neither adds to the
            // call's time.
            if (call.setup) call.setup(scene);
            for (const Arg& arg : call.args) {
                driver::Value v;
                v.text = arg.text;
                v.number = arg.number;
                v.flag = arg.flag;
                v.seconds = arg.seconds;
                if (arg.kind == driver::Kind::Window || driver::IsProgramControl(arg.kind)) {
                    v.window = arg.window(scene);
                }
                values.push_back(std::move(v));
            }
        } catch (const std::exception& e) {
            out.problem = std::string("the setup threw: ") + e.what();
            return out;
        }
        driver::Args args(std::move(values));

        // Taken after the setup, so that windows and handles the setup made belong to the starting
        // state and are not blamed on the routine.
        out.before = ProgramWindows(desk);
        out.handlesBefore = desk.OpenProcessHandles();
        out.cursorBefore = desk.Cursor();
        const double start = desk.Now();
        // The limit is in simulated time, and the exception comes up through the routine from
        // within its own waiting.
        const int watchdog = desk.OnEveryPass([&desk, start, watchdogSeconds] {
            if (desk.Now() - start > watchdogSeconds) throw Runaway{};
        });
        // Armed right before the call, so that k refers to the routine's own messages and not to
        // those of the setup.
        desk.InjectFault(aol.Pid(), FaultOf(mode), k);
        try {
            out.result = routine.run(args);
            out.returned = true;
        } catch (const Runaway&) {
            // Runaway does not derive from std::exception, so a handler for that type inside a
            // routine lets it through. Without its own clause here it would end in the catch-all
            // and be reported as an error thrown by the call.
            out.runaway = true;
        } catch (const std::exception& e) {
            out.error = e.what();
        } catch (...) {
            out.error = "something that is no std::exception";
        }
        // The time and the fault record are read before the fault is cleared and before the
        // snapshots below, so that neither step can alter them.
        out.seconds = desk.Now() - start;
        out.faults = desk.Faults();
        desk.ClearFault();
        // Removed before the desktop is examined: outside the try block a Runaway would leave
        // RunOnce instead of being recorded.
        desk.RemovePassAction(watchdog);
        out.after = ProgramWindows(desk);
        out.handlesAfter = desk.OpenProcessHandles();
        out.cursorAfter = desk.Cursor();
        out.boxOpen = desk.OpenMessageBox() >= 0;
    }  // the client goes before the next run resets the desktop
    return out;
}

// ---- Describing and comparing ----------------------------------------------

std::string Seconds(double s) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f s", s);
    return buffer;
}

// Converts to Text first, so that bytes and texts appear in messages with the same escapes.
std::string Quoted(const Ansi& bytes) {
    return "\"" + driver::EncodeResult(FromAnsi(bytes), true) + "\"";
}

std::string Quoted(const Text& text) { return "\"" + driver::EncodeResult(text, true) + "\""; }

// Up to ten items are written in full; a longer list breaks off after the eighth.
std::string ItemList(const std::vector<Ansi>& items) {
    std::string s = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) s += ", ";
        if (i == 8 && items.size() > 10) {
            s += "... " + std::to_string(items.size() - 9) + " more";
            break;
        }
        s += Quoted(items[i]);
    }
    return s + "]";
}

// How a list departs from the clean one it should begin: its length and its
// first item that differs.
std::string Departure(const std::vector<Ansi>& got, const std::vector<Ansi>& clean) {
    // Finds the first position where the lists part and reports it counted from 1. For [A, X]
    // against [A, B, C] it stops at index 1 and says that item 2 is "X" where the clean call has
    // "B". If the first list ends there, the item is "missing"; if the clean one ends there, the
    // last part is left out.
    std::size_t i = 0;
    while (i < got.size() && i < clean.size() && got[i] == clean[i]) ++i;
    std::string s = std::to_string(got.size()) + " items, not a beginning of the clean call's " +
                    std::to_string(clean.size()) + ": item " + std::to_string(i + 1) + " is " +
                    (i < got.size() ? Quoted(got[i]) : std::string("missing"));
    if (i < clean.size()) s += " where the clean call has " + Quoted(clean[i]);
    return s;
}

// For messages only; CheckFaulted compares result lists as Text, before this conversion.
std::vector<Ansi> AsAnsi(const std::vector<Text>& items) {
    std::vector<Ansi> out;
    for (const Text& t : items) out.push_back(ToAnsi(t));
    return out;
}

std::string Describe(const driver::Result& r) {
    switch (r.type) {
        case driver::Result::Type::None: return "nothing";
        case driver::Result::Type::Text: return Quoted(r.text);
        case driver::Result::Type::Number: return std::to_string(r.number);
        case driver::Result::Type::Flag: return r.flag ? "true" : "false";
        case driver::Result::Type::Items: return ItemList(AsAnsi(r.items));
        case driver::Result::Type::Seconds: return std::to_string(r.seconds) + " s";
    }
    return "?";
}

// Tells whether a result is what its type holds when there is nothing to report. CheckFaulted
// accepts such a result from a faulted call whatever the clean call gave.
bool IsEmpty(const driver::Result& r) {
    switch (r.type) {
        case driver::Result::Type::None: return true;
        case driver::Result::Type::Text: return r.text.empty();
        case driver::Result::Type::Number: return r.number == 0;
        case driver::Result::Type::Flag: return !r.flag;
        case driver::Result::Type::Items: return r.items.empty();
        case driver::Result::Type::Seconds: return r.seconds == 0;
    }
    return false;
}

// Compares all fields, not just the one the type names. Seconds must match exactly, without the
// slack used for the time bound.
bool Same(const driver::Result& a, const driver::Result& b) {
    return a.type == b.type && a.text == b.text && a.number == b.number &&
           a.flag == b.flag && a.items == b.items && a.seconds == b.seconds;
}

template <typename T>
bool IsPrefix(const std::vector<T>& a, const std::vector<T>& b) {
    // The size test must come first: std::equal reads as many elements from b as a has. An empty
    // list is a prefix of every list.
    return a.size() <= b.size() && std::equal(a.begin(), a.end(), b.begin());
}

std::string Where(const WindowState& w) { return w.className + " " + Quoted(w.caption); }

bool SamePoint(Point a, Point b) { return a.x == b.x && a.y == b.y; }

std::string PointText(Point p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

// What every run must leave behind, the clean one included.
void CheckCommon(const Outcome& o, std::vector<std::string>* broke) {
    if (!o.error.empty()) broke->push_back("threw: " + o.error);
    // Only an increase is reported, so a call that closes handles open beforehand passes.
    if (o.handlesAfter > o.handlesBefore) {
        broke->push_back("left " + std::to_string(o.handlesAfter - o.handlesBefore) +
                         " process handle(s) open");
    }
    if (o.boxOpen) broke->push_back("left a message box of the program open");
}

// A faulted run against the clean one.
void CheckFaulted(const Outcome& o, const Outcome& clean, int k, double waitLimit,
                  std::vector<std::string>* broke, std::string* overOnlyByGiveUps) {
    // Reported without returning, so the checks below still apply to the run.
    if (!o.faults.fired) {
        broke->push_back("sent only " + std::to_string(o.faults.messages) +
                         " messages, so the fault at " + std::to_string(k) +
                         " never came, though the clean call sent " +
                         std::to_string(clean.faults.messages) +
                         " (state kept between calls?)");
    }
    // The watchdog broke this call off in the middle, so its windows, cursor and result are not
    // compared.
    if (o.runaway) {
        broke->push_back("did not return: stopped after " + Seconds(o.seconds) +
                         " of simulated time");
        return;
    }
    CheckCommon(o, broke);

    // One full wait for the client is allowed on top of the clean time, plus a second. With a
    // clean time of 2 s and a limit of 5 s the bound is 8 s.
    const double bound = clean.seconds + waitLimit + 1.0;
    if (o.seconds > bound + kSlack) {
        // The bound already has room for the first send that gave up, so only the later ones are
        // taken off. With a bound of 8 s, a run of 17 s with three give-ups of 5 s has 10 s
        // repeated; the 7 s left are within the bound, and the run is reported apart from the
        // plain failures.
        const double repeated = o.faults.givenUpSeconds - o.faults.firstGiveUpSeconds;
        const std::string took = "took " + Seconds(o.seconds) + " of simulated time, over " +
                                 Seconds(bound) + " (the clean call's " +
                                 Seconds(clean.seconds) + " + ClientWaitLimit + 1 s)";
        if (repeated > 0 && o.seconds - repeated <= bound + kSlack) {
            *overOnlyByGiveUps = took + ", " + Seconds(repeated) + " of it in " +
                                 std::to_string(o.faults.givenUp - 1) +
                                 " further sends that gave up on the hung client";
        } else {
            broke->push_back(took);
        }
    }

    // Two places are accepted: where the cursor was before the call and where the clean call
    // leaves it.
    if (!SamePoint(o.cursorAfter, o.cursorBefore) &&
        !SamePoint(o.cursorAfter, clean.cursorAfter)) {
        broke->push_back("left the cursor at " + PointText(o.cursorAfter) +
                         ", not back at " + PointText(o.cursorBefore));
    }

    // Goes through the windows that existed before the call; those the call opened itself are not
    // compared.
    for (const auto& [h, was] : o.before) {
        auto now = o.after.find(h);
        if (now == o.after.end()) {
            broke->push_back("the program's " + Where(was) + " is gone");
            continue;
        }
        auto cleanNow = clean.after.find(h);
        const WindowState* cleanLeft = cleanNow == clean.after.end() ? nullptr : &cleanNow->second;
        // A caption may be the old one or the one the clean call leaves, so a call cut short may
        // stop on either side of the change but not at a text in between.
        if (now->second.caption != was.caption &&
            (cleanLeft == nullptr || now->second.caption != cleanLeft->caption)) {
            broke->push_back("the program's " + Where(was) + " was left captioned " +
                             Quoted(now->second.caption));
        }
        const std::vector<Ansi>& a = now->second.items;
        const std::vector<Ansi>& b = was.items;
        // If the window is not there after the clean run, its earlier items serve as the expected
        // ones.
        const std::vector<Ansi> c = cleanLeft ? cleanLeft->items : b;
        // Tells a clean call that adds to the list from one that replaces its content. With [kept]
        // before and [kept, Bob, Ann] after the clean call, [kept, Bob] passes but an empty list
        // fails, because the old item was lost. If the clean call leaves [Bob, Ann], it drops the
        // old item itself, and an empty list passes. An unchanged list passes in both cases.
        const bool appendOnly = IsPrefix(b, c);
        const bool fine = a == b || (IsPrefix(a, c) && (!appendOnly || IsPrefix(b, a)));
        if (!fine) {
            broke->push_back("the program's " + Where(was) + " holds " + Departure(a, c));
        }
    }

    // A call that threw has no result to compare, and CheckCommon has already reported it.
    if (o.returned) {
        if (o.result.type == driver::Result::Type::Items) {
            // A list may stop early but must not skip, reorder or add items.
            if (!IsPrefix(o.result.items, clean.result.items)) {
                broke->push_back("listed " + Departure(AsAnsi(o.result.items),
                                                       AsAnsi(clean.result.items)));
            }
        } else if (!Same(o.result, clean.result) && !IsEmpty(o.result)) {
            // Results other than lists may not be partial: where the clean call counts 5, a
            // faulted one may give 5 or 0, while 3 is reported.
            broke->push_back("gave " + Describe(o.result) + ", neither the clean call's " +
                             Describe(clean.result) + " nor the empty result");
        }
    }
}

// ClientWaitLimit for the run, and the caller's back afterwards.
struct WaitLimitFor {
    // The old limit is saved before the body sets the new one, and the destructor restores it on
    // every way out of RunRoutine, early returns included.
    explicit WaitLimitFor(double seconds) : saved(ClientWaitLimit()) {
        SetClientWaitLimit(seconds);
    }
    ~WaitLimitFor() { SetClientWaitLimit(saved); }
    double saved;
};

}  // namespace

// An unknown name becomes a failure in the figures rather than an exception, so RunAll carries on
// with the rest of the table.
RoutineFigures RunCall(const Call& call, const Options& options) {
    const driver::Routine* routine = driver::FindRoutine(call.routine);
    if (routine == nullptr) {
        RoutineFigures figures;
        figures.routine = call.routine;
        figures.failures.push_back(
            Failure{call.routine, Mode::Clean, 0, "no routine of the driver's tables"});
        return figures;
    }
    return RunRoutine(call, *routine, options);
}

RoutineFigures RunRoutine(const Call& call, const driver::Routine& routine,
                          const Options& options) {
    RoutineFigures figures;
    figures.routine = call.routine;
    auto fail = [&](Mode mode, int k, const std::string& what) {
        figures.failures.push_back(Failure{call.routine, mode, k, what});
    };
    // Checked before any run, since RunOnce relies on the picks being there.
    const std::string problem = ArgumentProblem(call, routine);
    if (!problem.empty()) {
        fail(Mode::Clean, 0, problem);
        return figures;
    }

    WaitLimitFor limit(options.waitLimit);
    // Far above the bound in CheckFaulted, so that a slow call can finish and be reported with its
    // real time. With a wait limit of 5 s this is 600 s, and the clean run may take 1200 s.
    const double patience = 100 * (options.waitLimit + 1.0);
    const Outcome clean = RunOnce(call, routine, Mode::Clean, 0, 600.0 + patience);
    if (!clean.problem.empty()) {
        fail(Mode::Clean, 0, clean.problem);
        return figures;
    }
    figures.messages = clean.faults.messages;
    figures.cleanSeconds = clean.seconds;
    std::vector<std::string> broke;
    if (clean.runaway) broke.push_back("did not return: stopped after " + Seconds(clean.seconds));
    CheckCommon(clean, &broke);
    // Failures of the clean run do not stop the faulted runs as long as the call returned; without
    // a return there is nothing to judge them by.
    for (const std::string& what : broke) fail(Mode::Clean, 0, what);
    if (!clean.returned) return figures;

    // A call that sends nothing to the client has no points and is done after its clean run.
    figures.points = InjectionPoints(figures.messages, options);
    for (int k : figures.points) {
        for (Mode mode : {Mode::End, Mode::Hang}) {
            const Outcome o = RunOnce(call, routine, mode, k, clean.seconds + patience);
            if (!o.problem.empty()) {
                fail(mode, k, o.problem);
                continue;
            }
            figures.longestSeconds = std::max(figures.longestSeconds, o.seconds);
            std::vector<std::string> what;
            std::string overOnlyByGiveUps;
            CheckFaulted(o, clean, k, options.waitLimit, &what, &overOnlyByGiveUps);
            for (const std::string& w : what) fail(mode, k, w);
            if (!overOnlyByGiveUps.empty()) {
                Failure f{call.routine, mode, k, overOnlyByGiveUps};
                // The option decides only where the finding is listed, as a failure or on its own;
                // it is kept either way.
                if (options.repeatedGiveUpsFail) {
                    figures.failures.push_back(f);
                } else {
                    figures.repeatedGiveUps.push_back(f);
                }
            }
        }
    }
    return figures;
}

Figures RunAll(const std::vector<Call>& calls, const Options& options) {
    Figures figures;
    for (const Call& call : calls) {
        RoutineFigures r = RunCall(call, options);
        ++figures.routines;
        figures.points += static_cast<int>(r.points.size());
        // Two runs per point, one ending and one hanging; the clean runs are not counted.
        figures.runs += 2 * static_cast<int>(r.points.size());
        // Copied rather than moved, because r keeps its own lists when it goes into perRoutine
        // below. That move has to stay last, as the lines before it still read r.
        figures.failures.insert(figures.failures.end(), r.failures.begin(), r.failures.end());
        figures.repeatedGiveUps.insert(figures.repeatedGiveUps.end(), r.repeatedGiveUps.begin(),
                                       r.repeatedGiveUps.end());
        figures.perRoutine.push_back(std::move(r));
    }
    return figures;
}

std::string SummaryLine(const Figures& figures) {
    std::ostringstream line;
    int reaching = 0;
    // Uses the clean run's message count, so a routine whose clean run could not be set up counts
    // as not reaching the client.
    for (const RoutineFigures& r : figures.perRoutine) reaching += r.messages > 0 ? 1 : 0;
    line << "fault run: " << figures.routines << " routines (" << reaching
         << " sending or posting to the client), " << figures.points
         << " injection points (" << figures.runs
         << " runs, the client ending and hanging at each), " << figures.failures.size()
         << " failures";
    if (!figures.repeatedGiveUps.empty()) {
        line << "; " << figures.repeatedGiveUps.size()
             << " runs over the time bound only through repeated sends to the hung client";
    }
    return line.str();
}

std::string FailureLine(const Failure& failure) {
    std::string line = failure.routine + " " + ModeName(failure.mode);
    // The clean run has no injection point, so its lines carry only the mode; a faulted one reads
    // like "RoomCount hang at 3: ...".
    if (failure.mode != Mode::Clean) line += " at " + std::to_string(failure.point);
    return line + ": " + failure.what;
}

}  // namespace aol::faults
