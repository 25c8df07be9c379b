/*
 * Awaits the given routine as a task and then calls the action of each CoroutineTask along the
 * chain.
 */
#include "core/tasks/CoroutineTask.h"

namespace volleyn {

CoroutineTask::CoroutineTask(std::string url, std::optional<Routine> routine, Action action)
    : AsyncTaskAdapter(std::move(url)), mRoutine(std::move(routine)), mAction(std::move(action)) {}

void CoroutineTask::StartCoroutine() {
    if (mRoutine) StartTask(false);
}

Routine CoroutineTask::DoTask() {
    // Exchange empties the member, where a plain move would leave the optional engaged with a
    // spent routine.
    std::optional<Routine> routine = std::exchange(mRoutine, std::nullopt);
    if (routine) co_await std::move(*routine);
    ReportAlongChain<CoroutineTask>([](CoroutineTask& task, bool isDuplicated) {
        if (task.mAction) task.mAction(isDuplicated);
    });
}

}  // namespace volleyn
