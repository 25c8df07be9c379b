#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/base/Ref.h"

namespace volleyn {

class RoutineRun;

/// A sequence that spans frames, written as a coroutine. It does nothing until a component starts it
/// (Component::StartRoutine) or another routine awaits it. It may await NextFrame, Frames, Seconds, Until, Over
/// and other routines.
///
/// Its arguments outlive the call that made it, so pass them by value; for the same reason, never write a routine as
/// a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    // Awaiting a routine runs it to its end as a part of the caller; its exception becomes the caller's.
    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// A routine that has been started.
class RoutineRun : public Referable {
public:
    explicit RoutineRun(Routine routine);

    /// Ends the routine. One that stops itself goes on to its next wait.
    void Stop() { Expire(); }

    /// Runs to the next wait. Throws what the routine throws.
    void Resume();
    bool IsDue(std::int64_t frame) const { return frame >= wakeFrame && IsAlive(); }

private:
    friend struct Frames;

    Routine root;
    std::coroutine_handle<> waiting;
    std::int64_t wakeFrame = 0;
};

/// Tests true while its routine runs.
using RoutineHandle = Ref<RoutineRun>;

struct Frames {
    int count;

    bool await_ready() const { return count <= 0; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

struct NextFrame : Frames {
    NextFrame() : Frames{1} {}
};

/// Waits whole frames, and at least one.
struct Seconds : Frames {
    explicit Seconds(float seconds) : Frames{FramesIn(seconds)} {}
};

/// GCC 12 copies a lambda inside a co_await expression bit by bit and destroys it twice. Capture pointers, Refs and
/// numbers by value, and the routine's other variables by reference.
template <class F>
concept PlainCallable = std::is_trivially_copyable_v<F>;

/// Asks now, and then once a frame until the answer is true.
template <PlainCallable Condition>
Routine Until(Condition condition) {
    while (!condition()) co_await NextFrame{};
}

/// Calls step once a frame with the progress: 0 now, and exactly 1 when the time is up.
template <PlainCallable Step>
Routine Over(float seconds, Step step) {
    for (int frame = 0, count = seconds > 0 ? FramesIn(seconds) : 0; frame < count; ++frame) {
        step(static_cast<float>(frame) * kFrameTime / seconds);
        co_await NextFrame{};
    }
    step(1.0f);
}

}  // namespace volleyn
