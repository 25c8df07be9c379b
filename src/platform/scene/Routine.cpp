/*
 * Carries nested coroutines as one run: awaiting a routine hands it the run and its caller's
 * handle, and a frame wait records the innermost coroutine, which Resume then continues directly.
 */
#include "platform/scene/Routine.h"

namespace volleyn {

Routine::Handle Routine::await_suspend(Handle caller) {
    handle.promise().run = caller.promise().run;
    handle.promise().caller = caller;
    return handle;
}

void Routine::await_resume() const {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

RoutineRun::RoutineRun(Routine routine) : root(std::move(routine)), waiting(root.handle) {
    root.handle.promise().run = this;
}

void RoutineRun::Resume() {
    waiting.resume();
    if (!root.handle.done()) return;
    // Before the rethrow below, which would otherwise skip it.
    Expire();
    root.await_resume();
}

void Frames::await_suspend(Routine::Handle routine) const {
    RoutineRun& run = *routine.promise().run;
    run.waiting = routine;
    run.wakeFrame = Time().Frame() + count;
}

}  // namespace volleyn
