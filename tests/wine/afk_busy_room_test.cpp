// afk.exe away beside aolsim.exe for half a minute of a busy room (the
// shorter run of the benchmark's minutes, bench/afk_busy_bench.cpp): 20
// lines a second, the view trimmed small so that it drops text off the top
// every few seconds, at any character and by whole lines in turns. Every
// addressed line gets one reply and its two boxes, every minute notice
// comes once with its number. The chat view is in the tests' view form
// (common/test_view_form.h).
#include <gtest/gtest.h>

#include <cstdio>

#if defined(AOL_SIMCLIENT_EXE) && defined(AOL_AFK_EXE)
#include "common/test_view_form.h"
#include "wine/busy_room_wine.h"
#include "wine/child_process.h"
#endif

namespace aol {
namespace {

#if defined(AOL_SIMCLIENT_EXE) && defined(AOL_AFK_EXE)

TEST(AfkBusyRoomWine, HalfAMinuteOfTwentyLinesASecondEachLineAnsweredOnce) {
    busyroom::WineRun run;
    run.afkExe = wine_tests::WindowsPath(AOL_AFK_EXE);
    run.aolsimExe = wine_tests::WindowsPath(AOL_SIMCLIENT_EXE);
    run.seconds = 30;
    run.trimChars = 5000;
    run.modeEvery = 10;
    run.sampleEvery = 10;
    run.timerMs = 5000;
    run.viewForm = testsupport::TestViewForm();
    const busyroom::WineResult r = busyroom::RunWineBusyRoom(run);
    ASSERT_TRUE(r.started) << r.failure;
    for (const std::string& fault : r.outcome.faults) ADD_FAILURE() << fault;
    EXPECT_TRUE(r.afkRunningAtEnd);
    EXPECT_EQ(r.linesRefused, 0u);
    EXPECT_GE(r.outcome.addressed, 5u);
    std::printf("[ figures  ] busy room under Wine: %llu lines in %.0f s, %zu addressed, %zu replies, "
                "%zu boxes, %zu minute notices\n",
                static_cast<unsigned long long>(r.linesSaid), r.secondsAway, r.outcome.addressed,
                r.outcome.replies, r.outcome.boxes, r.outcome.minutes);
}

#endif

}  // namespace
}  // namespace aol
