// The simulated desktop's shared locks, and programs run side by side: each
// on a thread of its own, but only one at a time, handing the turn on at the
// points the desktop chooses, so a test decides the order of their steps.
#include <thread>

#include "platform/sim/desktop_state.h"

namespace aol::sim {

using namespace detail;

// ---- Shared locks -----------------------------------------------------------

namespace {

SharedLock* LockOf(std::vector<SharedLock>& locks,
                   const std::map<std::uintptr_t, std::size_t>& handles, std::uintptr_t handle) {
    auto it = handles.find(handle);
    return it == handles.end() ? nullptr : &locks[it->second];
}

}  // namespace

std::uintptr_t Desktop::OpenSharedLock(const std::string& name) {
    std::size_t index = 0;
    while (index < impl_->sharedLocks.size() && impl_->sharedLocks[index].name != name) ++index;
    if (index == impl_->sharedLocks.size()) impl_->sharedLocks.push_back({name, 0, 0});
    const std::uintptr_t handle = impl_->nextSharedLockHandle++;
    impl_->sharedLockHandles[handle] = index;
    return handle;
}

void Desktop::CloseSharedLock(std::uintptr_t lock) { impl_->sharedLockHandles.erase(lock); }

int Desktop::OpenSharedLocks() const { return static_cast<int>(impl_->sharedLockHandles.size()); }

plat::LockTake Desktop::TakeSharedLock(std::uintptr_t lock) {
    SharedLock* shared = LockOf(impl_->sharedLocks, impl_->sharedLockHandles, lock);
    if (shared == nullptr) return plat::LockTake::Busy;
    const Pid me = ProgramPid();
    if (shared->holder == 0 || shared->holder == me) {
        shared->holder = me;
        ++shared->takes;
        return plat::LockTake::Taken;
    }
    if (!ProcessAlive(shared->holder)) {
        shared->holder = me;
        shared->takes = 1;
        return plat::LockTake::TakenOver;
    }
    return plat::LockTake::Busy;
}

void Desktop::ReleaseSharedLock(std::uintptr_t lock) {
    SharedLock* shared = LockOf(impl_->sharedLocks, impl_->sharedLockHandles, lock);
    if (shared == nullptr || shared->holder != ProgramPid() || shared->takes == 0) return;
    if (--shared->takes == 0) shared->holder = 0;
}

Pid Desktop::SharedLockHolder(const std::string& name) const {
    for (const SharedLock& shared : impl_->sharedLocks)
        if (shared.name == name) return shared.holder;
    return 0;
}

void Desktop::HoldSharedLock(const std::string& name, Pid holder) {
    const std::uintptr_t handle = OpenSharedLock(name);
    SharedLock* shared = LockOf(impl_->sharedLocks, impl_->sharedLockHandles, handle);
    shared->holder = holder;
    shared->takes = holder == 0 ? 0 : 1;
    CloseSharedLock(handle);
}

// ---- Programs side by side --------------------------------------------------

namespace {

// The body this thread runs in RunPrograms; -1 on any other thread.
thread_local int tlsBody = -1;

// The next body after `after` that has not ended, `after` itself when it is
// the only one.
int NextOther(ProgramsRun& run, int after) {
    const int count = static_cast<int>(run.pids.size());
    for (int k = 1; k <= count; ++k) {
        const int body = (after + k) % count;
        if (!run.ended[body]) return body;
    }
    return -1;
}

// The body whose turn comes next (under the run's mutex): the order's next
// entry while it names a body that has not ended, else the next body after
// `after` that has not ended; -1 when all have.
int NextTurn(ProgramsRun& run, int after) {
    const int count = static_cast<int>(run.pids.size());
    while (run.nextInOrder < run.order.size()) {
        const int wanted = run.order[run.nextInOrder++];
        if (wanted >= 0 && wanted < count && !run.ended[wanted]) return wanted;
        if (wanted >= 0 && wanted < count) break;  // ended: take turns from here on
    }
    run.nextInOrder = run.order.size();
    return NextOther(run, after < 0 ? count - 1 : after);
}

}  // namespace

void Desktop::ProgramStep() { HandTurnOn(false); }

void Desktop::ProgramWaits() { HandTurnOn(true); }

void Desktop::HandTurnOn(bool waiting) {
    ProgramsRun* run = impl_->programs.get();
    const int me = tlsBody;
    if (run == nullptr || me < 0) return;
    std::unique_lock<std::mutex> hold(run->mutex);
    ++run->steps;
    const int next = waiting ? NextOther(*run, me) : NextTurn(*run, me);
    if (next == me || next < 0) return;
    run->turn = next;
    impl_->runningProgram = run->pids[next];
    run->turnChanged.notify_all();
    run->turnChanged.wait(hold, [&] { return run->turn == me; });
    impl_->runningProgram = run->pids[me];
}

void Desktop::RunPrograms(const std::vector<std::function<void()>>& bodies,
                          const std::vector<int>& order) {
    if (bodies.empty() || impl_->programs) return;
    impl_->programs = std::make_unique<ProgramsRun>();
    ProgramsRun& run = *impl_->programs;
    run.order = order;
    for (std::size_t i = 0; i < bodies.size(); ++i)
        run.pids.push_back(i == 0 ? kProgramPid
                                  : CreateProcess("program " + std::to_string(i + 1)));
    run.ended.assign(bodies.size(), false);

    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        threads.emplace_back([this, &run, &bodies, i] {
            const int me = static_cast<int>(i);
            tlsBody = me;
            {
                std::unique_lock<std::mutex> hold(run.mutex);
                run.turnChanged.wait(hold, [&] { return run.turn == me; });
            }
            try {
                bodies[i]();
            } catch (...) {
                // A body's failure ends that body only; the others go on.
            }
            std::lock_guard<std::mutex> hold(run.mutex);
            run.ended[i] = true;
            run.turn = NextTurn(run, me);
            if (run.turn >= 0) impl_->runningProgram = run.pids[run.turn];
            run.turnChanged.notify_all();
        });
    }
    {
        std::unique_lock<std::mutex> hold(run.mutex);
        run.turn = NextTurn(run, -1);
        impl_->runningProgram = run.pids[run.turn];
        run.turnChanged.notify_all();
        run.turnChanged.wait(hold, [&] { return run.turn < 0; });
    }
    for (std::thread& thread : threads) thread.join();
    impl_->runningProgram = kProgramPid;
    impl_->lastProgramPids = run.pids;
    impl_->lastProgramSteps = run.steps;
    impl_->programs.reset();
}

std::vector<Pid> Desktop::ProgramPids() const { return impl_->lastProgramPids; }

int Desktop::ProgramSteps() const { return impl_->lastProgramSteps; }

}  // namespace aol::sim
