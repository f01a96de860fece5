#pragma once

#include <SDL_image.h>
#include <fmt/format.h>
#include <httplib.h>

#include <map>
#include <thread>

#include "platform/process.h"
#include "platform/storage/files.h"

namespace qv {

// `more` goes in after the last game, inside the PACKAGE array, so it has to begin with a comma
// and keep the JSON closed.
inline std::string ListOf(const std::string& base, int games, std::string_view more = "") {
    std::string list = R"({"RATE":"100",)";
    for (const char* key :
         {"BG_IMG_URL_COL", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"}) {
        list += fmt::format(R"("{0}":"{1}/image/{0}",)", key, base);
    }
    // The leading number lets every game after it begin with a comma, so zero games still give
    // valid JSON.
    list += R"("PACKAGE":[7)";
    for (int i = 0; i < games; ++i)
        list += fmt::format(R"(,{{"AOS_PACKAGE":"a.tavrin.{0}","IMG_URL":"{1}/image/{0}"}})", i, base);
    return fmt::format("{}{}]}}", list, more);
}

// A clear picture, which packs into a few kilobytes however large it claims to be.
inline std::string ClearPng(int width, int height, const std::filesystem::path& scratch) {
    // SDL zeroes the new pixels, so each one has index 0, the palette entry made transparent
    // below.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
    constexpr SDL_Color kClear{0, 0, 0, 0};
    SDL_SetPaletteColors(surface->format->palette, &kClear, 0, 1);
    IMG_SavePNG(surface, scratch.c_str());
    SDL_FreeSurface(surface);
    return ReadWholeFile(scratch).value();
}

// The publisher's side, on loopback. Its reward server echoes the two form fields.
struct PublisherServer {
    PublisherServer() {
        const std::string png = ReadWholeFile(ProgramFolder() / "assets/Sprites/Ui/icon.png").value();
        server.Get("/list", [this](auto&, auto& reply) { reply.body = list; });
        server.Get("/image/(.*)", [this, png](auto& request, auto& reply) {
            ++downloads;
            const auto special = pictures.find(request.matches[1].str());
            reply.body = special == pictures.end() ? png : special->second;
        });
        // The reply has status 200, so only its bytes tell that it is no picture.
        server.Get("/page/.*", [](auto&, auto& reply) { reply.body = "<html>Sorry</html>"; });
        server.Post("/TavrinGameData/GameReward.aspx", [](auto& request, auto& reply) {
            reply.body = request.get_param_value("idx") + "/" + request.get_param_value("gameid");
        });
        // Holds the request open without a reply until the destructor runs.
        server.Post("/silent/.*", [this](auto&, auto&) { isClosing.wait(false); });
        // The port is bound before the thread starts, so `base` is known to whatever is
        // constructed next.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~PublisherServer() {
        // Set before the server stops: a handler still waiting in `/silent/` would keep the
        // listening thread from ending, and `join` would hang.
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
    std::map<std::string, std::string> pictures;  // by file name, in place of the usual one
    std::atomic<int> downloads = 0;
};

}  // namespace qv
