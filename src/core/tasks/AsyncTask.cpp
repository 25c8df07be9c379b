#include "core/tasks/AsyncTask.h"

#include "core/tasks/AsyncTaskScheduler.h"

namespace volleyn {

void AsyncTaskAdapter::StartTask(bool unique) {
    AsyncTaskScheduler::AddTask(shared_from_this(), unique);
}

// The scheduler unlinks a task when it lets go of it, which leaves the task ready to run again.
void AsyncTaskAdapter::SetDuplicatedTask(std::shared_ptr<AsyncTask> task) {
    duplicatedTask = std::move(task);
    hasReported = false;
}

}  // namespace volleyn
