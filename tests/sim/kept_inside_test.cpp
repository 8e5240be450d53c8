// A routine that changes one of its text arguments inside the library says
// so in its table entry: as its TextInPlace result (the first text), or in
// keptInside, which aolib.h, aolib.bas, aolib.py, the routine reference and
// aoldrv --help show, since a DLL caller's text is never written. Each
// routine's representative call of the fault run (where it does its full
// work) is run once clean, with its arguments compared before and after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "fault/fault_run.h"

namespace aol {
namespace {

// The text arguments the routine changed in its clean run.
std::vector<std::size_t> ChangedTexts(const faults::Call& call, const driver::Routine& routine) {
    std::vector<std::size_t> changed;
    bool first = true;
    driver::Routine watched = routine;
    watched.run = [&](driver::Args& args) {
        std::vector<Text> before;
        for (std::size_t i = 0; i < args.Count(); ++i) before.push_back(args.TextAt(i));
        driver::Result result = routine.run(args);
        if (first) {
            for (std::size_t i = 0; i < args.Count(); ++i) {
                if (routine.kinds[i] == driver::Kind::Text && args.TextAt(i) != before[i]) {
                    changed.push_back(i);
                }
            }
            first = false;
        }
        return result;
    };
    faults::Options options;
    options.waitLimit = 2.0;
    options.everyPointUpTo = 0;
    options.samplePoints = 0;  // the clean run is the one looked at
    faults::RunRoutine(call, watched, options);
    EXPECT_FALSE(first) << call.routine << ": the call did not run";
    return changed;
}

bool Declared(const driver::Routine& routine, std::size_t i) {
    if (routine.returns == driver::Returns::TextInPlace) {
        for (std::size_t k = 0; k < routine.kinds.size(); ++k) {
            if (routine.kinds[k] == driver::Kind::Text) {
                if (k == i) return true;
                break;
            }
        }
    }
    return routine.keptInside && std::string(routine.keptInside).find(routine.names[i]) !=
                                     std::string::npos;
}

TEST(KeptInsideTest, EveryTextARoutineChangesIsDeclared) {
    int changing = 0;
    for (const faults::Call& call : faults::RepresentativeCalls()) {
        const driver::Routine* routine = driver::FindRoutine(call.routine);
        ASSERT_NE(routine, nullptr) << call.routine;
        for (std::size_t i : ChangedTexts(call, *routine)) {
            ++changing;
            EXPECT_TRUE(Declared(*routine, i))
                << call.routine << " changes its argument " << routine->names[i]
                << " and its entry does not say so";
        }
    }
    // The alive check, the room wait, the INI read and the styling routines
    // among them: the check looks at what it should.
    EXPECT_GT(changing, 10);
}

TEST(KeptInsideTest, ARoutineThatChangesAnUndeclaredTextIsFound) {
    const driver::Routine* original = driver::FindRoutine("WaitForRoom");
    ASSERT_NE(original, nullptr);
    driver::Routine undeclared = *original;
    undeclared.keptInside = nullptr;
    for (const faults::Call& call : faults::RepresentativeCalls()) {
        if (call.routine != "WaitForRoom") continue;
        const std::vector<std::size_t> changed = ChangedTexts(call, undeclared);
        ASSERT_EQ(changed, std::vector<std::size_t>{0});
        EXPECT_FALSE(Declared(undeclared, 0));
        EXPECT_TRUE(Declared(*original, 0));
    }
}

}  // namespace
}  // namespace aol
