#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/scope.h"

namespace PL {

struct WebRequest {
    /// Replaces a header of the same name, whatever its letter case.
    void SetHeader(std::string_view name, std::string_view value);

    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;
    /// Zero waits without limit.
    double timeoutSeconds = 0;
    /// Counted after unpacking.
    size_t maxReplyBytes = size_t{4} << 20;
};

enum class WebResult {
    Success,
    /// No reply: offline, refused, timed out, a bad certificate, or a URL or header that may not be sent.
    ConnectionError,
    /// A status of 400 or above.
    ProtocolError,
    /// A reply that is too large or can't be unpacked.
    DataProcessingError,
};

struct WebResponse {
    WebResult result = WebResult::ConnectionError;
    long statusCode = 0;
    std::string text;
    std::string error;
};

/// Web requests off the main thread. Certificates are checked, and redirects are not followed.
class IHttp {
public:
    virtual ~IHttp() = default;

    /// Completes on the main thread, never inside the call. A failed request is a response, not an exception.
    /// Destroying the task aborts the request.
    virtual Task<WebResponse> Send(WebRequest request) = 0;
};

/// Gives each request a thread of its own, so that a server that never answers holds up nothing else.
class Http final : public IHttp {
public:
    explicit Http(Scheduler& scheduler) : scope(scheduler) {}

    Task<WebResponse> Send(WebRequest request) override;

private:
    Scope scope;
};

/// True for https, and for http on loopback. Nothing else is ever sent.
bool IsAllowedUrl(const std::string& url);

}  // namespace PL
