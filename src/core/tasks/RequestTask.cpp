#include "core/tasks/RequestTask.h"

#include <cmath>
#include <stdexcept>

namespace volleyn {

Routine RequestTask::DoTask() {
    if (mWebReq) throw std::logic_error("This task is already started, url=" + Url());
    // Held here as well, since a callback may cancel the task while the request is still being read.
    const std::shared_ptr<HttpRequest> request = mWebReq = MakeRequest();
    mStartTime = Time().RealSinceStart();
    mProgress = 0;
    mCanceled = false;
    co_await request->Send();
    if (!mCanceled) co_await OnRequestDone(*request);
}

void RequestTask::OnTaskUpdate(bool isDuplicatedTask) {
    if (!mWebReq || mWebReq->Failed()) return;
    const float progress = mWebReq->body ? mWebReq->UploadProgress() : mWebReq->DownloadProgress();
    if (std::floor(progress * 100) == std::floor(mProgress * 100)) return;
    mProgress = progress;
    OnProgressChange(progress, isDuplicatedTask);
}

void RequestTask::OnCancel(bool) {
    if (mWebReq) mWebReq->Abort();
    mWebReq.reset();
    mCanceled = true;
}

void RequestTask::OnClear(bool) {
    mWebReq.reset();
}

}  // namespace volleyn
