// Prints the fault run's figures: the line of routines, injection points and
// failures, then each failure, natively on the simulated desktop.
//
//   fault_run [--wait-limit SECONDS] [--lenient] [--verbose] [ROUTINE ...]
//
// With routine names only their calls run. The runs over the time bound
// only through repeated sends to the hung client are failures; --lenient
// counts them apart instead (--strict, the default, is still taken);
// --verbose adds a line per routine (messages, points, clean and longest
// faulted time) and lists the runs counted apart.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "fault/fault_run.h"

int main(int argc, char** argv) {
    using namespace aol::faults;
    Options options;
    bool verbose = false;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--wait-limit" && i + 1 < argc) {
            options.waitLimit = std::atof(argv[++i]);
            if (!(options.waitLimit > 0)) {
                std::cerr << "fault_run: --wait-limit needs a number of seconds above 0\n";
                return 2;
            }
        } else if (a == "--strict") {
            options.repeatedGiveUpsFail = true;
        } else if (a == "--lenient") {
            options.repeatedGiveUpsFail = false;
        } else if (a == "--verbose" || a == "-v") {
            verbose = true;
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "usage: fault_run [--wait-limit SECONDS] [--lenient] [--verbose] "
                         "[ROUTINE ...]\n";
            return 2;
        } else {
            only.push_back(a);
        }
    }
    std::vector<Call> calls;
    for (const Call& call : RepresentativeCalls()) {
        bool wanted = only.empty();
        for (const std::string& name : only) wanted = wanted || name == call.routine;
        if (wanted) calls.push_back(call);
    }
    for (const std::string& name : only) {
        bool known = false;
        for (const Call& call : calls) known = known || call.routine == name;
        if (!known) {
            std::cerr << "fault_run: no representative call for \"" << name << "\"\n";
            return 2;
        }
    }
    const Figures figures = RunAll(calls, options);
    std::cout << SummaryLine(figures) << "\n";
    for (const Failure& f : figures.failures) std::cout << "  FAILED " << FailureLine(f) << "\n";
    if (verbose) {
        for (const RoutineFigures& r : figures.perRoutine) {
            char line[256];
            std::snprintf(line, sizeof line, "  %-24s %4d messages %4zu points  clean %7.2f s  longest %7.2f s",
                          r.routine.c_str(), r.messages, r.points.size(), r.cleanSeconds,
                          r.longestSeconds);
            std::cout << line << "\n";
        }
        for (const Failure& f : figures.repeatedGiveUps) std::cout << "  over the bound " << FailureLine(f) << "\n";
    }
    return figures.failures.empty() ? 0 : 1;
}
