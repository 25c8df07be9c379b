#pragma once

#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "platform/net/HttpRequest.h"
#include "platform/storage/FileStream.h"

namespace volleyn {

/// The libcurl side of an HttpRequest in flight.
class HttpTransfer {
public:
    /// Throws std::runtime_error when the request cannot even begin.
    explicit HttpTransfer(HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    ~HttpTransfer();

    float DownloadProgress() const { return Share(CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); }
    float UploadProgress() const { return Share(CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T); }

    /// Hands the outcome to the request, which destroys this object.
    void Finish(CURLcode result);

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);

    template <class Value>
    void Set(CURLoption option, Value value);
    void SetAddress();
    void SetContent();
    void Store(std::string_view bytes);
    float Share(CURLINFO part, CURLINFO whole) const;

    HttpRequest& request;
    std::shared_ptr<CURLM> client;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    std::optional<FileStream> file;
    std::int64_t received = 0;
    std::string storeError;
    char curlError[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, void (*)(CURL*)> handle{nullptr, curl_easy_cleanup};
};

}  // namespace volleyn
