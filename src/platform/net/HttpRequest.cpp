/*
 * Runs one request from Send to Finish. Begin either reads a local file at once or creates an
 * HttpTransfer, which fills in the answer as PollHttpRequests moves it along. Success, refusal and
 * abort alike end in Finish, which drops the transfer and sets the done flag that Send watches.
 */
#include "platform/net/HttpRequest.h"

#include <strings.h>

#include "platform/base/Console.h"
#include "platform/net/HttpTransfer.h"
#include "platform/storage/Files.h"

namespace volleyn {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.size() >= scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    return HasScheme(url, "http://") || HasScheme(url, "https://");
}

HttpRequest::HttpRequest(std::string url) : url(std::move(url)) {}

HttpRequest::~HttpRequest() {
    Abort();
}

Routine HttpRequest::Send() {
    if (transfer || done) throw std::logic_error("the request for " + url + " has already been sent");
    Begin();
    // Waits before the first look at done, so even a request that ended inside Begin takes a
    // frame.
    do {
        co_await NextFrame{};
    } while (!done);
}

void HttpRequest::Begin() {
    if (readsFiles && HasScheme(url, kFileScheme)) return ReadLocalFile(url.substr(kFileScheme.size()));
    // The constructor throws for an address or a header it cannot use, and the caller sees that as
    // a network error.
    try {
        transfer = std::make_unique<HttpTransfer>(*this);
    } catch (const std::runtime_error& refusal) {
        Finish(refusal.what());
    }
}

// No status is set here, so the response code stays 0 even when the file was read.
void HttpRequest::ReadLocalFile(std::string_view path) {
    const auto content = ReadFile(path);
    data = content.value_or("");
    Finish(content ? "" : fmt::format("Cannot read {}", path));
}

void HttpRequest::Abort() {
    if (transfer) Finish("Request aborted");
}

// The reason has to be a copy, since the transfer destroyed first may have held the text.
// Destroying it also closes the download file before the removal below. With an empty reason,
// status 404 gives "HTTP status 404".
void HttpRequest::Finish(std::string reason) {
    transfer.reset();
    done = true;
    networkError = !reason.empty();
    error = networkError || !IsHttpError() ? std::move(reason) : fmt::format("HTTP status {}", responseCode);
    if (Failed() && !downloadFile.empty()) {
        std::error_code ignored;
        std::filesystem::remove(downloadFile, ignored);
    }
}

float HttpRequest::DownloadProgress() const {
    return transfer ? transfer->DownloadProgress() : done && !Failed() ? 1.0f : 0.0f;
}

float HttpRequest::UploadProgress() const {
    // With no transfer to ask, this is 1 after a success and 0 otherwise.
    return transfer ? transfer->UploadProgress() : DownloadProgress();
}

std::string HttpRequest::ErrorFlags() const {
    const auto word = [](bool flag) { return flag ? "True" : "False"; };
    return fmt::format("HttpError={} NetworkError={}", word(IsHttpError()), word(IsNetworkError()));
}

std::string_view HttpRequest::Text() const {
    return std::string_view(data).substr(data.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

}  // namespace volleyn
