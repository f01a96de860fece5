#include "platform/net/curl_http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <thread>

namespace qv {
namespace {

using namespace std::chrono_literals;

struct HttpClient : testing::Test {
    HttpClient() {
        server.Get("/text", [](auto&, auto& reply) { reply.body = "0123456789"; });
        server.Get("/moved", [](auto&, auto& reply) { reply.set_redirect("/text"); });
        server.Get("/file", [](auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        server.Get("/slow", [](auto&, auto&) { std::this_thread::sleep_for(500ms); });
        server.Post("/form", [](auto& request, auto& reply) { reply.body = request.get_param_value("idx"); });
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpClient() override {
        server.stop();
        thread.join();
    }

    HttpResponse Fetch(const HttpRequest& request) {
        CurlHttp http(true);
        std::optional<HttpResponse> response;
        std::unique_ptr<HttpCall> call;
        call = http.Send(request, [&](const HttpResponse& reply) {
            call.reset();
            response = reply;
        });
        for (; !response; std::this_thread::sleep_for(1ms)) http.Poll();
        return *response;
    }

    httplib::Server server;
    std::thread thread;
    std::string base;
};

TEST_F(HttpClient, FollowsRedirectsAndEncodesForms) {
    EXPECT_EQ(Fetch({base + "/moved"}).body, "0123456789");
    EXPECT_EQ(Fetch({base + "/form", {{"idx", "a&b=c +"}}}).body, "a&b=c +");
}

TEST_F(HttpClient, FailsWithoutABody) {
    for (const HttpRequest& request :
         {HttpRequest{base + "/missing"}, HttpRequest{base + "/file"}, HttpRequest{"file:///etc/passwd"},
          HttpRequest{.url = base + "/text", .maxBytes = 9}, HttpRequest{.url = base + "/slow", .timeout = 20ms}}) {
        const HttpResponse response = Fetch(request);
        EXPECT_FALSE(response.Ok()) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
}

}  // namespace
}  // namespace qv
