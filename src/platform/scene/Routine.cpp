/*
 * Runs each started routine as a stack of coroutine frames with the innermost on top. A co_await
 * only notes in the shared state what it waits for, or pushes another routine, and then suspends;
 * the loop in Resume goes on with the new top or returns. ResumeDue and ResumeAtEndOfFrame pick
 * the states whose wait is over, then drop the ended ones. The table keeps the states alive, while
 * a RunningRoutine holds only a weak reference.
 */
#include "platform/scene/Routine.h"

#include "platform/base/Process.h"
#include "platform/scene/Time.h"

#include <vector>

namespace Orvanel {

struct RoutineState {
    enum class Status { Running, WaitsForTime, WaitsForEndOfFrame, Ended };

    void Push(Routine routine) {
        routine.m_Frame.promise().State = this;
        Stack.push_back(std::move(routine));
    }

    void Wait(Status status, float seconds = 0) {
        // A routine that stopped itself still runs on to its next wait, which must not bring it
        // back to life.
        if (Now != Status::Ended) {
            Now = status;
            WakeTime = Time::Now() + seconds;
            WaitFrame = Time::FrameCount();
        }
    }

    /// Runs the innermost routine, and the ones that await it as each ends, up to the next wait.
    void Resume() {
        Now = Status::Running;
        while (Now == Status::Running) {
            const Routine::Frame frame = Stack.back().m_Frame;
            frame.resume();
            if (!frame.done()) {
                // Suspended but still Running means that it awaited another routine, which is now
                // on top and runs at once. After a wait the status has changed and the loop ends.
                continue;
            }
            // Copied out first, because popping the routine destroys its frame and the promise in
            // it.
            const std::exception_ptr failure = frame.promise().Failure;
            Stack.pop_back();
            if (Stack.empty() || failure) {
                Now = Status::Ended;
            }
            if (failure) {
                std::rethrow_exception(failure);
            }
        }
    }

    std::vector<Routine> Stack;
    Status Now = Status::Running;
    double WakeTime = 0;
    std::int64_t WaitFrame = 0;
};

namespace {

using Status = RoutineState::Status;

struct Scheduled {
    std::vector<std::shared_ptr<RoutineState>> States;
};

template <typename Predicate>
void ResumeWhere(Predicate isDue) {
    auto& states = ProcessState<Scheduled>().States;
    // By index: a routine may start others, which wait for the next pass.
    for (std::size_t i = 0, count = states.size(); i < count; ++i) {
        // The reference is to the state itself, so it stays good when a new routine makes the
        // vector grow.
        if (RoutineState& state = *states[i]; isDue(state)) {
            state.Resume();
        }
    }
    std::erase_if(states, [](const auto& state) { return state->Now == Status::Ended; });
}

} // namespace

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) const {
    State->Wait(Status::WaitsForTime, wait.Seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) const {
    // A wait of zero seconds; the frame check in ResumeDue is what holds it back until a later
    // frame.
    State->Wait(Status::WaitsForTime);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) const {
    State->Wait(Status::WaitsForEndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) const {
    State->Push(std::move(inner));
    return {};
}

bool RunningRoutine::IsRunning() const {
    const auto state = m_State.lock();
    return state && state->Now != Status::Ended;
}

void RunningRoutine::Stop() {
    // Only marked: the routine may be the caller, so the scheduler frees it later.
    if (const auto state = m_State.lock()) {
        state->Now = Status::Ended;
    }
}

RunningRoutine Routines::Schedule(Routine routine) {
    // A new state is Running, which neither pass looks for, so nothing resumes it before Begin
    // does.
    const auto& state = ProcessState<Scheduled>().States.emplace_back(std::make_shared<RoutineState>());
    state->Push(std::move(routine));
    RunningRoutine running;
    running.m_State = state;
    return running;
}

void Routines::Begin(const RunningRoutine& routine) {
    routine.m_State.lock()->Resume();
}

void Routines::ResumeDue() {
    ResumeWhere([](const RoutineState& state) {
        // A wait of 0.5 s begun in frame 10 at 2.0 s is over in the first frame from 11 on whose
        // time is at least 2.5 s.
        return state.Now == Status::WaitsForTime && state.WaitFrame < Time::FrameCount() &&
               state.WakeTime <= Time::Now();
    });
}

void Routines::ResumeAtEndOfFrame() {
    ResumeWhere([](const RoutineState& state) { return state.Now == Status::WaitsForEndOfFrame; });
}

} // namespace Orvanel
