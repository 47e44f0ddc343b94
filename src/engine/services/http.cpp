/*
 * Sends each web request on a worker thread and hands its reply to a coroutine on the main thread.
 * `Send` turns away what `Objection` finds fault with, then builds a `Transfer`, whose thread
 * drives libcurl and fills a shared future that the coroutine looks at without blocking. The
 * `Transfer` lives in the coroutine's frame, so destroying the task stops the thread and joins it.
 * The reply and the header list are the worker's alone while it runs.
 */
#include "engine/services/http.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "base/text.h"
#include "engine/platform/shared_library.h"

namespace PL {
namespace {

using namespace std::chrono_literals;

constexpr long firstErrorStatus = 400;
// Keeps the count of milliseconds, 86,400,000 at most, within a `long` of 32 bits.
constexpr double longestTimeoutSeconds = 24 * 3600;

/// The library's functions. It brings thirty others with it, which would slow every start of a game that, as shipped,
/// never goes online; so it is loaded when it is first needed.
class CurlLibrary {
    // Declared before the pointers: members are initialised in order, and each pointer is looked
    // up through it.
    SharedLibrary library{"libcurl.so.4"};

    SharedLibrary::Symbol Find(const char* name) const { return library.Find(name); }

public:
    // `decltype` takes the type from the header without using the function, so nothing here links
    // to the library.
    decltype(&curl_easy_cleanup) easyCleanup = Find("curl_easy_cleanup");
    decltype(&curl_easy_getinfo) easyGetinfo = Find("curl_easy_getinfo");
    decltype(&curl_easy_init) easyInit = Find("curl_easy_init");
    decltype(&curl_easy_setopt) easySetopt = Find("curl_easy_setopt");
    decltype(&curl_easy_strerror) easyStrerror = Find("curl_easy_strerror");
    decltype(&curl_free) free = Find("curl_free");
    decltype(&curl_multi_add_handle) multiAddHandle = Find("curl_multi_add_handle");
    decltype(&curl_multi_cleanup) multiCleanup = Find("curl_multi_cleanup");
    decltype(&curl_multi_info_read) multiInfoRead = Find("curl_multi_info_read");
    decltype(&curl_multi_init) multiInit = Find("curl_multi_init");
    decltype(&curl_multi_perform) multiPerform = Find("curl_multi_perform");
    decltype(&curl_multi_poll) multiPoll = Find("curl_multi_poll");
    decltype(&curl_multi_remove_handle) multiRemoveHandle = Find("curl_multi_remove_handle");
    decltype(&curl_multi_wakeup) multiWakeup = Find("curl_multi_wakeup");
    decltype(&curl_slist_append) slistAppend = Find("curl_slist_append");
    decltype(&curl_slist_free_all) slistFreeAll = Find("curl_slist_free_all");
    decltype(&curl_url) url = Find("curl_url");
    decltype(&curl_url_cleanup) urlCleanup = Find("curl_url_cleanup");
    decltype(&curl_url_get) urlGet = Find("curl_url_get");
    decltype(&curl_url_set) urlSet = Find("curl_url_set");
};

// The first call loads the library, from whichever thread it comes; others that arrive meanwhile
// wait. If loading throws, the next call tries again.
const CurlLibrary& Curl() {
    static const CurlLibrary library;
    return library;
}

struct CurlDeleter {
    void operator()(CURLU* url) const { Curl().urlCleanup(url); }
    void operator()(curl_slist* list) const { Curl().slistFreeAll(list); }
    void operator()(char* text) const { Curl().free(text); }
};

// A part of the URL in lower case, or an empty text if the URL doesn't parse. A URL with a null
// character counts as one that doesn't, since `c_str()` would show the parser only what stands
// before it.
std::string UrlPart(const std::string& text, CURLUPart part) {
    const std::unique_ptr<CURLU, CurlDeleter> url(Curl().url());
    char* found = nullptr;
    if (text.find('\0') == std::string::npos && Curl().urlSet(url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        Curl().urlGet(url.get(), part, &found, 0);
    }
    const std::unique_ptr<char, CurlDeleter> owned(found);
    return found ? ToLower(found) : "";
}

bool IsLoopback(const std::string& url) {
    const auto host = UrlPart(url, CURLUPART_HOST);
    in_addr address{};
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
}

bool BreaksLine(std::string_view text) {
    // The length is given because the set holds a null character, at which it would otherwise end.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// Why the request may not be sent, if so.
const char* Objection(const WebRequest& request) {
    const auto isUnsafe = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
    if (!IsAllowedUrl(request.url)) {
        return "Only https, or http on loopback, is allowed";
    }
    // The method stands in the request's first line, so a break in it would start a new line just
    // as one in a header would.
    if (BreaksLine(request.method) || std::any_of(request.headers.begin(), request.headers.end(), isUnsafe)) {
        return "A header holds a line break";
    }
    return nullptr;
}

/// One request on its own thread. Destroying it aborts the request.
class Transfer {
public:
    Transfer(WebRequest request, Scheduler& scheduler) : request(std::move(request)) {
        // The task catches what `Perform` throws and keeps it in the future, so it comes out of
        // `response.get()` rather than ending the program. It holds `this`, so a `Transfer` must
        // stay where it was built.
        std::packaged_task<WebResponse(std::stop_token)> job([this](const auto& stop) { return Perform(stop); });
        response = job.get_future();
        // Once the response is there, a loop that sleeps wakes to take it.
        thread = std::jthread([job = std::move(job), &scheduler](const std::stop_token& stop) mutable {
            job(stop);
            scheduler.Post([] {});
        });
    }

    std::shared_future<WebResponse> response;

private:
    WebResponse Perform(const std::stop_token& stop) {
        const std::unique_ptr<CURL, void (*)(CURL*)> easy(Curl().easyInit(), Curl().easyCleanup);
        const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(Curl().multiInit(), Curl().multiCleanup);
        if (!easy || !multi) {
            // The result keeps its default, `ConnectionError`, with a status of 0.
            return {.error = Curl().easyStrerror(CURLE_FAILED_INIT)};
        }
        SetConnection(easy.get());
        SetMessage(easy.get());
        Curl().multiAddHandle(multi.get(), easy.get());
        // Driven through a multi handle, although there is one request, because its poll can be
        // woken from another thread to abort.
        const CURLcode code = Drive(multi.get(), stop);
        Curl().multiRemoveHandle(multi.get(), easy.get());
        long status = 0;
        Curl().easyGetinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return Conclude(code, status);
    }

    void SetConnection(CURL* easy) const {
        // Zero, and anything below it, comes out as 0, which the library takes as no limit.
        // Rounding up keeps a tiny timeout from turning into that: 0.0004 s is 0.4 ms and becomes
        // 1, not 0.
        const double timeout = std::clamp(request.timeoutSeconds, 0.0, longestTimeoutSeconds);
        Curl().easySetopt(easy, CURLOPT_URL, request.url.c_str());
        Curl().easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(timeout * 1000)));
        // Without this the library may use signals for timeouts, which does not go with several
        // threads.
        Curl().easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        // An abort must not wait for a name lookup that hangs.
        Curl().easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
        if (IsLoopback(request.url)) {
            // Plain text is allowed because it stays on this machine, which through a proxy it would not.
            Curl().easySetopt(easy, CURLOPT_PROXY, "");
        }
    }

    void SetMessage(CURL* easy) {
        if (request.body || request.method == "POST") {
            // The size is given, so a body may hold null characters. A POST without a body sends a
            // length of 0.
            Curl().easySetopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body ? request.body->size() : 0));
            // The library does not copy these bytes; they stay valid because `request` outlives
            // the thread.
            Curl().easySetopt(easy, CURLOPT_POSTFIELDS, request.body ? request.body->data() : "");
        }
        for (const auto& [name, value] : request.headers) {
            // "Name:" alone would tell the library to drop the header.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // Appending returns the head of the list, often the same one, so it is released first:
            // `reset` would otherwise free the list that it is given.
            headers.reset(Curl().slistAppend(headers.release(), line.c_str()));
        }
        // Setting the body made this a POST; the name given here replaces that, so a PUT with a
        // body goes out as PUT.
        Curl().easySetopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        Curl().easySetopt(easy, CURLOPT_HTTPHEADER, headers.get());
        // The library unpacks the reply before `Receive` sees it, so the limit there counts
        // unpacked bytes.
        Curl().easySetopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip");
        Curl().easySetopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Curl().easySetopt(easy, CURLOPT_WRITEDATA, this);
    }

    static CURLcode Drive(CURLM* multi, const std::stop_token& stop) {
        // Runs on the thread that asks for the stop, or here at once if that has happened. A
        // wakeup that comes before the poll ends the next poll, so a stop between the check and
        // the poll is not lost.
        const std::stop_callback wake(stop, [multi] { Curl().multiWakeup(multi); });
        int running = 0;
        while (Curl().multiPerform(multi, &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
            Curl().multiPoll(multi, nullptr, 0, 1000, nullptr);
        }
        int left = 0;
        const CURLMsg* message = Curl().multiInfoRead(multi, &left);
        // No message means that the transfer did not finish, as after a stop; `Conclude` makes
        // that a `ConnectionError`.
        return message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    }

    static size_t Receive(const char* bytes, size_t, size_t count, void* target) {
        auto& transfer = *static_cast<Transfer*>(target);
        // A reply of exactly the limit passes. One byte more ends the transfer with
        // `CURLE_WRITE_ERROR`, which `Conclude` reports as `DataProcessingError`.
        if (transfer.reply.size() + count > transfer.request.maxReplyBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.reply.append(bytes, count);
        return count;
    }

    WebResponse Conclude(CURLcode code, long status) {
        if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) {
            return {WebResult::DataProcessingError, status, "", "The reply is too large or can't be unpacked"};
        }
        if (code != CURLE_OK) {
            return {WebResult::ConnectionError, status, "", Curl().easyStrerror(code)};
        }
        // The text is kept here, since servers often explain an error in it. A redirect, such as
        // 302, lies below the bound and counts as a success.
        if (status >= firstErrorStatus) {
            return {WebResult::ProtocolError, status, std::move(reply), "HTTP status " + std::to_string(status)};
        }
        return {WebResult::Success, status, std::move(reply), ""};
    }

    const WebRequest request;
    std::unique_ptr<curl_slist, CurlDeleter> headers;
    std::string reply;
    // Declared last, so destroyed first: it asks for a stop and joins while the members that the
    // worker uses still exist.
    std::jthread thread;
};

}  // namespace

void WebRequest::SetHeader(std::string_view name, std::string_view value) {
    // Erases every match before adding, so the name is left once, at the end of the list.
    std::erase_if(headers, [name](const auto& header) { return EqualsIgnoreCase(header.first, name); });
    headers.emplace_back(name, value);
}

Task<WebResponse> Http::Send(WebRequest request) {
    if (const char* objection = Objection(request)) {
        // Even a refusal waits a frame, so that the task never completes inside the call.
        co_await scope.NextFrame();
        co_return WebResponse{.error = objection};
    }
    const Transfer transfer(std::move(request), scope.scheduler);
    // A copy that shares the result, so the functions below don't depend on the `Transfer`.
    const auto response = transfer.response;
    if (scope.scheduler.waitsForWorkers) {
        // A virtual clock would race past any real server. A prompt one gets to answer by the next frame.
        scope.scheduler.StartWork([response] { response.wait_for(250ms); });
    }
    co_await scope.NextFrame();
    co_await scope.WaitUntil([response] { return response.wait_for(0s) == std::future_status::ready; });
    co_return response.get();
}

// A URL that doesn't parse has an empty scheme and is refused. `UrlPart` lowers the case, so
// `HTTPS` passes.
bool IsAllowedUrl(const std::string& url) {
    const auto scheme = UrlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

}  // namespace PL
