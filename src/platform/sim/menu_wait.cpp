// The platform seam on the simulated desktop: listing top-level windows of a
// class, the screen's size, and a sleep in which only the other processes
// run.
#include "platform/codepage.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"

namespace aol::plat {

Hwnd FindTopWindowAfter(Hwnd after, const char* className, const Text* caption) {
    sim::Desktop& desk = sim::Desktop::Current();
    if (caption == nullptr) return desk.Find(0, after, className, nullptr);
    const Ansi wanted = ToAnsi(*caption);
    return desk.Find(0, after, className, &wanted);
}

Point ScreenSize() { return sim::Desktop::Current().ScreenSize(); }

// Like WaitForMessage, one idle step of the virtual clock, but the program's
// own messages, timers and pass actions do not run in it.
void SleepWithoutMessages(double maxSeconds) {
    sim::Desktop& desk = sim::Desktop::Current();
    desk.IdleOutsideProgram(maxSeconds > 0 ? desk.IdleStep() : 0);
}

}  // namespace aol::plat
