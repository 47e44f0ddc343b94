/*
 * Sends real requests to servers on the loopback address and checks how replies and failures are
 * sorted into results. The client's tasks finish only while the scheduler is stepped, so the
 * fixture steps it until a reply is in, and the server answers meanwhile on other threads.
 * Handlers are set on a server before it begins to listen, and a test keeps its Listening object
 * until the last request is done.
 */
#include "engine/services/http.h"

#include <future>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "support/loopback.h"

namespace PL {
namespace {

struct Web : testing::Test {
    // Turns the asynchronous call into a blocking one. The task must still be pending when Send
    // returns, so a result can't arrive before the caller is able to wait for it.
    WebResponse Send(WebRequest request) {
        auto task = http.Send(std::move(request));
        EXPECT_TRUE(task.IsPending());
        while (task.IsPending()) {
            scheduler.Step();
            // The reply comes from another thread, so this one gives way between steps.
            std::this_thread::yield();
        }
        return task.Result();
    }

    // Declared before http, which refers to it, and so destroyed after it.
    Scheduler scheduler;
    Http http{scheduler};
    httplib::Server server;
};

TEST_F(Web, SendsTheBodyAndHeadersAndSortsTheReplies) {
    server.Post("/echo", [](const auto& request, auto& reply) {
        reply.set_content(request.get_header_value("X-Name") + request.body, "text/plain");
    });
    server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/elsewhere"); });
    const Listening site(server);

    // The length is given because a plain literal would end at the zero byte; the echo shows that
    // the body isn't cut there.
    WebRequest post{.method = "POST", .url = site.Url("/echo"), .body = std::string("a\0b", 3)};
    post.SetHeader("x-name", "old");
    // Header names ignore case, so this replaces the first value. Had both been kept, the echo
    // wouldn't be exactly "newa\0b".
    post.SetHeader("X-Name", "new");
    const auto echo = Send(post);
    EXPECT_EQ(echo.result, WebResult::Success);
    EXPECT_EQ(echo.text, std::string("newa\0b", 6));

    // The redirect is handed back and not followed; following it would end in a 404, as nothing
    // answers at the new path.
    EXPECT_EQ(Send({.url = site.Url("/moved")}).statusCode, 302);
    EXPECT_EQ(Send({.url = site.Url("/absent")}).result, WebResult::ProtocolError);
    EXPECT_EQ(Send({.url = "http://127.0.0.1:1/"}).result, WebResult::ConnectionError);

    // A line break in a value would start a header of its own, so the request must fail and not be
    // sent that way.
    post.SetHeader("X-Name", "a\r\nX-Smuggled: b");
    EXPECT_EQ(Send(post).result, WebResult::ConnectionError);
}

TEST_F(Web, TheBoundOnAReplyCountsItsUnpackedSize) {
    // A run of equal letters packs to a small fraction of its size. A bound on the packed bytes
    // would let both requests pass, while one on the unpacked text stops the second, which is a
    // single byte short.
    const std::string text(100000, 'a');
    server.Get("/big", [&](const auto& request, auto& reply) {
        EXPECT_EQ(request.get_header_value("Accept-Encoding"), "gzip");
        reply.set_content(text, "text/plain");
    });
    const Listening site(server);

    EXPECT_EQ(Send({.url = site.Url("/big"), .maxReplyBytes = text.size()}).text, text);
    EXPECT_EQ(Send({.url = site.Url("/big"), .maxReplyBytes = text.size() - 1}).result, WebResult::DataProcessingError);
}

TEST_F(Web, ASilentServerIsGivenUpOnOrAborted) {
    std::promise<void> release;
    // A shared future, because the handler must be copyable and both requests wait on the same
    // release.
    server.Get("/silent", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
    const Listening site(server);

    EXPECT_EQ(Send({.url = site.Url("/silent"), .timeoutSeconds = 0.05}).result, WebResult::ConnectionError);
    auto endless = http.Send({.url = site.Url("/silent")});
    scheduler.RunFor(0.1);
    EXPECT_TRUE(endless.IsPending());
    endless.Cancel();
    // Frees the handlers still waiting on the server's threads. It must come before the site goes
    // out of scope, or shutting down would wait for them forever.
    release.set_value();
}

TEST_F(Web, ACertificateThatNobodyVouchesForIsRefused) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                             EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // Points into the certificate, which keeps ownership, so the name is edited in place and not
    // freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
    // The issuer is the subject itself, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago for ten minutes ahead, so the dates give no cause for the refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 600);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last, since the signature covers the fields set before it.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer secure(certificate.get(), key.get());
    ASSERT_TRUE(secure.is_valid());
    const Listening site(secure);

    const auto response = Send({.url = site.Url("/", "https")});
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    // A connection can fail for many reasons; the message shows that the certificate was the one.
    EXPECT_NE(response.error.find("cert"), std::string::npos) << response.error;
}

TEST(Urls, PlainHttpIsAllowedOnlyOnLoopback) {
    // Loopback covers the whole 127 range and the IPv6 form, and the scheme may be in capitals.
    for (const char* url : {"https://example.com/a", "http://localhost:80", "HTTP://127.0.0.2/", "http://[::1]:9/"}) {
        EXPECT_TRUE(IsAllowedUrl(url)) << url;
    }
    for (const char* url : {"", "example.com", "http://example.com", "http://127.0.0.1.example.com",
                            "file:///etc/passwd", "http://localhost@example.com/", "ftp://127.0.0.1/"}) {
        EXPECT_FALSE(IsAllowedUrl(url)) << url;
    }
}

}  // namespace
}  // namespace PL
