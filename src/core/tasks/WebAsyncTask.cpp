/*
 * Builds the request from the url and postData, and turns its outcome into one error text for
 * OnWebDone.
 */
#include "core/tasks/WebAsyncTask.h"

namespace volleyn {

std::shared_ptr<HttpRequest> WebAsyncTask::CreateRequest(const std::string& url, const std::string& form) {
    auto request = std::make_shared<HttpRequest>(url);
    if (!form.empty()) {
        request->body = UrlEncode(form);
        request->headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    }
    return request;
}

std::shared_ptr<HttpRequest> WebAsyncTask::MakeRequest() {
    auto request = CreateRequest(Url(), postData);
    request->timeout = timeout;
    return request;
}

Routine WebAsyncTask::OnRequestDone(HttpRequest& request) {
    // An empty error means success to OnWebDone, so a failure without a text is given its flags as
    // one.
    const bool unexplained = request.Failed() && request.Error().empty();
    return OnWebDone(request, unexplained ? "[WebAsyncTask]" + request.ErrorFlags() : request.Error());
}

}  // namespace volleyn
