// The simulated desktop: ending or hanging a process at its k-th message,
// for runs that check what the program does when the client vanishes or
// stops answering in the middle of a call.
#include "platform/sim/desktop_state.h"

namespace aol::sim {

using namespace detail;

void Desktop::InjectFault(Pid pid, Fault fault, int at) {
    Impl::FaultPlan& plan = impl_->faultPlan;
    plan = Impl::FaultPlan{};
    plan.pid = pid;
    plan.fault = fault;
    plan.at = at;
    plan.counting = true;
}

void Desktop::ClearFault() { impl_->faultPlan.counting = false; }

Desktop::FaultRecord Desktop::Faults() const { return impl_->faultPlan.record; }

bool Desktop::ProcessHung(Pid pid) const {
    const Impl::Process* p = impl_->FindProcess(pid);
    return p != nullptr && p->hung;
}

void Desktop::CountMessageTo(Pid owner) {
    Impl::FaultPlan& plan = impl_->faultPlan;
    if (!plan.counting || owner != plan.pid) return;
    ++plan.record.messages;
    if (plan.record.fired || plan.fault == Fault::None ||
        plan.record.messages != plan.at) {
        return;
    }
    plan.record.fired = true;
    plan.record.firedAt = impl_->now;
    if (plan.fault == Fault::End) EndProcess(owner);
    if (plan.fault == Fault::Hang) SetHung(owner, true);
}

void Desktop::NoteGiveUp(double seconds) {
    Impl::FaultPlan& plan = impl_->faultPlan;
    if (!plan.counting) return;
    if (plan.record.givenUp == 0) plan.record.firstGiveUpSeconds = seconds;
    ++plan.record.givenUp;
    plan.record.givenUpSeconds += seconds;
}

}  // namespace aol::sim
