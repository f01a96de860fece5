/*
 * Tests CurlHttp against real servers on the loopback address, each listening on its own thread.
 * HttpClient sets up the routes and fetches bodies into memory. HttpIntoAFile builds on it for
 * downloads into a file, where the body goes to a file ending in .partial first and takes its
 * final name once it is whole and accepted. Answers and judgements arrive from within Poll, so the
 * helpers poll until there is a response. The last test adds an https server with its own
 * certificate to check redirects between the two schemes.
 */
#include "platform/net/curl_http.h"

#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <set>
#include <thread>

namespace qv {
namespace {

using namespace std::chrono_literals;

struct HttpClient : testing::Test {
    HttpClient() {
        server.Get("/text", [](auto&, auto& reply) { reply.body = "0123456789"; });
        server.Get("/moved", [](auto&, auto& reply) { reply.set_redirect("/text"); });
        server.Get("/file", [](auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        // Sleeps far longer than the 20 ms timeout that the tests give this route.
        server.Get("/slow", [](auto&, auto&) { std::this_thread::sleep_for(500ms); });
        server.Post("/form", [](auto& request, auto& reply) { reply.body = request.get_param_value("idx"); });
        // Without end, a part at a time, each waited for.
        server.Get("/endless", [this](auto&, auto& reply) {
            reply.set_chunked_content_provider("image/png", [this](std::size_t, httplib::DataSink& sink) {
                // Counted on a server thread and read by the test, hence the atomic.
                ++parts;
                return sink.write(kPart.data(), kPart.size());
            });
        });
        // Says 1 MB, and ends after 10 bytes.
        server.Get("/short", [](auto&, auto& reply) {
            reply.set_content_provider(1 << 20, "image/png", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("0123456789", 10);
                return false;
            });
        });
        // The port is bound before the thread starts, so the address is known here, and any free
        // port will do. The wait below keeps a test from sending before the server runs.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpClient() override {
        // Stop makes the listening call return, and without that the join would wait for ever. The
        // join must come before the members go, as destroying a running std::thread ends the
        // program.
        server.stop();
        thread.join();
    }

    HttpResponse Fetch(const HttpRequest& request, const std::string& authorities = {}) {
        CurlHttp http(true, authorities);
        std::optional<HttpResponse> response;
        std::unique_ptr<HttpCall> call;
        call = http.Send(request, [&](const HttpResponse& reply) {
            // Destroys the call from inside its own answer, which the client must allow. The reply
            // is copied afterwards, so it has to outlive the call.
            call.reset();
            response = reply;
        });
        for (; !response; std::this_thread::sleep_for(1ms)) http.Poll();
        return *response;
    }

    static inline const std::string kPart = std::string(1 << 14, 'p');

    httplib::Server server;
    std::thread thread;
    std::string base;
    std::atomic<int> parts = 0;
};

TEST_F(HttpClient, FollowsRedirectsAndEncodesForms) {
    EXPECT_EQ(Fetch({base + "/moved"}).body, "0123456789");
    // Unencoded, the & would split the value into two fields, and the + would be read as a space.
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

// Its Fetch hides the one of HttpClient and uses one lasting client for all requests of a test.
// The call is declared after the client, so it is destroyed first.
struct HttpIntoAFile : HttpClient {
    // As the cache does, the call is kept after its answer, which then must have ended all.
    HttpResponse Fetch(const HttpRequest& request) {
        std::optional<HttpResponse> response;
        // The callback writes to a local variable while the call lives on in kept, so no second
        // answer may come after Fetch has returned. A new call is made before the assignment
        // destroys the former one.
        kept = http.Send(request, [&](const HttpResponse& reply) { response = reply; });
        for (; !response; std::this_thread::sleep_for(1ms)) http.Poll();
        return *response;
    }

    // What is in the folder, partial files included.
    std::set<std::string> Files() const {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path))
            files.insert(entry.path().filename());
        return files;
    }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "picture.png";
    CurlHttp http{true};
    std::unique_ptr<HttpCall> kept;
};

TEST_F(HttpIntoAFile, TheBodyGoesIntoTheFileAsItArrivesAndOnlyWhenWhole) {
    std::vector<std::pair<std::string, std::uint64_t>> heard;
    // Gets the first bytes of the body and a byte count, and accepts with an empty string. The
    // final file must not exist yet at this point, since the body can still be refused.
    const auto vet = [&](std::string_view head, std::uint64_t bytes) {
        heard.emplace_back(head, bytes);
        EXPECT_FALSE(std::filesystem::exists(file));
        return std::string();
    };
    const HttpResponse response = Fetch({.url = base + "/moved", .file = file, .vet = vet, .headBytes = 4});
    ASSERT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(ReadWholeFile(file), "0123456789");
    // The request is redirected first, but the judge hears just the final body: its first 4 bytes
    // and the count of 10.
    EXPECT_THAT(heard, testing::ElementsAre(std::pair<std::string, std::uint64_t>("0123", 10)));
    EXPECT_EQ(Files(), std::set<std::string>{"picture.png"});

    // A body shorter than the head is judged once, at its end.
    heard.clear();
    std::filesystem::remove(file);
    ASSERT_TRUE(Fetch({.url = base + "/text", .file = file, .vet = vet, .headBytes = 64}).Ok());
    EXPECT_THAT(heard, testing::ElementsAre(std::pair<std::string, std::uint64_t>("0123456789", 10)));
}

// A request that fails in any way, or is refused by what arrives, leaves neither the file nor a partial one, and keeps
// what was there before.
TEST_F(HttpIntoAFile, AFailedOrRefusedBodyLeavesNoFile) {
    const auto refuseBeyond = [](std::uint64_t most) {
        // The endless body comes in chunks without a stated length, so the count must grow as data
        // arrives. Four parts make 65536 bytes, which is not yet beyond the limit, so the refusal
        // needs more than four.
        return [most](std::string_view, std::uint64_t bytes) { return bytes > most ? "too many" : std::string(); };
    };
    const auto refuseHead = [](std::string_view head, std::uint64_t) { return head == "0123" ? "no picture" : ""; };
    struct Case {
        HttpRequest request;
        std::string why;
    };
    const std::vector<Case> cases = {
        {{.url = base + "/missing"}, "HTTP status 404"},
        {{.url = base + "/text", .maxBytes = 9}, "too large"},
        {{.url = base + "/endless"}, "too large"},
        {{.url = base + "/endless", .vet = refuseBeyond(1 << 16)}, "too many"},
        {{.url = base + "/text", .vet = refuseHead, .headBytes = 4}, "no picture"},
        {{.url = base + "/short"}, ""},
        {{.url = base + "/slow", .timeout = 20ms}, ""},
    };
    // Taken by value, because the target changes. The first fetch aims at a new name beside the
    // existing file, and the second at the existing file itself, whose contents must stay.
    for (Case test : cases) {
        WriteWholeFile(file, "kept");
        test.request.file = folder.path / "new.png";
        const HttpResponse response = Fetch(test.request);
        EXPECT_FALSE(response.Ok()) << test.request.url;
        EXPECT_THAT(response.error, testing::HasSubstr(test.why)) << test.request.url;
        EXPECT_EQ(Files(), std::set<std::string>{"picture.png"}) << test.request.url;
        test.request.file = file;
        EXPECT_FALSE(Fetch(test.request).Ok()) << test.request.url;
        EXPECT_EQ(ReadWholeFile(file), "kept") << test.request.url;
        EXPECT_EQ(Files(), std::set<std::string>{"picture.png"}) << test.request.url;
    }
}

// The disk failing a write, or the folder taken away under a download, ends it with the system's words and no file.
TEST_F(HttpIntoAFile, AFailingDiskEndsTheBodyWithAClearErrorAndNoFile) {
    // By default this signal kills a process that writes past its file size limit. Ignored, it
    // lets the write fail with an error that the client can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // 32768 bytes hold two parts of 16384, so the third cannot be written. Just the soft limit is
    // lowered, as a lowered hard limit could not be raised again without privileges.
    const rlimit lowered{1 << 15, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
    const HttpResponse full = Fetch({.url = base + "/endless", .file = file});
    // The limit holds for the whole process, so it is put back before anything else is checked.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THAT(full.error, testing::HasSubstr("cannot write " + file.string() + ".partial: File too large"));
    EXPECT_TRUE(Files().empty());

    const std::filesystem::path gone = folder.path / "gone";
    std::filesystem::create_directory(gone);
    // By now the partial file is open, so writing can go on after the folder is removed, and the
    // failure comes when the file should get its final name. The fetch after that finds no folder
    // at the start and cannot even make the partial file.
    const auto removeFolder = [&](std::string_view, std::uint64_t) {
        std::filesystem::remove_all(gone);
        return std::string();
    };
    const HttpResponse removed = Fetch({.url = base + "/text", .file = gone / "picture.png", .vet = removeFolder});
    EXPECT_THAT(removed.error, testing::HasSubstr("cannot keep " + (gone / "picture.png.partial").string()));
    EXPECT_TRUE(Files().empty());
    EXPECT_THAT(Fetch({.url = base + "/text", .file = gone / "picture.png"}).error, testing::HasSubstr("cannot make"));
}

// A call destroyed mid-download, from outside or inside the judge, takes its partial file with it.
TEST_F(HttpIntoAFile, ACancelledDownloadLeavesNoPartialFile) {
    bool isAnswered = false;
    std::unique_ptr<HttpCall> call;
    // The limit of 1 GiB is far above the 8 parts, or 128 KiB, awaited below, so the download is
    // still under way when the call is destroyed.
    call = http.Send({.url = base + "/endless", .maxBytes = 1 << 30, .file = file},
                     [&](const HttpResponse&) { isAnswered = true; });
    while (parts < 8) http.Poll();
    EXPECT_EQ(Files(), std::set<std::string>{"picture.png.partial"});
    call.reset();
    EXPECT_TRUE(Files().empty());
    // Gives a late answer the chance to arrive, which must not happen once the call is gone.
    for (int poll = 0; poll < 10; ++poll) http.Poll();
    EXPECT_FALSE(isAnswered);
    EXPECT_TRUE(Files().empty());
}

// A certificate for 127.0.0.1 that signs itself, written out as the only authority to trust.
struct LoopbackCertificate {
    explicit LoopbackCertificate(const std::filesystem::path& file) : file(file) {
        // Versions count from zero, so 2 means version 3, the one that allows extensions.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), kLifetimeSeconds);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, which together with signing by its own key makes
        // the certificate its own authority.
        X509_set_issuer_name(certificate, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        // For a numeric address the client compares with the IP entries of the alternative names,
        // so the common name alone would not do.
        X509_EXTENSION* loopback = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(certificate, loopback, -1);
        // X509_add_ext stores a copy, so this one is still ours to free.
        X509_EXTENSION_free(loopback);
        // The signature covers the fields set above, so it must come last.
        X509_sign(certificate, key, EVP_sha256());
        FILE* out = std::fopen(file.c_str(), "w");
        PEM_write_X509(out, certificate);
        std::fclose(out);
    }
    ~LoopbackCertificate() {
        // The certificate holds its own reference to the key, so both are released here. A copy of
        // this object would release them twice, hence no copying.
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

    // This redirect stays on https and must work, which shows that the certificate is accepted.
    // The failure below is then due to the change to http.
    EXPECT_EQ(Fetch({secureBase + "/secure"}, authority.file).body, "secret");
    const HttpResponse lowered = Fetch({secureBase + "/clear"}, authority.file);
    EXPECT_FALSE(lowered.Ok());
    EXPECT_EQ(lowered.body, "");
    // The serving thread uses the server, so it has to be stopped and joined before the server is
    // destroyed.
    secure.stop();
    serving.join();
}

}  // namespace
}  // namespace qv
