/*
 * Sends real requests to a loopback server and polls each until it is done, then checks the body,
 * status and error it ends with.
 */
#include "engine/platform/http_request.h"

#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

class HttpRequestTest : public testing::Test {
protected:
    void SetUp() override {
        _server.Get("/text",
                    [](const auto&, httplib::Response& response) { response.set_content("hello", "text/plain"); });
        // Holds the reply back until TearDown. A promise gives out its future once, so a test may
        // request this path one time at most.
        _server.Get("/slow", [this](const auto&, auto&) { _testOver.get_future().wait(); });
        _server.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
            const auto file = request.get_file_value("file");
            response.set_content(request.get_file_value("token").content + file.filename + file.content_type +
                                     file.content,
                                 "text/plain");
        });
        _address = _server.Start();
    }

    // Releases a waiting /slow handler before the server is destroyed, which could otherwise wait
    // on it forever.
    void TearDown() override { _testOver.set_value(); }

    static HttpRequest Finish(HttpRequest request) {
        while (!request.IsDone())
            std::this_thread::sleep_for(1ms);
        return request;
    }

    std::string _address;

private:
    // Declared before the server so that it is destroyed after it, as a handler may still be using
    // it.
    std::promise<void> _testOver;
    Testing::LoopbackServer _server;
};

TEST_F(HttpRequestTest, GetsAndPostsBinaryForms) {
    const HttpRequest get = Finish(HttpRequest::Get(_address + "/text"));
    EXPECT_TRUE(get.Succeeded());
    EXPECT_EQ(get.Body(), "hello");

    // The length is given because the zero byte would otherwise end the string after one
    // character.
    const std::string bytes("a\0b", 3);
    const HttpRequest post =
        Finish(HttpRequest::PostForm(_address + "/form", {{"token", "t"}, {"file", bytes, "x.png", "image/png"}}));
    EXPECT_EQ(post.Body(), "tx.pngimage/png" + bytes);
}

TEST_F(HttpRequestTest, FailsOnErrorStatusTimeLimitAndOtherSchemes) {
    EXPECT_EQ(Finish(HttpRequest::Get(_address + "/missing")).Status(), 404);
    for (const std::string& url :
         {_address + "/missing", _address + "/slow", std::string("file:///etc/passwd"), std::string()}) {
        // The limit of 200ms is what ends /slow; the other addresses fail by themselves.
        const HttpRequest request = Finish(HttpRequest::Get(url, 200ms));
        EXPECT_FALSE(request.Succeeded()) << url;
        EXPECT_NE(request.Error(), "") << url;
    }
}

} // namespace
} // namespace Engine
