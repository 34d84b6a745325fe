/*
 * Sends real requests to servers on the loopback interface and checks which of them succeed and
 * how the others fail. One helper turns a result or an error into a single string, and one handler
 * answers as the query tells it to, so each expectation is a URL and a text. The last test holds
 * its server silent with latches.
 */
#include <latch>

#include "Engine/Core/Workers.h"
#include "Engine/Net/Http.h"
#include "Support/LoopbackServer.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using Testing::LoopbackServer;
using Scheme = LoopbackServer::Scheme;

// The body, or the error's message after a "!".
std::string Fetch(const std::string& url, int milliseconds = 60'000) {
    try {
        return Http::Get({url, std::chrono::milliseconds(milliseconds)});
    } catch (const Http::Error& error) {
        // The mark keeps an error from passing for a body with the same words.
        return std::string("!") + error.what();
    }
}

void Answer(const httplib::Request& request, httplib::Response& response) {
    // A redirect returns early, so it gets neither another status nor a body.
    if (request.has_param("to")) return response.set_redirect(request.get_param_value("to"));
    if (request.has_param("status")) response.status = std::stoi(request.get_param_value("status"));
    response.set_content("you asked for " + request.path, "text/plain");
}

TEST(Http, GivesTheBodyOfASuccessAndFailsOnEverythingElse) {
    const LoopbackServer server(Scheme::Http, Answer);
    const std::string base = "http://" + server.Host();
    EXPECT_EQ(Fetch(base + "/a"), "you asked for /a");
    EXPECT_EQ(Fetch(base + "/a?to=/b"), "you asked for /b");
    EXPECT_THAT(Fetch(base + "/?status=404"), HasSubstr("status 404"));
    EXPECT_THAT(Fetch(base + "/?status=503"), HasSubstr("status 503"));
    // The server may redirect, but not to a file on this machine. The next line asks for the same
    // file directly.
    EXPECT_THAT(Fetch(base + "/?to=file://localhost/etc/passwd"), HasSubstr("not supported"));
    EXPECT_THAT(Fetch("file://localhost/etc/passwd"), HasSubstr("not supported"));
    for (const char* url : {"https:///Api/list", "https://", "/Api/list"})
        EXPECT_THAT(Fetch(url), HasSubstr("no host"));

    // Replaces the network altogether, so even "x", which is no URL, gets an answer. A null puts
    // the real transport back.
    Http::SetTransport([](const Http::Request& request) { return Http::Response{200, "replaced " + request.url}; });
    EXPECT_EQ(Fetch("x"), "replaced x");
    Http::SetTransport(nullptr);
    EXPECT_EQ(Fetch(base + "/c"), "you asked for /c");
}

TEST(Http, VerifiesThePeerAndNeverFallsBackOnPlainText) {
    const LoopbackServer server(Scheme::Https, Answer);
    const LoopbackServer plain(Scheme::Http, Answer);
    const std::string url = "https://" + server.Host() + "/a";
    // The server's certificate is unknown until the next step adds it.
    EXPECT_THAT(Fetch(url), HasSubstr("certificate"));

    Http::TrustCaFile(server.CertificateFile());
    EXPECT_EQ(Fetch(url), "you asked for /a");
    // The same server by its address: the certificate is trusted by now, but was made out to
    // another name.
    EXPECT_THAT(Fetch("https://127.0.0.1:" + std::to_string(server.Port())), HasSubstr("does not match"));
    // A redirect from an encrypted to a plain connection is refused, though the target would
    // answer.
    EXPECT_THAT(Fetch(url + "?to=http://" + plain.Host()), HasSubstr("not supported"));
}

TEST(Http, ASilentServerEndsInATimeOutOrInAnAbortAtQuit) {
    // Declared before the server, whose handlers use them, so that they outlive it.
    std::latch asked(1), released(1);
    const LoopbackServer server(Scheme::Http, [&](const httplib::Request& request, httplib::Response&) {
        if (request.path == "/abort") asked.count_down();
        released.wait();
    });
    const std::string base = "http://" + server.Host();
    EXPECT_THAT(Fetch(base + "/late", 50), testing::ContainsRegex("timed out|[Tt]imeout"));

    const auto fetch = Workers::Run([&] { return Fetch(base + "/abort"); }, Workers::Job::Long);
    // Shutdown must meet a request that has reached the server, not one that has yet to start.
    asked.wait();
    Workers::Shutdown();
    // Frees the handlers that are still waiting, so the server can come to an end.
    released.count_down();
    // Shutdown has waited for the job, so the result is there without another frame.
    EXPECT_THAT(fetch.Result(), HasSubstr("aborted"));
}

}  // namespace
}  // namespace Engine
