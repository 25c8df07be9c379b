/*
 * Runs routines, delayed actions and tasks on one component that is made on demand. Add files a
 * task under its url and tag, then starts it, leaves it pending when its tag is full, or passes it
 * to Join when the url is taken. TaskCoroutine awaits the work, and both its end and CancelTask go
 * through RemoveTaskItem, which clears the tables, tells the chain and lets the next pending task
 * of the tag start. An item whose task is null has been removed.
 */
#include "core/tasks/AsyncTaskScheduler.h"

#include <algorithm>

#include "platform/base/Static.h"
#include "platform/base/TypeName.h"
#include "platform/scene/World.h"

namespace volleyn {
namespace {

constexpr char kObjectName[] = "AsyncTaskScheduler";

Static<Ref<AsyncTaskScheduler>> sInstance;
Static<bool> sApplicationIsQuitting;

Routine Wait(float seconds) {
    co_await Seconds{seconds};
}

Routine RunThen(Routine routine, AsyncTaskScheduler::Action action) {
    co_await routine;
    action();
}

/// Calls visit(task, isDuplicatedTask) along a chain. The visit may change the task's link.
template <class Visit>
void WalkChain(std::shared_ptr<AsyncTask> task, Visit visit) {
    for (bool isDuplicate = false; task; isDuplicate = true) {
        // Read before the visit, because dismiss in RemoveTaskItem clears this link.
        auto next = task->DuplicatedTask();
        visit(*task, isDuplicate);
        task = std::move(next);
    }
}

}  // namespace

void AsyncTaskScheduler::NotifyApplicationIsLaunching() {
    if (sApplicationIsQuitting || sInstance) return;
    GameObject* object = GameObject::Find(kObjectName);
    sInstance = (object ? *object : TheWorld().CreateAwake(kObjectName)).GetOrAdd<AsyncTaskScheduler>();
}

// Nothing sets the flag back, so from here on Instance answers null and no new scheduler is made.
void AsyncTaskScheduler::NotifyApplicationIsQuitting() {
    sApplicationIsQuitting = true;
    sInstance = nullptr;
}

AsyncTaskScheduler* AsyncTaskScheduler::Instance() {
    NotifyApplicationIsLaunching();
    return sApplicationIsQuitting ? nullptr : sInstance.Value().Get();
}

void AsyncTaskScheduler::Awake() {
    sInstance = this;
    Object().KeepAcrossLoads();
}

void AsyncTaskScheduler::PostDelayed(Action action, float delaySeconds) {
    if (!action || !Instance()) return;
    if (delaySeconds >= 0) {
        StartCoroutineStatic(Wait(delaySeconds), std::move(action));
    } else {
        action();
    }
}

RoutineHandle AsyncTaskScheduler::StartCoroutineStatic(Routine routine, Action action) {
    AsyncTaskScheduler* scheduler = Instance();
    if (!scheduler) return nullptr;
    return scheduler->StartRoutine(action ? RunThen(std::move(routine), std::move(action)) : std::move(routine));
}

void AsyncTaskScheduler::AddTask(std::shared_ptr<AsyncTask> task, bool unique) {
    if (AsyncTaskScheduler* scheduler = Instance()) scheduler->Add(std::move(task), unique);
}

void AsyncTaskScheduler::CancelTask(const std::string& url) {
    AsyncTaskScheduler* scheduler = Instance();
    if (!scheduler || !scheduler->mTaskDic.contains(url)) return;
    // A copy of the pointer, since RemoveTaskItem erases the map's entry. The routine is stopped
    // first, so that it cannot resume for a task that has left.
    const Item item = scheduler->mTaskDic[url];
    StopRoutine(item->routine);
    scheduler->RemoveTaskItem(item, true);
}

void AsyncTaskScheduler::Add(std::shared_ptr<AsyncTask> task, bool unique) {
    const AsyncTask& added = *task;
    const std::string& tag = added.TaskTag();
    if (added.Url().empty()) {
        throw std::invalid_argument(
            fmt::format("url is empty in {} tag={} name={}", TypeName(typeid(added)), tag, added.TaskName()));
    }
    if (const auto present = mTaskDic.find(added.Url()); present != mTaskDic.end()) {
        if (!unique) Join(*present->second, std::move(task));
        return;
    }
    // The item now owns the task, which keeps `added` and `tag` valid after the move.
    const Item item = mTaskDic[added.Url()] = std::make_shared<TaskItem>(TaskItem{std::move(task)});
    if (!tag.empty()) {
        mAllTaskWithTag[tag].push_back(item);
        // The new item is still pending and so is not counted. With a limit of 2 and two items
        // running, 2 >= 2 leaves it in the list for StartNextTask.
        if (added.TaskCountLimit() > 0 && RunningCount(tag) >= added.TaskCountLimit()) return;
    }
    StartItem(item);
}

// Puts the new task right behind the head. When B and then C join A, the chain reads A, C, B.
// After the head has reported, the task becomes a latecomer instead.
void AsyncTaskScheduler::Join(TaskItem& item, std::shared_ptr<AsyncTask> task) {
    AsyncTask& head = *item.task;
    if (head.HasReported()) return item.latecomers.push_back(std::move(task));
    WalkChain(item.task, [&](AsyncTask& link, bool) {
        if (&link == task.get()) throw std::logic_error("This task is already started, url=" + link.Url());
    });
    if (auto newest = head.DuplicatedTask()) {
        if (task->DuplicatedTask()) throw std::logic_error("This is not a new task.");
        task->SetDuplicatedTask(std::move(newest));
    }
    head.SetDuplicatedTask(std::move(task));
}

int AsyncTaskScheduler::RunningCount(const std::string& tag) {
    const auto isRunning = [](const Item& item) { return item->state != TaskItem::TASK_STATE_PENDING; };
    return static_cast<int>(std::ranges::count_if(mAllTaskWithTag[tag], isRunning));
}

void AsyncTaskScheduler::StartItem(const Item& item) {
    if (item->task->ListenUpdate()) mTasksListenUpdate.push_back(item);
    // Set before the routine runs, so that tasks which this one adds at once already find its slot
    // taken.
    item->state = TaskItem::TASK_STATE_STARTED;
    item->routine = StartRoutine(TaskCoroutine(item));
    if (!item->task) StopRoutine(item->routine);  // It has cancelled itself before its first wait.
}

void AsyncTaskScheduler::StartNextTask(const std::string& tag) {
    const std::vector<Item>& items = mAllTaskWithTag[tag];
    const auto next = std::ranges::find(items, TaskItem::TASK_STATE_PENDING, &TaskItem::state);
    // The copy keeps the item alive and in place, because the starting task may change the tag's
    // list that `next` points into.
    if (next != items.end()) StartItem(Item(*next));
}

// A task that throws leaves as well, or its url and its tag's slot would be taken for good.
Routine AsyncTaskScheduler::TaskCoroutine(Item item) {
    // Its own hold on the task, since RemoveTaskItem moves the pointer out of the item while
    // DoTask may still be on the stack.
    const std::shared_ptr<AsyncTask> task = item->task;
    std::exception_ptr error;
    try {
        co_await task->DoTask();
    } catch (...) {
        error = std::current_exception();
    }
    item->state = TaskItem::TASK_STATE_DONE;
    // Null here means that the task was cancelled from within its own work, and a second removal
    // would read through a null head.
    if (item->task) RemoveTaskItem(item, false);
    if (error) std::rethrow_exception(error);
}

// The tables are cleared before any callback, so a callback can add the same url again and get a
// fresh item. The item comes by value because the erased entries may hold the other references to
// it.
void AsyncTaskScheduler::RemoveTaskItem(Item item, bool callFromCancel) {
    const std::shared_ptr<AsyncTask> head = std::move(item->task);
    const std::string tag = head->TaskTag();
    const float idleTime = head->TaskIdleTime();
    mTaskDic.erase(head->Url());
    std::erase(mTasksListenUpdate, item);
    if (!tag.empty()) std::erase(mAllTaskWithTag[tag], item);

    const auto dismiss = [&](AsyncTask& task, bool isDuplicate) {
        // Unlinking also resets the reported mark, so it comes before the callbacks, which may
        // start the task again.
        task.SetDuplicatedTask(nullptr);
        if (callFromCancel) task.OnCancel(isDuplicate);
        task.OnClear(isDuplicate);
    };
    WalkChain(head, dismiss);
    // A pending item held no slot, so its removal frees none and starts nothing.
    if (!tag.empty() && item->state != TaskItem::TASK_STATE_PENDING) {
        PostDelayed([this, tag] { StartNextTask(tag); }, idleTime);
    }
    for (const auto& task : item->latecomers) {
        if (callFromCancel) {
            dismiss(*task, true);
        } else {
            // The first latecomer opens a new run if the url is free, and the others join whatever
            // then runs for it.
            AddTask(task, false);
        }
    }
}

// Over a copy, since a task may add and cancel others.
void AsyncTaskScheduler::Update() {
    for (const Item& item : std::vector(mTasksListenUpdate)) {
        // An item removed earlier in this loop has a null task, for which WalkChain does nothing.
        WalkChain(item->task, [](AsyncTask& task, bool isDuplicate) { task.OnTaskUpdate(isDuplicate); });
    }
}

}  // namespace volleyn
