#pragma once

#include <memory>
#include <string>

namespace volleyn {

/// A TLS server on 127.0.0.1 that shows a certificate signed by nobody but its own key. It only shakes hands, on a
/// thread of its own, with each client that comes.
class SelfSignedServer {
public:
    /// Both in PEM.
    SelfSignedServer(const std::string& certificate, const std::string& key);
    ~SelfSignedServer();

    /// As in "https://127.0.0.1:4711/".
    std::string Url() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener;
};

}  // namespace volleyn
