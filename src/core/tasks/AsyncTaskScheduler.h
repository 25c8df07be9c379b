#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/tasks/AsyncTask.h"
#include "platform/scene/Component.h"

namespace volleyn {

/// Runs the routines, deferred actions and tasks that belong to no scene. It is made at first use and kept across
/// loads; once it is told that the application quits, every call does nothing. For the main thread only.
class AsyncTaskScheduler : public Component {
public:
    using Action = std::function<void()>;

    static void NotifyApplicationIsLaunching();
    static void NotifyApplicationIsQuitting();

    /// Runs the action in the next frame.
    static void Post(Action action) { PostDelayed(std::move(action), 0); }
    /// A delay of 0 is the next frame, and a negative one is now.
    static void PostDelayed(Action action, float delaySeconds);
    /// The action runs right after the routine's end.
    static RoutineHandle StartCoroutineStatic(Routine routine, Action action = {});

    /// When a task for the same url is present, a unique task is dropped and any other becomes its duplicate.
    static void AddTask(std::shared_ptr<AsyncTask> task, bool unique);
    /// Stops the url's task, and tells it and its duplicates.
    static void CancelTask(const std::string& url);

private:
    struct TaskItem {
        enum State { TASK_STATE_PENDING, TASK_STATE_STARTED, TASK_STATE_DONE };

        /// The head of the chain; null once the item is removed.
        std::shared_ptr<AsyncTask> task;
        State state = TASK_STATE_PENDING;
        RoutineHandle routine;
        /// Tasks that came too late to share the outcome, and get a run of their own afterwards.
        std::vector<std::shared_ptr<AsyncTask>> latecomers;
    };
    using Item = std::shared_ptr<TaskItem>;

    static AsyncTaskScheduler* Instance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override { NotifyApplicationIsQuitting(); }

    void Add(std::shared_ptr<AsyncTask> task, bool unique);
    static void Join(TaskItem& item, std::shared_ptr<AsyncTask> task);
    int RunningCount(const std::string& tag);
    void StartItem(const Item& item);
    void StartNextTask(const std::string& tag);
    Routine TaskCoroutine(Item item);
    void RemoveTaskItem(Item item, bool callFromCancel);

    std::map<std::string, Item> mTaskDic;
    std::map<std::string, std::vector<Item>> mAllTaskWithTag;
    std::vector<Item> mTasksListenUpdate;
};

}  // namespace volleyn
