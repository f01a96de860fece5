#pragma once

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

#include "platform/process.h"
#include "platform/storage/files.h"

namespace qv {

inline std::string ListOf(const std::string& base, int games, std::string_view more = "") {
    std::string list = R"({"RATE":"100",)";
    for (const char* key :
         {"BG_IMG_URL_COL", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"}) {
        list += fmt::format(R"("{0}":"{1}/image/{0}",)", key, base);
    }
    list += R"("PACKAGE":[7)";
    for (int i = 0; i < games; ++i)
        list += fmt::format(R"(,{{"AOS_PACKAGE":"a.tavrin.{0}","IMG_URL":"{1}/image/{0}"}})", i, base);
    return fmt::format("{}{}]}}", list, more);
}

// The publisher's side, on loopback. Its reward server echoes the two form fields.
struct PublisherServer {
    PublisherServer() {
        const std::string png = ReadWholeFile(ProgramFolder() / "assets/Sprites/Ui/icon.png").value();
        server.Get("/list", [this](auto&, auto& reply) { reply.body = list; });
        server.Get("/image/.*", [png](auto&, auto& reply) { reply.body = png; });
        server.Get("/page/.*", [](auto&, auto& reply) { reply.body = "<html>Sorry</html>"; });
        server.Post("/TavrinGameData/GameReward.aspx", [](auto& request, auto& reply) {
            reply.body = request.get_param_value("idx") + "/" + request.get_param_value("gameid");
        });
        server.Post("/silent/.*", [this](auto&, auto&) { isClosing.wait(false); });
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~PublisherServer() {
        isClosing = true;
        isClosing.notify_all();
        server.stop();
        thread.join();
    }

    httplib::Server server;
    std::thread thread;
    std::atomic<bool> isClosing = false;
    std::string base;
    std::string list;
};

}  // namespace qv
