/*
 * Fetches a url as text in a scheduler routine and hands the result to the callback. A failure
 * gives nullopt, while an empty answer gives an empty string.
 */
#include "core/tasks/TextDownloader.h"

#include "core/tasks/AsyncTaskScheduler.h"
#include "platform/net/HttpRequest.h"

namespace volleyn::TextDownloader {
namespace {

// The parameters are values because the routine outlives the call to DownloadText. The sUseOldWWW
// switch is read when the routine runs.
Routine Fetch(std::string url, Callback callback, int timeout) {
    if (sDbg) Console::Info("TextDownloader: url={} time={:.2f}", url, Time().RealSinceStart());
    HttpRequest request(url);
    request.readsFiles = sUseOldWWW.Value();
    request.timeout = sUseOldWWW ? 0 : timeout;
    co_await request.Send();

    std::optional<std::string> text;
    if (!request.Failed()) text = request.Text();
    if (sDbg) {
        Console::Info("TextDownloader: url={} time={:.2f} error={} text={}", url, Time().RealSinceStart(),
                      request.Error(), text.value_or(""));
    }
    if (callback) callback(text);
}

}  // namespace

void DownloadText(std::string url, Callback callback, int timeout) {
    AsyncTaskScheduler::StartCoroutineStatic(Fetch(std::move(url), std::move(callback), timeout));
}

}  // namespace volleyn::TextDownloader
