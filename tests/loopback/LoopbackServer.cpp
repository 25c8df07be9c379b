/*
 * Runs an HTTP server on a free loopback port and answers each GET or POST from scripts that tests
 * register by path prefix. A request is recorded and matched in Take, and its reply goes out
 * through Send, which can hold it, pause it or cut it off. One mutex guards the scripts, the
 * record of requests and the release flag, since the server's threads and the test share them.
 */
#include "loopback/LoopbackServer.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace volleyn {

class LoopbackServer::Listener {
public:
    static constexpr char kAddress[] = "127.0.0.1";

    Listener() {
        const auto handler = [this](const httplib::Request& in, httplib::Response& out) { Send(Take(in), out); };
        server.Get(".*", handler).Post(".*", handler);
        server.set_keep_alive_max_count(1);  // An idle connection would hold up the end of a test.
        server.set_tcp_nodelay(true);
        server.set_socket_options([](socket_t) {});  // By default the port may be shared with another test's server.
        port = server.bind_to_any_port(kAddress);
        if (port < 0) throw std::runtime_error("cannot listen on loopback");
        // The port is bound before the thread starts, so it is known here. The wait below lets
        // neither a request nor the destructor's stop come before the server runs.
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    // Replies that still wait are released first, as their threads would keep the server from
    // ending. The listening thread is the last member, so it is joined before the others are
    // destroyed.
    ~Listener() {
        Release();
        server.stop();
    }

    void Release() {
        const std::scoped_lock lock(mutex);
        isReleased = true;
        released.notify_all();
    }

    int port;
    std::mutex mutex;
    // The empty prefix fits every path, so the search in Take always finds a script.
    std::map<std::string, Script> scripts{{"", [](const Request&) { return Reply{.status = 404}; }}};
    std::vector<Request> requests;

private:
    Reply Take(const httplib::Request& in) {
        const std::size_t mark = in.target.find('?');
        const Request request{in.method, in.path, mark == in.target.npos ? "" : in.target.substr(mark + 1),
                              std::map(in.headers.begin(), in.headers.end()), in.body};
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const auto fits = [&](const auto& entry) { return request.path.starts_with(entry.first); };
        // All prefixes that fit one path begin alike, so the longer ones sort later and the
        // backward search meets the longest first: "/echo" comes before "/" and "". The script is
        // copied because On may replace it once the lock is gone.
        const Script script = std::find_if(scripts.rbegin(), scripts.rend(), fits)->second;
        // The script runs without the lock, so it may call On or Requests, which take the same
        // mutex.
        lock.unlock();
        return script(request);
    }

    void Send(const Reply& reply, httplib::Response& out) {
        if (reply.held) AwaitRelease();
        out.status = reply.status;
        if (!reply.location.empty()) out.set_header("Location", reply.location);
        if (reply.body.empty()) return;
        // The provider runs after this method has returned, so it holds its own copy of the reply.
        out.set_content_provider(reply.body.size(), "application/octet-stream",
                                 [this, reply](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     return SendBody(reply, offset, sink);
                                 });
    }

    /// Called until the body is out, or until it answers false.
    bool SendBody(const Reply& reply, std::size_t offset, httplib::DataSink& sink) {
        // With ten bytes and cutAfter 4, the first call sends bytes 0 to 3 and the second, at
        // offset 4, answers false. An optional without a value equals no offset and compares as
        // less than each, so it stops nothing.
        if (offset == reply.cutAfter) return false;
        if (offset == reply.pauseAfter) AwaitRelease();
        std::size_t end = reply.body.size();
        for (const auto stop : {reply.cutAfter, reply.pauseAfter}) {
            if (stop > offset) end = std::min(end, *stop);
        }
        return sink.write(reply.body.data() + offset, end - offset);
    }

    void AwaitRelease() {
        std::unique_lock lock(mutex);
        // The flag is never reset, so a reply that comes here after Release does not wait.
        released.wait(lock, [this] { return isReleased; });
    }

    std::condition_variable released;
    bool isReleased = false;
    httplib::Server server;
    std::jthread thread;
};

LoopbackServer::LoopbackServer() : listener(std::make_unique<Listener>()) {}

// Defined here because the unique_ptr needs the complete Listener to delete it.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", Listener::kAddress, listener->port, path);
}

void LoopbackServer::On(const std::string& prefix, Script script) {
    const std::scoped_lock lock(listener->mutex);
    listener->scripts[prefix] = std::move(script);
}

void LoopbackServer::Answer(const std::string& prefix, Reply reply) {
    On(prefix, [reply](const Request&) { return reply; });
}

void LoopbackServer::Release() {
    listener->Release();
}

// Works on a copy taken under the lock, as the server's threads may add requests at any time.
std::vector<LoopbackServer::Request> LoopbackServer::Requests(std::string_view prefix) const {
    const std::scoped_lock lock(listener->mutex);
    std::vector<Request> found = listener->requests;
    std::erase_if(found, [&](const Request& request) { return !request.path.starts_with(prefix); });
    return found;
}

}  // namespace volleyn

/// The server's library is built without the thread sanitizer, which therefore misses the guards of its local statics.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so";
}
