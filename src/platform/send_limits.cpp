#include "platform/send_limits.h"

#include <algorithm>
#include <limits>
#include <map>

#include "platform/platform.h"

namespace aol::plat {

namespace {

constexpr double kNoEnd = std::numeric_limits<double>::infinity();

// The end of the innermost budget on the monotonic clock.
double g_budgetEnd = kNoEnd;

// The longest wait of a retry to a silent thread.
double g_retryWait = answers::kRetryWait;

// Threads that did not answer, with the time their last try ended.
std::map<std::uint64_t, double>& Silent() {
    static std::map<std::uint64_t, double> silent;
    return silent;
}

double Sane(double seconds) { return seconds > 0 ? seconds : 0; }  // NaN too

}  // namespace

TimeBudget::TimeBudget(double seconds) : previousEnd_(g_budgetEnd) {
    g_budgetEnd = std::min(g_budgetEnd, MonotonicSeconds() + Sane(seconds));
}

TimeBudget::~TimeBudget() { g_budgetEnd = previousEnd_; }

double TimeBudgetLeft() {
    if (g_budgetEnd == kNoEnd) return kNoEnd;
    return std::max(0.0, g_budgetEnd - MonotonicSeconds());
}

namespace answers {

SendPlan PlanSend(std::uint64_t receiver, double timeoutSeconds) {
    SendPlan plan;
    const double asked = Sane(timeoutSeconds);
    double wait = asked;
    if (g_budgetEnd != kNoEnd) {
        const double left = g_budgetEnd - MonotonicSeconds();
        if (left <= 0) return plan;  // the budget is spent
        wait = std::min(wait, left);
    }
    auto& silent = Silent();
    auto it = silent.find(receiver);
    if (it != silent.end()) {
        const double since = MonotonicSeconds() - it->second;
        if (since >= kForgetAfter) {
            silent.erase(it);
        } else if (asked > 0 && asked <= kProbeWait) {
            plan.probe = true;  // costs no more than a probe: always sent
        } else if (since < kRetryEvery) {
            return plan;  // tried just now: give up at once
        } else {
            wait = std::min(wait, g_retryWait);
        }
    }
    plan.send = true;
    plan.timeoutSeconds = wait;
    return plan;
}

void NoteAnswer(std::uint64_t receiver, bool answered) {
    if (answered) Silent().erase(receiver);
    else Silent()[receiver] = MonotonicSeconds();
}

void NoteAnswer(std::uint64_t receiver, const SendPlan& plan, bool answered) {
    if (plan.probe && !answered) return;
    NoteAnswer(receiver, answered);
}

RetryWaitScope::RetryWaitScope(double seconds) : previous_(g_retryWait) {
    g_retryWait = Sane(seconds);
}

RetryWaitScope::~RetryWaitScope() { g_retryWait = previous_; }

bool Answering(std::uint64_t receiver) { return Silent().count(receiver) == 0; }

void ForgetAll() { Silent().clear(); }

}  // namespace answers
}  // namespace aol::plat
