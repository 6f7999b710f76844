/*
 * Keeps one shared list of one-shot calls, which After fills, Cancel thins out by id and RunDue
 * works off as game time passes. Calls that are due together run in the order in which they were
 * added, not by due time.
 */
#include "platform/scene/DelayedCalls.h"

#include "platform/base/Process.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <vector>

namespace Orvanel::DelayedCalls {
namespace {

struct Pending {
    double DueTime;
    std::int64_t Frame;
    Callback<> Call;
};

std::vector<Pending>& PendingCalls() {
    return ProcessState<std::vector<Pending>>();
}

} // namespace

void After(float seconds, Callback<> call) {
    PendingCalls().push_back({Time::Now() + seconds, Time::FrameCount(), std::move(call)});
}

void Cancel(const CallbackId& id) {
    std::erase_if(PendingCalls(), [&id](const Pending& pending) { return pending.Call.Id() == id; });
}

void RunDue() {
    const auto isDue = [](const Pending& pending) {
        // A call added during this frame waits for the next, even with no delay, so one that
        // schedules itself again cannot keep the loop running forever.
        return pending.Frame < Time::FrameCount() && pending.DueTime <= Time::Now();
    };
    // Searched anew after each call, which may add or cancel others.
    std::vector<Pending>& calls = PendingCalls();
    for (auto due = std::ranges::find_if(calls, isDue); due != calls.end(); due = std::ranges::find_if(calls, isDue)) {
        // Taken out before it runs, because the call may change the list and invalidate the
        // iterator.
        const Callback<> call = std::move(due->Call);
        calls.erase(due);
        call();
    }
}

} // namespace Orvanel::DelayedCalls
