#include "platform/net/curl_http.h"

#include "playtest/temporary_folder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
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

    HttpResponse Fetch(const HttpRequest& request, const std::string& authorities = {}) {
        CurlHttp http(true, authorities);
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

// A certificate for 127.0.0.1 that signs itself, written out as the only authority to trust.
struct LoopbackCertificate {
    explicit LoopbackCertificate(const std::filesystem::path& file) : file(file) {
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), kLifetimeSeconds);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        X509_EXTENSION* loopback = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(certificate, loopback, -1);
        X509_EXTENSION_free(loopback);
        X509_sign(certificate, key, EVP_sha256());
        FILE* out = std::fopen(file.c_str(), "w");
        PEM_write_X509(out, certificate);
        std::fclose(out);
    }
    ~LoopbackCertificate() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    LoopbackCertificate(const LoopbackCertificate&) = delete;
    LoopbackCertificate& operator=(const LoopbackCertificate&) = delete;

    static constexpr long kLifetimeSeconds = 3600;
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    std::filesystem::path file;
};

TEST_F(HttpClient, AnHttpsRequestFollowsNoRedirectToHttp) {
    const TemporaryFolder folder;
    const LoopbackCertificate authority(folder.path / "authority.pem");
    httplib::SSLServer secure(authority.certificate, authority.key);
    secure.Get("/text", [](auto&, auto& reply) { reply.body = "secret"; });
    secure.Get("/secure", [](auto&, auto& reply) { reply.set_redirect("/text"); });
    secure.Get("/clear", [this](auto&, auto& reply) { reply.set_redirect(base + "/text"); });
    const std::string secureBase = "https://127.0.0.1:" + std::to_string(secure.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { secure.listen_after_bind(); });
    while (!secure.is_running()) std::this_thread::yield();

    EXPECT_EQ(Fetch({secureBase + "/secure"}, authority.file).body, "secret");
    const HttpResponse lowered = Fetch({secureBase + "/clear"}, authority.file);
    EXPECT_FALSE(lowered.Ok());
    EXPECT_EQ(lowered.body, "");
    secure.stop();
    serving.join();
}

}  // namespace
}  // namespace qv
