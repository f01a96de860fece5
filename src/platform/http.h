#pragma once

#include <chrono>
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
    std::size_t maxBytes = 1 << 20;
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
