/*
 * Runs HTTP requests on libcurl without blocking, moved along by the caller's polls. Send creates
 * a Transfer that shares the Session; each Poll lets curl pass body parts to Receive and Take,
 * lets Finish and End settle what has completed, and then has Answer call back for at most one
 * transfer. The session's unanswered list links these steps: a transfer is on it from construction
 * until it is answered or destroyed. Failures found before curl is involved also go through End,
 * so they too reach the callback only from a later poll.
 */
#include "platform/net/curl_http.h"

#include "platform/net/url.h"
#include "platform/storage/files.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace qv {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr char kSecureProtocol[] = "https";
constexpr std::string_view kSecureScheme = "https:";
constexpr char kLibrary[] = "libcurl.so.4";
constexpr long kMaxRedirects = 5;
constexpr long kMaxConnectionsPerHost = 6;

// Joins the encoded fields as a form body: a = 1 and b = 2 give "a=1&b=2".
std::string EncodeForm(const HttpRequest& request) {
    std::string body;
    for (const auto& [name, value] : request.form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    }
    return body;
}

// libcurl, and the score of libraries that it brings for TLS, Kerberos and the like, are loaded with the first
// request: most runs make none, and start sooner and smaller without them.
struct Curl {
    explicit Curl(void* library) : library(library) {}
    ~Curl() {
        if (library) dlclose(library);
    }
    Curl(const Curl&) = delete;
    Curl& operator=(const Curl&) = delete;

    // Looks up one function by name. A single missing one leaves isWhole false for good, and the
    // session then never starts curl.
    template <class Function>
    void Find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(dlsym(library, name));  // POSIX gives functions as data
        isWhole = isWhole && function;
    }

    void* library;
    bool isWhole = library != nullptr;
    // Here decltype only reads the types from curl's header, so these members do not make the
    // program link against libcurl.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_setopt) multi_setopt = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
};

std::unique_ptr<Curl> LoadCurl() {
    // RTLD_NOW makes unresolved symbols fail here rather than in the middle of a request, and
    // RTLD_LOCAL keeps the library's symbols from serving other libraries. A failed load still
    // returns a Curl, with isWhole false.
    auto curl = std::make_unique<Curl>(dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL));
    if (!curl->library) return curl;
    curl->Find(curl->global_init, "curl_global_init");
    curl->Find(curl->global_cleanup, "curl_global_cleanup");
    curl->Find(curl->multi_init, "curl_multi_init");
    curl->Find(curl->multi_setopt, "curl_multi_setopt");
    curl->Find(curl->multi_add_handle, "curl_multi_add_handle");
    curl->Find(curl->multi_remove_handle, "curl_multi_remove_handle");
    curl->Find(curl->multi_perform, "curl_multi_perform");
    curl->Find(curl->multi_info_read, "curl_multi_info_read");
    curl->Find(curl->multi_cleanup, "curl_multi_cleanup");
    curl->Find(curl->easy_init, "curl_easy_init");
    curl->Find(curl->easy_setopt, "curl_easy_setopt");
    curl->Find(curl->easy_getinfo, "curl_easy_getinfo");
    curl->Find(curl->easy_strerror, "curl_easy_strerror");
    curl->Find(curl->easy_cleanup, "curl_easy_cleanup");
    return curl;
}

}  // namespace

// Holds the loaded library and the multi handle for all transfers. The client and each transfer
// share ownership, so it is torn down only after the last of them is gone. A null multi marks a
// library that is missing or incomplete, and is what the other code tests for.
class CurlHttp::Session {
public:
    Session() : curl(LoadCurl()) {
        if (!curl->isWhole) return;
        curl->global_init(CURL_GLOBAL_DEFAULT);
        multi = curl->multi_init();
        curl->multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
    }
    ~Session() {
        if (!multi) return;
        // The library is still loaded here, since the curl member is destroyed only after this
        // body. No easy handle is left in multi either, as each transfer removes its own before
        // giving up its share.
        curl->multi_cleanup(multi);
        curl->global_cleanup();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Tells each transfer that has finished.
    void Perform();

    const std::unique_ptr<Curl> curl;
    CURLM* multi = nullptr;
    // Not owned: a transfer adds itself on construction and takes itself off when answered or
    // destroyed. The order is that of sending.
    std::vector<Transfer*> unanswered;
};

// One request from Send to its callback. Both curl and the unanswered list hold its address, so it
// must stay where it was created.
class CurlHttp::Transfer final : public HttpCall {
public:
    Transfer(std::shared_ptr<Session> session, Callback onDone)
        : _session(std::move(session)), _onDone(std::move(onDone)) {
        _session->unanswered.push_back(this);
    }

    ~Transfer() override {
        std::erase(_session->unanswered, this);
        if (!_easy) return;
        // A handle must leave the multi handle before it is cleaned up. This is also what cancels
        // a request still under way.
        _curl.multi_remove_handle(_session->multi, _easy);
        _curl.easy_cleanup(_easy);
    }

    void Start(const HttpRequest& request, const std::string& authorities) {
        if (!_session->multi) return End(fmt::format("{} is missing or unusable", kLibrary));
        _easy = _curl.easy_init();
        if (!_easy) return End("cannot start a request");
        _maxBytes = request.maxBytes;
        _vet = request.vet;
        _headBytes = request.headBytes;
        if (!request.file.empty() && !_file.emplace(request.file).Error().empty()) return End(_file->Error());
        // libcurl copies string options, so neither the request nor the authorities need outlive
        // this call.
        _curl.easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        _curl.easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        // What was asked for in secret is never answered in the clear.
        const bool isSecure = request.url.starts_with(kSecureScheme);
        _curl.easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? kSecureProtocol : kProtocols);
        _curl.easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        if (!authorities.empty()) _curl.easy_setopt(_easy, CURLOPT_CAINFO, authorities.c_str());
        // To libcurl a timeout of 0 means no limit at all.
        _curl.easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // A reply that says at once that it is too large is refused before its body.
        _curl.easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
        _curl.easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);  // else ending a request waits for its name look-up
        _curl.easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        _curl.easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        // Lets Session::Perform get from a finished easy handle back to its transfer.
        _curl.easy_setopt(_easy, CURLOPT_PRIVATE, this);
        // Setting the fields also turns the request into a POST. This option copies the body at
        // once, which the temporary string needs; plain CURLOPT_POSTFIELDS would keep a dangling
        // pointer.
        if (!request.form.empty()) _curl.easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(request).c_str());
        _curl.multi_add_handle(_session->multi, _easy);
    }

    void Finish(CURLcode result) {
        // When Take refuses a part, curl reports only a write error, so the recorded reason has to
        // come first.
        if (!_failure.empty()) return End(std::move(_failure));
        if (result == CURLE_FILESIZE_EXCEEDED) return End(kTooLarge);
        if (result != CURLE_OK) return End(_curl.easy_strerror(result));
        // Take never runs for a reply without a body, so the status is checked again here.
        if (const std::string error = StatusError(); !error.empty()) return End(error);
        // Take calls the vet only once the head is full. With headBytes 16 and a body of 10 bytes,
        // this is the one time it is asked.
        if (_vet && _head.size() < _headBytes) {
            if (std::string error = _vet(_head, _bytes); !error.empty()) return End(std::move(error));
        }
        // The file takes its final place only after every other check has passed.
        if (_file && !_file->Keep()) return End(_file->Error());
        End("");
    }

    // A failed request leaves no body, in memory nor on disk.
    void End(std::string error) {
        if (!error.empty()) {
            _response.body.clear();
            _file.reset();
        }
        _response.error = std::move(error);
        _hasEnded = true;
    }

    bool HasEnded() const { return _hasEnded; }

    // The callback may destroy this transfer, so nothing of it is in use by then.
    void Answer() {
        // Leaving the list first means that no later poll can answer this again, and that IsBusy
        // can turn false while the caller still holds the call.
        std::erase(_session->unanswered, this);
        const HttpResponse response = std::move(_response);
        const Callback onDone = std::move(_onDone);
        if (onDone) onDone(response);
    }

private:
    static constexpr char kTooLarge[] = "the reply is too large";

    // Curl ends the transfer when the count returned differs from the count given. The unnamed
    // parameter is the element size, which libcurl always passes as 1.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        return static_cast<Transfer*>(self)->Take({bytes, count}) ? count : 0;
    }

    // The body of a failed status is no reply, and is neither judged nor kept.
    bool Take(std::string_view part) {
        // The status is known before the first body part arrives, so it is looked up only then.
        if (_bytes == 0) _failure = StatusError();
        _bytes += part.size();
        if (_failure.empty() && _bytes > _maxBytes) _failure = kTooLarge;
        // Fills the head up to _headBytes and no further: with a limit of 8 and 5 bytes held, a
        // part of 10 adds 3. The min keeps the unsigned subtraction from wrapping.
        _head.append(part.substr(0, _headBytes - std::min(_headBytes, _head.size())));
        if (_failure.empty() && _vet && _head.size() == _headBytes) _failure = _vet(_head, _bytes);
        if (_failure.empty() && _file && !_file->Write(part)) _failure = _file->Error();
        if (_failure.empty() && !_file) _response.body.append(part);
        return _failure.empty();
    }

    std::string StatusError() const {
        long status = 0;
        _curl.easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        // Integer division accepts 200 to 299; a 304 gives 3 and becomes an error.
        return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
    }

    std::shared_ptr<Session> _session;
    // Initialized from _session, so it must be declared after it; the shared session keeps the
    // reference valid.
    const Curl& _curl = *_session->curl;
    Callback _onDone;
    CURL* _easy = nullptr;
    HttpResponse _response;
    std::uint64_t _maxBytes = 0;
    std::function<std::string(std::string_view, std::uint64_t)> _vet;
    std::size_t _headBytes = 0;
    std::string _head;
    std::uint64_t _bytes = 0;
    // Set only when the request names a file; the body then goes there and the response's body
    // stays empty.
    std::optional<PartialFile> _file;
    std::string _failure;  // why the body was refused as it came
    bool _hasEnded = false;
};

void CurlHttp::Session::Perform() {
    if (!multi) return;
    int count = 0;
    curl->multi_perform(multi, &count);
    while (const CURLMsg* message = curl->multi_info_read(multi, &count)) {
        void* transfer = nullptr;
        curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish only records the outcome and leaves the handle in place. Removing it here would
        // invalidate the message, and a callback here could destroy transfers during the loop.
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

CurlHttp::CurlHttp(bool isNetworkReachable, std::string authorities)
    : _isNetworkReachable(isNetworkReachable), _authorities(std::move(authorities)) {}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<HttpCall> CurlHttp::Send(const HttpRequest& request, Callback onDone) {
    // Even a request that is refused below needs the session, because its list is how Poll finds
    // the transfer to answer.
    if (!_session) _session = std::make_shared<Session>();
    auto transfer = std::make_unique<Transfer>(_session, std::move(onDone));
    if (!_isNetworkReachable) {
        transfer->End("the network is unreachable");
    } else if (!IsWebAddress(request.url)) {
        transfer->End("not an http or https address");
    } else {
        transfer->Start(request, _authorities);
    }
    return transfer;
}

bool CurlHttp::IsBusy() const {
    // Counts transfers that have ended but still wait for their answer, so polling goes on until
    // each has had its callback.
    return _session && !_session->unanswered.empty();
}

void CurlHttp::Poll() {
    if (!IsBusy()) return;
    _session->Perform();

    // One answer a frame: a callback is then free to send or cancel, and a burst of downloads is spread out.
    const auto& waiting = _session->unanswered;
    const auto ended = std::find_if(waiting.begin(), waiting.end(), std::mem_fn(&Transfer::HasEnded));
    // The callback may change the list or destroy the transfer, so nothing may use either after
    // this. Three requests that finish together are answered over three polls, the earliest sent
    // first.
    if (ended != waiting.end()) (*ended)->Answer();
}

}  // namespace qv
