#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Routine.h"

namespace volleyn {

/// A unit of work that the AsyncTaskScheduler runs under its url. Tasks that are added for the same url while it runs
/// form a chain of duplicates behind it, and share its outcome.
class AsyncTask {
public:
    virtual ~AsyncTask() = default;

    virtual const std::string& Url() const = 0;
    /// Tasks of one tag share a limit on how many run at once. Empty: no group.
    virtual const std::string& TaskTag() const = 0;
    /// 0 or less: no limit.
    virtual int TaskCountLimit() const = 0;
    /// The pause between this task's end and the start of the next one of its tag, as for PostDelayed.
    virtual float TaskIdleTime() const = 0;
    virtual const std::string& TaskName() const = 0;

    virtual std::shared_ptr<AsyncTask> DuplicatedTask() const = 0;
    virtual void SetDuplicatedTask(std::shared_ptr<AsyncTask> task) = 0;
    /// The outcome has been handed along the chain, so a task that joined now would never hear of it.
    virtual bool HasReported() const = 0;

    virtual bool ListenUpdate() const = 0;
    virtual void SetListenUpdate(bool value) = 0;
    /// Every frame while the task runs, if it listens.
    virtual void OnTaskUpdate(bool isDuplicatedTask) = 0;

    virtual Routine DoTask() = 0;
    virtual void OnCancel(bool isDuplicatedTask) = 0;
    /// The task leaves the scheduler, whether it has ended or was cancelled.
    virtual void OnClear(bool isDuplicatedTask) = 0;
};

/// The base of every kind of task. Make them with std::make_shared.
class AsyncTaskAdapter : public AsyncTask, public std::enable_shared_from_this<AsyncTaskAdapter> {
public:
    explicit AsyncTaskAdapter(std::string url) : mUrl(std::move(url)) {}

    void StartTask(bool unique);

    const std::string& Url() const final { return mUrl; }
    const std::string& TaskTag() const final { return taskTag; }
    int TaskCountLimit() const final { return taskCountLimit; }
    float TaskIdleTime() const final { return taskIdleTime; }
    const std::string& TaskName() const final { return taskName; }

    std::shared_ptr<AsyncTask> DuplicatedTask() const final { return duplicatedTask; }
    void SetDuplicatedTask(std::shared_ptr<AsyncTask> task) final;
    bool HasReported() const final { return hasReported; }

    bool ListenUpdate() const override { return listenUpdate; }
    void SetListenUpdate(bool value) override { listenUpdate = value; }
    void OnTaskUpdate(bool) override {}
    void OnCancel(bool) override {}
    void OnClear(bool) override {}

protected:
    /// Hands out the outcome: calls report(task, isDuplicatedTask) for this task and then for its duplicates, up to
    /// the first that is not a Kind.
    template <class Kind, class Report>
    void ReportAlongChain(Report report) {
        std::vector<std::shared_ptr<Kind>> chain;
        auto link = std::dynamic_pointer_cast<Kind>(shared_from_this());
        for (; link; link = std::dynamic_pointer_cast<Kind>(link->DuplicatedTask())) chain.push_back(link);
        hasReported = true;
        for (const auto& task : chain) report(*task, task != chain.front());
    }

    std::string taskTag;
    int taskCountLimit = 0;
    float taskIdleTime = 0;
    std::string taskName;

private:
    std::string mUrl;
    std::shared_ptr<AsyncTask> duplicatedTask;
    bool listenUpdate = false;
    bool hasReported = false;
};

}  // namespace volleyn
