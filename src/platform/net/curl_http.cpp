#include "platform/net/curl_http.h"

#include "platform/net/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

namespace qv {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kMaxConnectionsPerHost = 6;

std::string EncodeForm(const HttpRequest& request) {
    std::string body;
    for (const auto& [name, value] : request.form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    }
    return body;
}

}  // namespace

class CurlHttp::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
    }
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    CURLM* multi = nullptr;
    std::vector<Transfer*> unanswered;
};

class CurlHttp::Transfer final : public HttpCall {
public:
    Transfer(std::shared_ptr<Session> session, Callback onDone)
        : _session(std::move(session)), _onDone(std::move(onDone)) {
        _session->unanswered.push_back(this);
    }

    ~Transfer() override {
        std::erase(_session->unanswered, this);
        if (!_easy) return;
        curl_multi_remove_handle(_session->multi, _easy);
        curl_easy_cleanup(_easy);
    }

    void Start(const HttpRequest& request) {
        _easy = curl_easy_init();
        if (!_easy) return End("cannot start a request");
        _maxBytes = request.maxBytes;
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);  // else ending a request waits for its name look-up
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        if (!request.form.empty()) curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(request).c_str());
        curl_multi_add_handle(_session->multi, _easy);
    }

    void Finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return End("the reply is too large");
        if (result != CURLE_OK) return End(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        End(status / 100 == 2 ? "" : fmt::format("HTTP status {}", status));
    }

    void End(std::string error) {
        if (!error.empty()) _response.body.clear();
        _response.error = std::move(error);
        _hasEnded = true;
    }

    bool HasEnded() const { return _hasEnded; }

    // The callback may destroy this transfer, so nothing of it is in use by then.
    void Answer() {
        std::erase(_session->unanswered, this);
        const HttpResponse response = std::move(_response);
        const Callback onDone = std::move(_onDone);
        if (onDone) onDone(response);
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer._response.body.size() + count > transfer._maxBytes) return 0;
        transfer._response.body.append(bytes, count);
        return count;
    }

    std::shared_ptr<Session> _session;
    Callback _onDone;
    CURL* _easy = nullptr;
    HttpResponse _response;
    std::size_t _maxBytes = 0;
    bool _hasEnded = false;
};

CurlHttp::CurlHttp(bool isNetworkReachable) : _isNetworkReachable(isNetworkReachable) {}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<HttpCall> CurlHttp::Send(const HttpRequest& request, Callback onDone) {
    if (!_session) _session = std::make_shared<Session>();
    auto transfer = std::make_unique<Transfer>(_session, std::move(onDone));
    if (!_isNetworkReachable) {
        transfer->End("the network is unreachable");
    } else if (!IsWebAddress(request.url)) {
        transfer->End("not an http or https address");
    } else {
        transfer->Start(request);
    }
    return transfer;
}

bool CurlHttp::IsBusy() const {
    return _session && !_session->unanswered.empty();
}

void CurlHttp::Poll() {
    if (!IsBusy()) return;
    int count = 0;
    curl_multi_perform(_session->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_session->multi, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }

    // One answer a frame: a callback is then free to send or cancel, and a burst of downloads is spread out.
    const auto& waiting = _session->unanswered;
    const auto ended = std::find_if(waiting.begin(), waiting.end(), std::mem_fn(&Transfer::HasEnded));
    if (ended != waiting.end()) (*ended)->Answer();
}

}  // namespace qv
