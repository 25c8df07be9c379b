/*
 * Sends real requests through HttpRequest to servers on loopback and checks what arrives there and
 * what the request reports. Exchange starts a request as a routine and waits until it is done. The
 * tests cover plain transfers, the two kinds of error, redirects, certificates, header injection,
 * aborts and proxies.
 */
#include <cstdlib>

#include "loopback/LoopbackServer.h"
#include "loopback/SelfSignedServer.h"
#include "platform/net/HttpRequest.h"
#include "platform/storage/Files.h"
#include "support/AppTest.h"
#include "support/Fixtures.h"

namespace volleyn {
namespace {

using namespace testing;

struct ThreadedHttp : AppTest {
    void Start(HttpRequest& request) { GameObject::Create("sender").Add<Component>().StartRoutine(request.Send()); }

    void Exchange(HttpRequest& request) {
        Start(request);
        // A failed assertion leaves only Exchange, so the test itself goes on to its own
        // expectations.
        ASSERT_TRUE(WaitUntil([&] { return request.IsDone(); }));
        RunFrames();
    }

    LoopbackServer server;
};

TEST_F(ThreadedHttp, PostsBytesWithHeaders) {
    server.On("/echo", [](const auto& request) { return LoopbackServer::Reply{.status = 201, .body = request.body}; });
    HttpRequest request(server.Url("/echo?name=a b"));
    request.body = std::string("a\0b", 3);
    request.headers = {{"X-Signature", "signed"}};
    Exchange(request);
    // The space in the address arrives as %20. The body is left open here, as the echoed data
    // below stands for it.
    EXPECT_THAT(server.Requests(),
                ElementsAre(FieldsAre("POST", "/echo", "name=a%20b", Contains(Pair("X-Signature", "signed")), _)));
    EXPECT_EQ(request.Data(), request.body);
    EXPECT_EQ(request.ResponseCode(), 201);
    EXPECT_EQ(request.Error(), "");
}

TEST_F(ThreadedHttp, TellsAnHttpErrorFromANetworkError) {
    // The connection closes after four of ten bytes, so this counts as a network error although a
    // status of 200 was sent.
    server.Answer("/cut", {.body = "0123456789", .cutAfter = 4});
    for (const auto& [url, flags] : {std::pair{server.Url("/missing"), "HttpError=True NetworkError=False"},
                                     {server.Url("/cut"), "HttpError=False NetworkError=True"},
                                     {"https://server.invalid/", "HttpError=False NetworkError=True"}}) {
        HttpRequest request(url);
        Exchange(request);
        EXPECT_EQ(request.ErrorFlags(), flags);
        EXPECT_NE(request.Error(), "");
    }
}

TEST_F(ThreadedHttp, GoesToWebAddressesOnly) {
    // The file exists, so empty data below comes from the refusal and not from a missing file.
    const auto secret = PersistentDataFolder() / "secret";
    WriteFileAtomically(secret, "secret");
    server.Answer("/page", {.body = "page"});
    server.Answer("/moved", {.status = 302, .location = "/page"});
    server.Answer("/to-file", {.status = 302, .location = "file://" + secret.string()});
    // Leads to itself, so the request ends only if the number of redirects is limited.
    server.Answer("/loop", {.status = 302, .location = "/loop"});
    for (const auto& [url, data] : {std::pair{server.Url("/moved"), "page"},
                                    {server.Url("/to-file"), ""},
                                    {server.Url("/loop"), ""},
                                    {"file://" + secret.string(), ""},
                                    {server.Url("/page").substr(sizeof "http:/"), ""}}) {
        HttpRequest request(url);
        Exchange(request);
        EXPECT_EQ(request.Data(), data) << url;
        EXPECT_EQ(request.Failed(), request.Data().empty()) << url;
    }
}

// The certificate names the address that is asked for, and only its signer is unknown.
TEST_F(ThreadedHttp, RefusesACertificateThatNobodyVouchesFor) {
    const SelfSignedServer impostor(ReadFixture("tls/certificate.pem"), ReadFixture("tls/key.pem"));
    HttpRequest request(impostor.Url());
    Exchange(request);
    EXPECT_TRUE(request.IsNetworkError());
    EXPECT_THAT(request.Error(), HasSubstr("self-signed certificate"));
}

TEST_F(ThreadedHttp, AHeaderCannotSmuggleAnother) {
    HttpRequest request(server.Url("/"));
    // Sent as it stands, the line break would start a second header. The request must fail before
    // anything reaches the server.
    request.headers = {{"X-Name", "a\r\nX-Other: b"}};
    Exchange(request);
    EXPECT_TRUE(request.IsNetworkError());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(ThreadedHttp, FramesGoOnWhileAServerIsSilentAndAnAbortEndsTheWait) {
    server.Answer("/", {.held = true});
    HttpRequest request(server.Url("/"));
    Start(request);
    // The server records a request before it holds the reply, so from here on the client is
    // waiting for an answer and the abort falls into that wait.
    ASSERT_TRUE(WaitUntil([&] { return !server.Requests().empty(); }));
    RunSeconds(5);
    EXPECT_FALSE(request.IsDone());
    request.Abort();
    RunFrames();
    EXPECT_EQ(request.Error(), "Request aborted");
}

TEST_F(ThreadedHttp, LoopbackIsNeverProxied) {
    LoopbackServer proxy;
    setenv("http_proxy", proxy.Url().c_str(), 1);
    // With these set, the environment itself might exempt loopback and the test would prove
    // nothing.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    HttpRequest request(server.Url("/"));
    Exchange(request);
    unsetenv("http_proxy");
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

}  // namespace
}  // namespace volleyn
