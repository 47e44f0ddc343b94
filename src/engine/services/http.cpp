#include "engine/services/http.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "base/text.h"

namespace PL {
namespace {

using namespace std::chrono_literals;

constexpr long firstErrorStatus = 400;
constexpr double longestTimeoutSeconds = 24 * 3600;

struct CurlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    void operator()(char* text) const { curl_free(text); }
};

std::string UrlPart(const std::string& text, CURLUPart part) {
    const std::unique_ptr<CURLU, CurlDeleter> url(curl_url());
    char* found = nullptr;
    if (text.find('\0') == std::string::npos && curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        curl_url_get(url.get(), part, &found, 0);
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
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// Why the request may not be sent, if so.
const char* Objection(const WebRequest& request) {
    const auto isUnsafe = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
    if (!IsAllowedUrl(request.url)) {
        return "Only https, or http on loopback, is allowed";
    }
    if (BreaksLine(request.method) || std::any_of(request.headers.begin(), request.headers.end(), isUnsafe)) {
        return "A header holds a line break";
    }
    return nullptr;
}

/// One request on its own thread. Destroying it aborts the request.
class Transfer {
public:
    explicit Transfer(WebRequest request) : request(std::move(request)) {
        std::packaged_task<WebResponse(std::stop_token)> job([this](const auto& stop) { return Perform(stop); });
        response = job.get_future();
        thread = std::jthread(std::move(job));
    }

    std::shared_future<WebResponse> response;

private:
    WebResponse Perform(const std::stop_token& stop) {
        const std::unique_ptr<CURL, void (*)(CURL*)> easy(curl_easy_init(), curl_easy_cleanup);
        const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
        if (!easy || !multi) {
            return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
        }
        SetConnection(easy.get());
        SetMessage(easy.get());
        curl_multi_add_handle(multi.get(), easy.get());
        const CURLcode code = Drive(multi.get(), stop);
        curl_multi_remove_handle(multi.get(), easy.get());
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return Conclude(code, status);
    }

    void SetConnection(CURL* easy) const {
        const double timeout = std::clamp(request.timeoutSeconds, 0.0, longestTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(timeout * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // An abort must not wait for a name lookup that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        if (IsLoopback(request.url)) {
            // Plain text is allowed because it stays on this machine, which through a proxy it would not.
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        }
    }

    void SetMessage(CURL* easy) {
        if (request.body || request.method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body ? request.body->size() : 0));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body ? request.body->data() : "");
        }
        for (const auto& [name, value] : request.headers) {
            // "Name:" alone would tell the library to drop the header.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        }
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    static CURLcode Drive(CURLM* multi, const std::stop_token& stop) {
        const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
        int running = 0;
        while (curl_multi_perform(multi, &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        int left = 0;
        const CURLMsg* message = curl_multi_info_read(multi, &left);
        return message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    }

    static size_t Receive(const char* bytes, size_t, size_t count, void* target) {
        auto& transfer = *static_cast<Transfer*>(target);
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
            return {WebResult::ConnectionError, status, "", curl_easy_strerror(code)};
        }
        if (status >= firstErrorStatus) {
            return {WebResult::ProtocolError, status, std::move(reply), "HTTP status " + std::to_string(status)};
        }
        return {WebResult::Success, status, std::move(reply), ""};
    }

    const WebRequest request;
    std::unique_ptr<curl_slist, CurlDeleter> headers;
    std::string reply;
    std::jthread thread;
};

}  // namespace

void WebRequest::SetHeader(std::string_view name, std::string_view value) {
    std::erase_if(headers, [name](const auto& header) { return EqualsIgnoreCase(header.first, name); });
    headers.emplace_back(name, value);
}

Task<WebResponse> Http::Send(WebRequest request) {
    if (const char* objection = Objection(request)) {
        co_await scope.NextFrame();
        co_return WebResponse{.error = objection};
    }
    const Transfer transfer(std::move(request));
    const auto response = transfer.response;
    if (scope.scheduler.waitsForWorkers) {
        // A virtual clock would race past any real server. A prompt one gets to answer by the next frame.
        scope.scheduler.StartWork([response] { response.wait_for(250ms); });
    }
    co_await scope.NextFrame();
    co_await scope.WaitUntil([response] { return response.wait_for(0s) == std::future_status::ready; });
    co_return response.get();
}

bool IsAllowedUrl(const std::string& url) {
    const auto scheme = UrlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

}  // namespace PL
