#pragma once

#include <functional>
#include <optional>

#include "core/tasks/AsyncTask.h"

namespace volleyn {

/// Any routine as a task. The routine of a duplicate never runs; its action does.
class CoroutineTask : public AsyncTaskAdapter {
public:
    using Action = std::function<void(bool isDuplicated)>;

    CoroutineTask(std::string url, std::optional<Routine> routine, Action action = {});

    void StartCoroutine();
    Routine DoTask() override;

private:
    /// Gone once it has been run.
    std::optional<Routine> mRoutine;
    Action mAction;
};

}  // namespace volleyn
