#pragma once

#include "platform/http.h"

#include <string>

namespace qv {

// HTTP on libcurl's multi interface, which is started only by the first request.
class CurlHttp final : public Http {
public:
    // `authorities` names a file of the certificate authorities to trust in place of the system's; empty for those.
    explicit CurlHttp(bool isNetworkReachable, std::string authorities = {});
    ~CurlHttp() override;

    bool IsNetworkReachable() const override { return _isNetworkReachable; }
    std::unique_ptr<HttpCall> Send(const HttpRequest& request, Callback onDone) override;
    bool IsBusy() const override;
    void Poll() override;

private:
    class Session;
    class Transfer;

    bool _isNetworkReachable;
    std::string _authorities;
    std::shared_ptr<Session> _session;  // shared, since a call may outlive its client
};

}  // namespace qv
