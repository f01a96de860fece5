#pragma once

#include "platform/http.h"

namespace qv {

// HTTP on libcurl's multi interface, which is started only by the first request.
class CurlHttp final : public Http {
public:
    explicit CurlHttp(bool isNetworkReachable);
    ~CurlHttp() override;

    bool IsNetworkReachable() const override { return _isNetworkReachable; }
    std::unique_ptr<HttpCall> Send(const HttpRequest& request, Callback onDone) override;
    bool IsBusy() const override;
    void Poll() override;

private:
    class Session;
    class Transfer;

    bool _isNetworkReachable;
    std::shared_ptr<Session> _session;  // shared, since a call may outlive its client
};

}  // namespace qv
