/*
 * Carries HttpRequests over libcurl. A transfer sets up an easy handle and adds it to one shared
 * multi handle, which PollHttpRequests drives without blocking; libcurl passes the answer's bytes
 * to Receive as they come. At the end the poll finds the transfer through the handle's private
 * pointer and calls Finish, which gives the outcome to the request, and the request destroys the
 * transfer. Each transfer shares ownership of the multi handle, so it can still remove itself
 * after the shared pointer has gone.
 */
#include "platform/net/HttpTransfer.h"

#include <algorithm>

#include "platform/base/Console.h"
#include "platform/base/Static.h"

namespace volleyn {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 10;

/// Null until the first request, so a run that sends nothing never starts libcurl.
Static<std::shared_ptr<CURLM>> sharedClient;

// The global start runs once per process and has to come before the first handle is made.
std::shared_ptr<CURLM> Client() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!sharedClient) sharedClient = std::shared_ptr<CURLM>(curl_multi_init(), curl_multi_cleanup);
    return sharedClient;
}

/// Copies and frees a text that libcurl has made.
std::string Adopt(char* text) {
    // Frees the text even when copying it into a string throws.
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text ? text : "";
}

// Escapes spaces alone, so escapes already present survive: "a%20b c" becomes "a%20b%20c".
std::string WithoutSpaces(std::string url) {
    for (std::size_t at = 0; (at = url.find(' ', at)) != url.npos;) url.replace(at, 1, "%20");
    return url;
}

/// Empty when the address is malformed.
std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    curl_url_get(parts.get(), CURLUPART_HOST, &host, 0);
    return Adopt(host);
}

// libcurl gives an IPv6 host with its brackets, hence the form of the last one.
bool IsLoopback(std::string_view host) {
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

}  // namespace

// If a step throws, the destructor does not run, but the members already built free what they own.
// Joining the multi handle comes last, so a handle that failed earlier has nothing to leave.
HttpTransfer::HttpTransfer(HttpRequest& request) : request(request), client(Client()) {
    handle.reset(curl_easy_init());
    SetAddress();
    SetContent();
    // A negative timeout counts as 0, which means no limit.
    Set(CURLOPT_TIMEOUT, static_cast<long>(std::max(request.timeout, 0)));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or else an abort would wait for the name lookup to end.
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_ERRORBUFFER, curlError);
    Set(CURLOPT_WRITEFUNCTION, Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (!request.downloadFile.empty()) file.emplace(request.downloadFile, FileStream::Mode::Replace);
    if (const CURLMcode error = curl_multi_add_handle(client.get(), handle.get())) {
        throw std::runtime_error(curl_multi_strerror(error));
    }
}

// The easy handle has to leave the multi handle before it is cleaned up. As the last member
// declared it is then destroyed first, while the headers and the error buffer it points to still
// exist.
HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(client.get(), handle.get());
}

template <class Value>
void HttpTransfer::Set(CURLoption option, Value value) {
    if (const CURLcode error = curl_easy_setopt(handle.get(), option, value)) {
        throw std::runtime_error(curl_easy_strerror(error));
    }
}

void HttpTransfer::SetAddress() {
    const std::string url = WithoutSpaces(request.url);
    const std::string host = IsWebAddress(url) ? HostOf(url) : "";
    if (host.empty()) throw std::runtime_error("Not a web address: " + url);
    // Such a name never resolves (RFC 6761), so neither a name server nor a proxy needs to hear of it.
    if (host.ends_with(".invalid")) throw std::runtime_error("Could not resolve host: " + host);
    if (IsLoopback(host)) Set(CURLOPT_PROXY, "");
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects keep to the same schemes, so an answer cannot lead to a local file.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
}

void HttpTransfer::SetContent() {
    // An empty "Expect" spares a large POST the wait for the server's go-ahead.
    headers.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        // A line break would end the header early and turn the rest into further headers.
        if (line.find_first_of("\r\n") != line.npos) throw std::runtime_error("A line break in the header " + name);
        curl_slist_append(headers.get(), line.c_str());
    }
    // libcurl keeps this pointer without copying the list, so the list has to outlive the handle's
    // use.
    Set(CURLOPT_HTTPHEADER, headers.get());
    if (!request.body) return;
    // The size goes first, or libcurl would measure the body as a C string and cut it at a zero
    // byte. A body that is present but empty still makes a POST.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    Set(CURLOPT_COPYPOSTFIELDS, request.body->data());
}

// Returning 0 for a block that has bytes makes libcurl end the transfer with a write error.
std::size_t HttpTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    transfer.Store({bytes, count});
    return transfer.storeError.empty() ? count : 0;
}

// No exception may pass through libcurl.
void HttpTransfer::Store(std::string_view bytes) try {
    if (file) {
        file->Write(received, bytes);
        file->Flush();
    } else {
        request.data += bytes;
    }
    // This is also the file offset of the next block, so it moves on only after the write has
    // succeeded.
    received += std::ssize(bytes);
} catch (const std::exception& error) {
    storeError = error.what();
}

float HttpTransfer::Share(CURLINFO part, CURLINFO whole) const {
    curl_off_t moved = 0;
    curl_off_t total = 0;
    curl_easy_getinfo(handle.get(), part, &moved);
    curl_easy_getinfo(handle.get(), whole, &total);
    // While the total is unknown it is not above zero, and the share is 0. With 50 of 200 bytes
    // moved it is 0.25.
    return total > 0 ? std::min(static_cast<float>(moved) / static_cast<float>(total), 1.0f) : 0;
}

void HttpTransfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    request.responseCode = static_cast<int>(status);
    // A storage error goes first because libcurl would say only that writing failed. On success
    // storeError is empty, which the request takes as a whole answer. No member may be used after
    // request.Finish, which destroys this object.
    if (result == CURLE_OK || !storeError.empty()) return request.Finish(storeError);
    request.Finish(*curlError ? curlError : curl_easy_strerror(result));
}

// For a length of 0 libcurl would measure the text itself, and a view need not end in a zero byte.
std::string UrlEncode(std::string_view text) {
    return text.empty() ? "" : Adopt(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

void PollHttpRequests() {
    CURLM* client = sharedClient.Value().get();
    if (!client) return;
    int remaining = 0;
    curl_multi_perform(client, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(client, &remaining)) {
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish removes the handle and so ends the message's life. The result is passed by value,
        // and the loop then asks for a new message.
        transfer->Finish(message->data.result);
    }
}

}  // namespace volleyn
