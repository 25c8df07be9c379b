#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volleyn {

/// A real HTTP server on 127.0.0.1 that answers as a test has told it to, and with 404 otherwise. It runs on threads
/// of its own, so wait for it with Harness::WaitUntil.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// What follows the "?", as it was sent.
        std::string query;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        /// The target of a redirect.
        std::string location;
        /// Sends nothing before Release.
        bool held = false;
        /// Sends this many bytes of the body, and the rest only after Release.
        std::optional<std::size_t> pauseAfter;
        /// Sends this many bytes of the body, and closes the connection.
        std::optional<std::size_t> cutAfter;
    };

    /// Runs on one of the server's threads.
    using Script = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// As in "http://127.0.0.1:4711" followed by the path.
    std::string Url(std::string_view path = {}) const;

    /// Scripts the paths that start with the prefix. The longest prefix that fits a request answers it.
    void On(const std::string& prefix, Script script);
    void Answer(const std::string& prefix, Reply reply);
    /// Lets the replies that are held or paused go on, and all later ones too.
    void Release();

    /// The requests that have arrived for paths that start with the prefix, in order.
    std::vector<Request> Requests(std::string_view prefix = {}) const;

private:
    class Listener;

    std::unique_ptr<Listener> listener;
};

}  // namespace volleyn
