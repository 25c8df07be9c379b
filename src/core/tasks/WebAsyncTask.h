#pragma once

#include "core/tasks/RequestTask.h"

namespace volleyn {

/// A task that makes one GET, or one POST, of its url.
class WebAsyncTask : public RequestTask {
public:
    using RequestTask::RequestTask;

    /// Seconds; 0 waits without limit.
    int timeout = 0;
    /// Posted as a URL-encoded form, unless it is empty.
    std::string postData;

protected:
    virtual std::shared_ptr<HttpRequest> CreateRequest(const std::string& url, const std::string& form);
    /// The error is empty after a success.
    virtual Routine OnWebDone(HttpRequest& request, std::string error) = 0;

private:
    std::shared_ptr<HttpRequest> MakeRequest() final;
    Routine OnRequestDone(HttpRequest& request) final;
};

}  // namespace volleyn
