// The simulated desktop: the virtual clock, schedules, timers, the program's
// message pump and its message boxes.
#include "platform/sim/desktop_state.h"

#include <algorithm>
#include <cmath>

namespace aol::sim {

using namespace detail;

// ---- Clock -------------------------------------------------------------------------

double Desktop::Now() const { return impl_->now; }

void Desktop::Spend(double seconds) {
    if (seconds > 0) impl_->now += seconds;
}

double Desktop::TimeOfDay() const {
    double t = std::fmod(impl_->timeOfDayOffset + impl_->now, kDay);
    if (t < 0) t += kDay;
    return t;
}

void Desktop::SetTimeOfDay(double secondsSinceMidnight) {
    impl_->timeOfDayOffset = secondsSinceMidnight - impl_->now;
}

double Desktop::IdleStep() const { return impl_->idleStep; }

void Desktop::SetIdleStep(double seconds) {
    if (seconds > 0) impl_->idleStep = seconds;
}

void Desktop::Advance(double seconds) {
    const double target = impl_->now + seconds;
    while (impl_->now < target - kEpsilon) {
        const double before = impl_->now;
        Idle(target - impl_->now);
        if (impl_->now <= before) impl_->now = target;  // no progress left to make
    }
    // The steps need not add up exactly: end on the target, not a hair short.
    if (impl_->now < target) impl_->now = target;
}

void Desktop::At(double at, std::function<void()> action) {
    impl_->scheduled.push_back(Impl::Scheduled{at, impl_->scheduleOrder++, std::move(action)});
}

void Desktop::After(double delay, std::function<void()> action) {
    At(impl_->now + delay, std::move(action));
}

int Desktop::OnEveryPass(std::function<void()> action) {
    int id = impl_->nextPassAction++;
    impl_->passActions[id].action = std::move(action);
    return id;
}

void Desktop::RemovePassAction(int id) { impl_->passActions.erase(id); }

int Desktop::SetTimer(Hwnd window, double intervalSeconds,
                      std::function<void()> action) {
    if (window != 0 && !Exists(window)) return 0;
    int id = impl_->nextTimer++;
    impl_->timers.emplace(id, Impl::Timer{window, intervalSeconds,
                                          impl_->now + intervalSeconds, std::move(action)});
    return id;
}

void Desktop::KillTimer(int timerId) { impl_->timers.erase(timerId); }

bool Desktop::TimerActive(int timerId) const {
    return impl_->timers.count(timerId) != 0;
}

// ---- The program's pump ----------------------------------------------------------

void Desktop::DoEvents() {
    ++impl_->passes;
    RunDueScheduled();
    // Posted messages before timers, as the window manager gives them: a
    // timer's message comes only when nothing else waits.
    RunQueues(true);
    RunDueTimers(true);

    // Actions of every pass. An action that runs the pump itself is not run
    // again from inside its own run.
    std::vector<int> actionIds;
    for (const auto& entry : impl_->passActions) actionIds.push_back(entry.first);
    for (int id : actionIds) {
        auto it = impl_->passActions.find(id);
        if (it == impl_->passActions.end() || it->second.running) continue;
        std::function<void()> action = it->second.action;
        it->second.running = true;
        // Marked as not running again also when the action throws (a test's
        // guard that stops a routine which would not end), so it runs again
        // at the next pass.
        struct Done {
            Impl* impl;
            int id;
            ~Done() {
                auto found = impl->passActions.find(id);
                if (found != impl->passActions.end()) found->second.running = false;
            }
        } done{impl_.get(), id};
        if (action) action();
    }
}

void Desktop::RunDueScheduled() {
    // Scheduled actions that are due, earliest first (and in the order they
    // were made for equal times). Each is taken out before it runs.
    for (;;) {
        auto& list = impl_->scheduled;
        auto best = list.end();
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->at > impl_->now + kEpsilon) continue;
            if (best == list.end() || it->at < best->at ||
                (it->at == best->at && it->order < best->order)) {
                best = it;
            }
        }
        if (best == list.end()) break;
        std::function<void()> action = std::move(best->action);
        list.erase(best);
        if (action) action();
    }
}

void Desktop::RunDueTimers(bool programToo) {
    // Timers that are due fire once; the next time counts from now. A timer
    // of no window counts as the program's.
    std::vector<int> timerIds;
    for (const auto& entry : impl_->timers) timerIds.push_back(entry.first);
    for (int id : timerIds) {
        auto it = impl_->timers.find(id);
        if (it == impl_->timers.end()) continue;
        if (it->second.due > impl_->now + kEpsilon) continue;
        if (!programToo) {
            const Impl::Window* w = impl_->Find(it->second.window);
            if (w == nullptr || w->owner == kProgramPid) continue;
        }
        // The program's timer comes only when none of its messages waits.
        if (programToo) {
            const Impl::Window* w = impl_->Find(it->second.window);
            if (w == nullptr || w->owner == kProgramPid) RunQueues(true);
            it = impl_->timers.find(id);
            if (it == impl_->timers.end()) continue;
        }
        it->second.due = impl_->now + it->second.interval;
        std::function<void()> action = it->second.action;
        if (action) action();
    }
}

void Desktop::RunQueues(bool programToo) {
    // Posted messages, per process in the order posted. Only the messages
    // waiting when the pass came to the process run, so a handler that posts
    // again does not keep the pass going.
    std::vector<Pid> pids;
    for (const auto& entry : impl_->processes) pids.push_back(entry.first);
    for (Pid pid : pids) {
        if (!programToo && pid == kProgramPid) continue;
        if (pid == kProgramPid) {
            impl_->longestWithoutTurn =
                std::max(impl_->longestWithoutTurn, impl_->now - impl_->lastProgramTurn);
            impl_->lastProgramTurn = impl_->now;
        }
        Impl::Process* p = impl_->FindProcess(pid);
        if (p == nullptr) continue;
        std::size_t waiting = p->queue.size();
        for (std::size_t i = 0; i < waiting; ++i) {
            p = impl_->FindProcess(pid);
            if (p == nullptr || !p->alive || p->hung || p->queue.empty()) break;
            const Impl::Queued& front = p->queue.front();
            if (impl_->now - front.postedAt < p->inputDelay - kEpsilon) break;
            Impl::Queued m = front;
            p->queue.pop_front();
            // A window destroyed since the post takes nothing.
            Deliver(m.window, m.message, m.wParam, m.lParam, true);
        }
    }
}

void Desktop::Idle(double maxSeconds) {
    if (maxSeconds > 0) impl_->now += std::min(impl_->idleStep, maxSeconds);
    DoEvents();
}

bool Desktop::RunUntil(const std::function<bool()>& condition, double limit) {
    const double start = impl_->now;
    while (!condition()) {
        if (impl_->now - start >= limit - kEpsilon) return condition();
        Idle(impl_->idleStep);
    }
    return true;
}

int Desktop::Passes() const { return impl_->passes; }

double Desktop::LongestWithoutProgramTurn() const { return impl_->longestWithoutTurn; }

void Desktop::ResetProgramTurns() {
    impl_->lastProgramTurn = impl_->now;
    impl_->longestWithoutTurn = 0;
}

void Desktop::PostQuit(int code) {
    impl_->quitPosted = true;
    impl_->quitCode = code;
}

bool Desktop::QuitPosted() const { return impl_->quitPosted; }

// ---- The program's message boxes --------------------------------------------------

int Desktop::RunMessageBox(Hwnd owner, const Ansi& text, const Ansi& caption,
                           unsigned flags) {
    const std::size_t index = impl_->boxes.size();
    MessageBoxRecord record;
    record.text = text;
    record.caption = caption;
    record.flags = flags;
    record.shownAt = impl_->now;
    impl_->boxes.push_back(record);

    // The box closes on WM_CLOSE and on a click of its OK button.
    auto proc = [this, index](Hwnd, std::uint32_t message, std::uintptr_t,
                              std::intptr_t) -> std::optional<std::intptr_t> {
        if (message == msg::WM_CLOSE || message == msg::WM_COMMAND) {
            CloseMessageBox(static_cast<int>(index));
            return 0;
        }
        return std::nullopt;
    };
    Hwnd box = CreateWindow(kProgramPid, "#32770", caption, 0, Behaviour::Plain, proc);
    CreateWindow(kProgramPid, "Static", text, box);
    CreateWindow(kProgramPid, "Button", "OK", box, Behaviour::Button);
    impl_->boxes[index].window = box;
    // Modal to its owner: the owner takes no input while the box is open.
    const bool ownerWasEnabled = Enabled(owner);
    if (ownerWasEnabled) SetEnabled(owner, false);

    while (impl_->boxes[index].open()) {
        const double autoClose = impl_->boxAutoClose;
        if (autoClose >= 0 && impl_->now - impl_->boxes[index].shownAt >= autoClose - kEpsilon) {
            CloseMessageBox(static_cast<int>(index));
            break;
        }
        Idle(impl_->idleStep);
    }
    if (ownerWasEnabled) SetEnabled(owner, true);
    return msg::IDOK;
}

const std::vector<MessageBoxRecord>& Desktop::MessageBoxes() const {
    return impl_->boxes;
}

int Desktop::OpenMessageBox() const {
    for (std::size_t i = impl_->boxes.size(); i-- > 0;) {
        if (impl_->boxes[i].open()) return static_cast<int>(i);
    }
    return -1;
}

void Desktop::CloseMessageBox(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= impl_->boxes.size()) return;
    MessageBoxRecord& record = impl_->boxes[static_cast<std::size_t>(index)];
    if (!record.open()) return;
    record.closedAt = impl_->now;
    DestroyWindow(record.window);
}

void Desktop::SetMessageBoxAutoClose(double seconds) { impl_->boxAutoClose = seconds; }

}  // namespace aol::sim
