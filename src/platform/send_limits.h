// How long a message sent to another program may wait for its answer: the
// time limit the caller gives, shortened by the innermost time budget in
// force and by what the program already knows of the receiving thread.
//
// Both implementations of the seam run every message they send to another
// thread's window through PlanSend and NoteAnswer, so every library routine
// gets these rules without doing anything itself.
//
// A thread that did not answer. When a send to a window of another thread
// gives up because that thread did not handle the message in time (or the
// window manager already judged the thread hung), the thread counts as not
// answering. A send to a thread that does not answer:
//   - gives up at once, without sending, when the last try to reach the
//     thread ended less than kRetryEvery ago: the further sends of the
//     routine that met the silence cost nothing, and neither do those of
//     the routines that follow it at once;
//   - is otherwise a retry that waits at most kRetryWait;
//   - except a probe: a send asked with a limit above 0 and at most
//     kProbeWait is always sent (it costs no more than that), and its going unanswered
//     changes nothing of what is known of the thread (the next retry comes
//     as it would have). A caller that must learn soon that a thread answers
//     again may probe it at every tick of its own.
// The thread answers again as soon as it handles one message; a thread that
// nothing was sent to for kForgetAfter is given the full limit again (by then
// either it is back, or the window manager judges it hung and the send
// returns at once anyway).
//
// So a program blocks on a client that stopped answering for one limit at
// most (its first send), then for at most kRetryWait in every kRetryEvery,
// and not at all once the window manager judges the client hung.
#pragma once

#include <cstdint>

namespace aol::plat {

// A time budget for a stretch of work: within its scope, no message sent to
// another thread's window waits past the budget's end (one sent once the end
// has passed gives up at once, without sending), and the library's waits for
// the client end there too. Budgets nest; an inner one can only shorten the
// outer one. Pauses are not cut short. For one thread's use (the program's
// user-interface thread), in strictly nested scopes.
class TimeBudget {
public:
    explicit TimeBudget(double seconds);
    ~TimeBudget();
    TimeBudget(const TimeBudget&) = delete;
    TimeBudget& operator=(const TimeBudget&) = delete;

private:
    double previousEnd_;
};

// Seconds left in the innermost budget (never below 0), or infinity when no
// budget is in force.
double TimeBudgetLeft();

namespace answers {

// A try to reach a silent thread at most this often...
constexpr double kRetryEvery = 1.0;
// ... waiting at most this long for its answer.
constexpr double kRetryWait = 0.25;
// A silent thread nothing was sent to for this long is asked afresh.
constexpr double kForgetAfter = 10.0;
// A send asked with this limit or less is a probe (see above).
constexpr double kProbeWait = 0.02;

// What a send may do: not send at all (give up at once), or send and wait at
// most timeoutSeconds for the answer.
struct SendPlan {
    bool send = false;
    double timeoutSeconds = 0;
    bool probe = false;  // sent to a silent thread as a probe
};

// The plan for a message to a window of the thread identified by receiver
// (any number unique to the receiving thread), asked with the caller's time
// limit. A limit that is not a number, or below 0, counts as 0.
SendPlan PlanSend(std::uint64_t receiver, double timeoutSeconds);

// What came of a send made after PlanSend: answered, or given up without an
// answer from a window that still exists.
void NoteAnswer(std::uint64_t receiver, bool answered);
// The same for a send made after the plan: a probe that went unanswered
// changes nothing.
void NoteAnswer(std::uint64_t receiver, const SendPlan& plan, bool answered);

// Within its scope a retry to a silent thread waits up to seconds (at most
// the send's own limit) instead of kRetryWait: for a caller that bounds its
// own sends and backs off by itself, and must be able to read a thread that
// answers slower than kRetryWait once it was silent. Scopes nest as
// TimeBudget's; for the one user-interface thread.
class RetryWaitScope {
public:
    explicit RetryWaitScope(double seconds);
    ~RetryWaitScope();
    RetryWaitScope(const RetryWaitScope&) = delete;
    RetryWaitScope& operator=(const RetryWaitScope&) = delete;

private:
    double previous_;
};

// Whether the thread counts as answering (no unanswered send since its last
// answer).
bool Answering(std::uint64_t receiver);

// Forgets every thread (a new desktop on the simulated tier).
void ForgetAll();

}  // namespace answers
}  // namespace aol::plat
