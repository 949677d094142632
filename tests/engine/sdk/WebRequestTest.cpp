/*
 * Runs web requests against a small local server and checks their result, status code, body and
 * error text. Requests work in the background, so a test calls Wait before it reads the outcome.
 * Refused and offline requests are the exception, as they are done when Get returns.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/sdk/LocalHttpServer.h"
#include "engine/sdk/WebRequest.h"

using namespace engine;
using namespace engine::sdk;

TEST(WebRequest, FetchesRealHttpAndReportsProtocolErrors) {
    test::LocalHttpServer server;
    // Far larger than one network packet, so the body has to be put together from several reads.
    std::string body(200000, 'v');
    server.Serve("/video.mp4", body);
    auto ok = WebRequest::Get(server.Url("/video.mp4"));
    auto missing = WebRequest::Get(server.Url("/none.mp4"));
    ok->Wait();
    missing->Wait();
    ASSERT_TRUE(ok->isDone());
    EXPECT_EQ(ok->result(), WebResult::Success);
    EXPECT_EQ(ok->responseCode(), 200);
    EXPECT_EQ(ok->data(), body);
    EXPECT_EQ(missing->result(), WebResult::ProtocolError);
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_NE(missing->error().find("404"), std::string::npos);
    EXPECT_TRUE(missing->data().empty());
}

TEST(WebRequest, OnlyHttpAndHttpsAreFetched) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched without regard to case, and a path with no scheme at all is refused.
    const Case cases[] = {{"http://a/b", true},          {"HTTPS://a/b", true}, {"file:///etc/passwd", false},
                          {"ftp://host/x", false},       {"gopher://h", false}, {"/local/path", false},
                          {"javascript:alert(1)", false}};
    for (const Case& c : cases) EXPECT_EQ(WebRequest::AllowedScheme(c.url), c.allowed) << c.url;
    LogCapture log;
    auto refused = WebRequest::Get("file:///etc/hostname");
    EXPECT_TRUE(refused->isDone());
    EXPECT_EQ(refused->result(), WebResult::ConnectionError);
    EXPECT_TRUE(log.Contains("web request refused"));
    EXPECT_TRUE(log.Contains("\"file\""));
}

TEST(WebRequest, OfflineFailsWithoutTouchingTheNetwork) {
    test::LocalHttpServer server;
    server.Serve("/x", "x");
    auto r = WebRequest::Get(server.Url("/x"), false);
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), WebResult::ConnectionError);
    // The server is up and has the page, so a count of zero shows that the offline flag alone
    // stopped the request.
    EXPECT_EQ(server.TotalRequests(), 0);
}

TEST(WebRequest, ConnectionRefusedIsAConnectionError) {
    int port;
    {
        test::LocalHttpServer server;
        // The first 17 characters are the scheme, the loopback host and the colon, so stoi starts
        // at the port. Leaving the block shuts the server down, and the port then has no listener.
        port = std::stoi(server.Url("").substr(17));
    }
    auto r = WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/x");
    r->Wait();
    EXPECT_EQ(r->result(), WebResult::ConnectionError);
    EXPECT_FALSE(r->error().empty());
}
