/*
 * Runs a TLS server on a free loopback port with the certificate and key it is given. The
 * constructor prepares the Mbed TLS contexts, binds the socket and only then starts the thread,
 * which shakes hands with one client after another and closes each connection. The contexts point
 * to one another, so the order in which they are declared matters. Shutting the listening socket
 * down ends the thread.
 */
#include "loopback/SelfSignedServer.h"

#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/ssl.h>
#include <sys/socket.h>

namespace volleyn {
namespace {

constexpr char kAddress[] = "127.0.0.1";
/// So that a client that falls silent cannot hold up the end of a test.
constexpr std::uint32_t kReadTimeoutMs = 5000;

// Mbed TLS reports errors as negative numbers and documents them in hex, so -80 while seeding
// reads "cannot seed: -0x0050".
void Check(int error, const char* what) {
    if (error != 0) throw std::runtime_error(fmt::format("cannot {}: -0x{:04x}", what, -error));
}

const unsigned char* AsBytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.c_str());
}

/// As mbedtls_net_send, but a client that has gone raises no SIGPIPE.
int SendQuietly(void* client, const unsigned char* bytes, std::size_t count) {
    const ssize_t sent = send(static_cast<mbedtls_net_context*>(client)->fd, bytes, count, MSG_NOSIGNAL);
    return sent >= 0 ? static_cast<int>(sent) : MBEDTLS_ERR_NET_SEND_FAILED;
}

/// A context of Mbed TLS, which must be made empty before any other call and freed after the last.
template <class Context, void (*Init)(Context*), void (*Free)(Context*)>
struct Held : Context {
    Held() { Init(this); }
    // A copy would free the same context twice.
    Held(const Held&) = delete;
    ~Held() { Free(this); }
};

}  // namespace

class SelfSignedServer::Listener {
public:
    // PEM is read with its terminating zero.
    Listener(const std::string& certificatePem, const std::string& keyPem) {
        // If a check throws, the members free what they hold. No thread uses them yet, as it is
        // started last.
        Check(mbedtls_ctr_drbg_seed(&random, mbedtls_entropy_func, &entropy, nullptr, 0), "seed");
        Check(mbedtls_x509_crt_parse(&certificate, AsBytes(certificatePem), certificatePem.size() + 1),
              "read the certificate");
        Check(mbedtls_pk_parse_key(&key, AsBytes(keyPem), keyPem.size() + 1, nullptr, 0), "read the key");
        Check(mbedtls_ssl_config_defaults(&config, MBEDTLS_SSL_IS_SERVER, MBEDTLS_SSL_TRANSPORT_STREAM,
                                          MBEDTLS_SSL_PRESET_DEFAULT),
              "configure");
        mbedtls_ssl_conf_rng(&config, mbedtls_ctr_drbg_random, &random);
        mbedtls_ssl_conf_read_timeout(&config, kReadTimeoutMs);
        Check(mbedtls_ssl_conf_own_cert(&config, &certificate, &key), "take the certificate");
        // Port "0" lets the system choose a free one, which getsockname then tells.
        Check(mbedtls_net_bind(&socket, kAddress, "0", MBEDTLS_NET_PROTO_TCP), "listen on loopback");

        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(socket.fd, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        thread = std::jthread([this] { Serve(); });
    }

    // A shut-down socket ends the wait for the next client.
    ~Listener() {
        shutdown(socket.fd, SHUT_RDWR);
        // Serve uses the configuration and the socket until it returns, so it must have ended
        // before they are freed.
        thread.join();
    }

    int port = 0;

private:
    void Serve() {
        for (;;) {
            // Made anew for each client. At the end of a round the session is freed before the
            // connection it points to, and that closes the connection.
            Held<mbedtls_net_context, mbedtls_net_init, mbedtls_net_free> client;
            if (mbedtls_net_accept(&socket, &client, nullptr, 0, nullptr) != 0) return;
            Held<mbedtls_ssl_context, mbedtls_ssl_init, mbedtls_ssl_free> session;
            if (mbedtls_ssl_setup(&session, &config) != 0) continue;
            // The read timeout of the configuration takes effect only through the receiving
            // function with a timeout, so the plain one is left null.
            mbedtls_ssl_set_bio(&session, &client, SendQuietly, nullptr, mbedtls_net_recv_timeout);
            // The result is ignored because a client that refuses the certificate makes the
            // handshake fail, and the next client must be served all the same.
            mbedtls_ssl_handshake(&session);
        }
    }

    // Members are destroyed in reverse order: the configuration goes before the key, certificate
    // and generator it points to, and the generator before its entropy source.
    Held<mbedtls_entropy_context, mbedtls_entropy_init, mbedtls_entropy_free> entropy;
    Held<mbedtls_ctr_drbg_context, mbedtls_ctr_drbg_init, mbedtls_ctr_drbg_free> random;
    Held<mbedtls_x509_crt, mbedtls_x509_crt_init, mbedtls_x509_crt_free> certificate;
    Held<mbedtls_pk_context, mbedtls_pk_init, mbedtls_pk_free> key;
    Held<mbedtls_ssl_config, mbedtls_ssl_config_init, mbedtls_ssl_config_free> config;
    Held<mbedtls_net_context, mbedtls_net_init, mbedtls_net_free> socket;
    std::jthread thread;
};

SelfSignedServer::SelfSignedServer(const std::string& certificate, const std::string& key)
    : listener(std::make_unique<Listener>(certificate, key)) {}

SelfSignedServer::~SelfSignedServer() = default;

std::string SelfSignedServer::Url() const {
    return fmt::format("https://{}:{}/", kAddress, listener->port);
}

}  // namespace volleyn
