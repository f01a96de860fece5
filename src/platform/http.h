#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qv {

struct HttpRequest {
    std::string url;                                        // http or https, redirects included
    std::vector<std::pair<std::string, std::string>> form;  // with any field the request is a POST, else a GET
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
    std::uint64_t maxBytes = 1 << 20;
    // Where given, the body goes into this file as it arrives, in place of the reply's body, so that a large one takes
    // no memory: into a partial file beside it, which takes its place only when the reply is whole and good, and goes
    // on any failure or cancel.
    std::filesystem::path file;
    // Where given, judges the body as it arrives by its first `headBytes` and its bytes so far: after every part once
    // the first bytes are in, and at the end of a shorter body. What it answers, other than nothing, ends the request
    // with that error.
    std::function<std::string(std::string_view head, std::uint64_t bytes)> vet;
    std::size_t headBytes = 0;
};

struct HttpResponse {
    std::string body;
    std::string error;  // empty for a whole reply with a success status

    bool Ok() const { return error.empty(); }
};

// A request under way. Destroying it cancels the request, also from inside its own callback.
class HttpCall {
public:
    virtual ~HttpCall() = default;
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    virtual bool IsNetworkReachable() const = 0;

    // Never blocks, and never answers before the next poll.
    [[nodiscard]] virtual std::unique_ptr<HttpCall> Send(const HttpRequest& request, Callback onDone) = 0;
    virtual bool IsBusy() const = 0;
    virtual void Poll() = 0;
};

}  // namespace qv
