#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Orvanel {

struct RoutineState;

/// `co_await WaitForSeconds{0.5f};` waits in game time, and at least until the next frame.
struct WaitForSeconds {
    float Seconds = 0;
};
/// `co_await NextFrame{};`
struct NextFrame {};
/// `co_await EndOfFrame{};`
struct EndOfFrame {};

/// Steps with waits between them, written as a coroutine and run by Component::StartRoutine. Besides the three waits a
/// routine can `co_await` another routine. Take arguments by value, and hold scene objects by Handle across a wait.
class [[nodiscard]] Routine final {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    class promise_type final {
    public:
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds wait) const;
        std::suspend_always await_transform(NextFrame) const;
        std::suspend_always await_transform(EndOfFrame) const;
        std::suspend_always await_transform(Routine inner) const;

        RoutineState* State = nullptr;
        std::exception_ptr Failure;
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_Frame) {
            m_Frame.destroy();
        }
    }

private:
    friend struct RoutineState;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// Refers to a routine that was started; harmless once it has ended.
class RunningRoutine final {
public:
    bool IsRunning() const;
    void Stop();

private:
    friend class Routines;

    std::weak_ptr<RoutineState> m_State;
};

/// The scheduler behind Component::StartRoutine; the Engine resumes it.
class Routines final {
public:
    static RunningRoutine Schedule(Routine routine);
    static void Begin(const RunningRoutine& routine);
    static void ResumeDue();
    static void ResumeAtEndOfFrame();
};

} // namespace Orvanel
