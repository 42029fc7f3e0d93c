// Work that is spread over frames, written as a coroutine and started with Component::StartRoutine:
//
//     Routine Minimap::Capture()
//     {
//         co_await NextFrame();
//         camera->Render();
//     }
//
// Routines resume after the frame steps and before the late steps.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace Keepstone
{

/// The moment a routine may go on: a later frame in which the scaled time has been reached.
struct RoutineWait
{
    int64_t afterFrame = 0;
    double time = 0.0;

    bool IsOver() const;
};

RoutineWait NextFrame();
RoutineWait ScaledSeconds(float seconds);

class [[nodiscard]] Routine
{
public:
    // The names of these members are fixed by the language.
    // NOLINTBEGIN(readability-identifier-naming, readability-convert-member-functions-to-static)
    struct promise_type
    {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const RoutineWait& next)
        {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception();

        RoutineWait wait;
    };
    // NOLINTEND(readability-identifier-naming, readability-convert-member-functions-to-static)

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine()
    {
        if (coroutine)
            coroutine.destroy();
    }

    bool IsDone() const { return coroutine.done(); }
    bool IsDue() const { return !IsDone() && coroutine.promise().wait.IsOver(); }
    void Resume() const { coroutine.resume(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : coroutine(handle) {}

    std::coroutine_handle<promise_type> coroutine;
};

} // namespace Keepstone
