#pragma once

#include "core/tasks/AsyncTask.h"
#include "platform/net/HttpRequest.h"

namespace volleyn {

/// What the tasks that send one request have in common: its progress, and its abort on a cancel.
class RequestTask : public AsyncTaskAdapter {
public:
    using AsyncTaskAdapter::AsyncTaskAdapter;

    bool Canceled() const { return mCanceled; }

    Routine DoTask() final;
    void OnTaskUpdate(bool isDuplicatedTask) override;
    void OnCancel(bool isDuplicatedTask) override;
    void OnClear(bool isDuplicatedTask) override;

protected:
    /// Called, for a task that listens, when the progress has reached another whole percent.
    virtual void OnProgressChange(float /*progress*/, bool /*isDuplicatedTask*/) {}

    double SecondsSinceSent() const { return Time().RealSinceStart() - mStartTime; }

private:
    virtual std::shared_ptr<HttpRequest> MakeRequest() = 0;
    virtual Routine OnRequestDone(HttpRequest& request) = 0;

    std::shared_ptr<HttpRequest> mWebReq;
    double mStartTime = 0;
    float mProgress = 0;
    bool mCanceled = false;
};

}  // namespace volleyn
