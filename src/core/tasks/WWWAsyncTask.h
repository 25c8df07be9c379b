#pragma once

#include "core/tasks/RequestTask.h"

namespace volleyn {

/// A task that loads its url whole, with no time-out. The url may also be "file://" followed by a path.
class WWWAsyncTask : public RequestTask {
public:
    using RequestTask::RequestTask;

protected:
    /// The error is empty after a success.
    virtual Routine OnWWWDone(HttpRequest& loader, std::string error) = 0;

private:
    std::shared_ptr<HttpRequest> MakeRequest() final {
        auto loader = std::make_shared<HttpRequest>(Url());
        loader->readsFiles = true;
        return loader;
    }

    Routine OnRequestDone(HttpRequest& loader) final { return OnWWWDone(loader, loader.Error()); }
};

}  // namespace volleyn
