// The AFK window away for ten minutes of virtual time in a busy room (the
// shorter run of the benchmark's day, bench/afk_busy_bench.cpp): every
// addressed line gets one reply and its two boxes, every minute notice comes
// once with its number, with the view trimmed by whole lines and at any
// character in turns; and what the program holds stays flat.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/busy_room_run.h"

namespace aol {
namespace {

TEST(AfkBusyRoom, TenMinutesOfTwentyLinesASecondEachLineAnsweredOnce) {
    busyroom::SimRun run;
    run.seconds = 600;
    run.sampleEvery = 30;
    const busyroom::SimResult r = busyroom::RunSimBusyRoom(run);
    for (const std::string& fault : r.outcome.faults) ADD_FAILURE() << fault;
    EXPECT_GE(r.linesSaid, 11900u);
    EXPECT_GE(r.outcome.addressed, 100u);
    EXPECT_GE(r.outcome.minutes, 10u);
    EXPECT_GE(r.trims, 10);
    // Flat: no more windows than at the start but one open box, no process
    // handle left open, and Chat1 holds no more than one view's lines.
    ASSERT_GE(r.samples.size(), 2u);
    const busyroom::SimSample& first = r.samples.front();
    for (const busyroom::SimSample& s : r.samples) {
        EXPECT_LE(s.windows, first.windows + 3) << "at " << s.at;
        EXPECT_EQ(s.processHandles, 0) << "at " << s.at;
        EXPECT_LE(s.viewsHeld, 1u) << "at " << s.at;
        EXPECT_LE(s.linesHeld, run.trimChars / 10) << "at " << s.at;
        EXPECT_LE(s.linesQueued, 0u) << "at " << s.at;
    }
}

}  // namespace
}  // namespace aol
