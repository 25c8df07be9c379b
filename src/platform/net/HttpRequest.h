#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Routine.h"

namespace volleyn {

class HttpTransfer;

/// Whether the address starts with "http://" or "https://", in any case.
bool IsWebAddress(std::string_view url);
/// Writes every byte but the letters, the digits and "-._~" as "%" and two hexadecimal digits.
std::string UrlEncode(std::string_view text);

/// One exchange with an http or https server. It never holds up a frame, and destroying it aborts it.
///
///     HttpRequest request(url);
///     request.timeout = 15;
///     co_await request.Send();
///     if (!request.Failed()) Use(request.Text());
class HttpRequest {
public:
    static constexpr int kOk = 200;

    explicit HttpRequest(std::string url);
    ~HttpRequest();

    /// Sends the request and waits for its end, which is a frame away at least. Once only.
    Routine Send();
    /// Ends a request in flight with a network error.
    void Abort();

    bool IsDone() const { return done; }
    // From 0 to 1.
    float DownloadProgress() const;
    float UploadProgress() const;

    /// 0 when no server has answered.
    int ResponseCode() const { return responseCode; }
    bool IsHttpError() const { return responseCode >= 400; }
    bool IsNetworkError() const { return networkError; }
    bool Failed() const { return IsHttpError() || IsNetworkError(); }
    /// Empty unless the request has failed.
    const std::string& Error() const { return error; }
    /// As in "HttpError=True NetworkError=False".
    std::string ErrorFlags() const;

    /// The answer's body, unless it went to a file.
    const std::string& Data() const { return data; }
    /// The same without a byte order mark.
    std::string_view Text() const;

    std::string url;
    /// Makes the request a POST.
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// Seconds of the wall clock for the whole exchange; 0 waits without limit.
    int timeout = 0;
    /// Where to write the answer's body. A request that fails or is aborted leaves no such file.
    std::filesystem::path downloadFile;
    /// Lets "file://" followed by a path stand for that file.
    bool readsFiles = false;

private:
    friend class HttpTransfer;

    void Begin();
    void ReadLocalFile(std::string_view path);
    /// An empty reason means that the whole answer has arrived, whatever its status.
    void Finish(std::string reason);

    std::unique_ptr<HttpTransfer> transfer;
    bool done = false;
    bool networkError = false;
    int responseCode = 0;
    std::string error;
    std::string data;
};

/// Moves the requests in flight along. The Application calls it once a frame.
void PollHttpRequests();

}  // namespace volleyn
