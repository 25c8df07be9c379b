#include "core/tasks/RequestTask.h"

#include <cmath>
#include <stdexcept>

namespace volleyn {

Routine RequestTask::DoTask() {
    if (mRequest) throw std::logic_error("This task is already started, url=" + Url());
    // Held here as well, since a callback may cancel the task while the request is still being read.
    const std::shared_ptr<HttpRequest> request = mRequest = MakeRequest();
    mStartTime = Time().RealSinceStart();
    mProgress = 0;
    mCanceled = false;
    co_await request->Send();
    if (!mCanceled) co_await OnRequestDone(*request);
}

void RequestTask::OnTaskUpdate(bool isDuplicatedTask) {
    if (!mRequest || mRequest->Failed()) return;
    const float progress = mRequest->body ? mRequest->UploadProgress() : mRequest->DownloadProgress();
    if (std::floor(progress * 100) == std::floor(mProgress * 100)) return;
    mProgress = progress;
    OnProgressChange(progress, isDuplicatedTask);
}

void RequestTask::OnCancel(bool) {
    if (mRequest) mRequest->Abort();
    mRequest.reset();
    mCanceled = true;
}

void RequestTask::OnClear(bool) {
    mRequest.reset();
}

}  // namespace volleyn
