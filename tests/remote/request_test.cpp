/*
 * Checks how the parts of a request become a URL and a body, how a query string is taken apart,
 * and how failures are sorted into kinds. Build joins a base address, a path and two sets of
 * parameters. The method decides whether the first set goes into the query or the body, while the
 * second goes into the query for both Get and Post.
 */
#include <gtest/gtest.h>

#include "base/cancellation.h"
#include "remote/backend/network_request_builder.h"
#include "remote/backend/quib_authenticator.h"
#include "remote/backend/uri_query.h"
#include "remote/errors.h"

namespace PL {
namespace {

WebRequest Build(HttpMethod method, const std::string& path, const ParameterMap& parameters = {},
                 const ParameterMap& uriParameters = {}) {
    NetworkRequest request("https://host/v1/", path, method);
    return NetworkRequestBuilder().Build(request.AddParameters(parameters).AddUriParameters(uriParameters));
}

TEST(Requests, AGetCarriesItsParametersInTheQuery) {
    const auto url = [](const std::string& path, const ParameterMap& own = {}, const ParameterMap& added = {}) {
        return Build(HttpMethod::Get, path, own, added).url;
    };
    EXPECT_EQ(url("a/b"), "https://host/v1/a/b");
    // A path with a leading slash starts again from the host and drops v1/.
    EXPECT_EQ(url("/a"), "https://host/a");
    // A null is left out while an empty string keeps its name, and a list repeats its name with []
    // added, equal items included.
    EXPECT_EQ(url("p", {{"a", "x y"}, {"b", std::nullopt}, {"c", std::vector{1, 1}}, {"d", ""}}),
              "https://host/v1/p?a=x+y&c[]=1&c[]=1&d=");
    // A name given twice keeps its first place and takes its last value: z stays in front with 2,
    // and idfv from both sets appears once.
    EXPECT_EQ(url("p?old=1", {{"z", 1}, {"idfv", "abc"}, {"z", 2}}, {{"idfv", "abc"}, {"a", true}}),
              "https://host/v1/p?old=1&z=2&idfv=abc&a=true");
    EXPECT_EQ(url("p", {{"k[é]", "!()*-._~/&="}}), "https://host/v1/p?k%5B%C3%A9%5D=!()*-._%7E%2F%26%3D");

    // Of a name given several values the last one goes, and a name without one is left out.
    NetworkRequest several("https://host/v1/", "p", HttpMethod::Get);
    several.AddParameters(MultiValueMap{{"a", {"1", "2"}}, {"b", {}}, {"c", {"x y"}}});
    EXPECT_EQ(NetworkRequestBuilder().Build(several).url, "https://host/v1/p?a=2&c=x+y");
}

TEST(Requests, AParameterReadsAsItsNameAndValueWithoutEncoding) {
    const std::pair<Parameter, const char*> cases[] = {{{"q", "x y&z"}, "q=x y&z"},
                                                       {{"n", 12}, "n=12"},
                                                       {{"list", std::vector{1, 2}}, "list=[1,2]"},
                                                       {{"none", std::nullopt}, "none="}};
    for (const auto& [parameter, text] : cases) {
        EXPECT_EQ(parameter.ToString(), text);
    }
}

TEST(Requests, APostCarriesThemInItsBodyInOrder) {
    const auto post =
        Build(HttpMethod::Post, "p", {{"z", "\""}, {"a", std::vector{1, 2}}}, {{"q", 1}, {"r", std::nullopt}});
    EXPECT_EQ(post.url, "https://host/v1/p?q=1");
    EXPECT_EQ(post.body, R"({"z":"\"","a":[1,2]})");
    EXPECT_EQ(Build(HttpMethod::Post, "p").body, "null");
    // A null is left out of a query, but in a body it is an error.
    EXPECT_THROW(Build(HttpMethod::Post, "p", {{"a", std::nullopt}}), std::invalid_argument);
    EXPECT_THROW(Build(HttpMethod::Put, "p"), NotImplementedError);
    EXPECT_THROW(Build(HttpMethod::Delete, "p"), NotImplementedError);
}

TEST(Requests, QueriesAreParsedWhateverTheyHold) {
    using Query = std::map<std::string, std::string>;
    // A part with text on just one side of the equals sign, or with no sign, becomes a name with
    // an empty value, so =c gives c.
    EXPECT_EQ(ParseQueryString("app://x?a=1&b&=c&a=2"), (Query{{"a", "2"}, {"b", ""}, {"c", ""}}));
    // Names stay encoded and values are decoded: + becomes a blank, trimmed at the ends, %2f a
    // slash, and the broken escapes %zz and %4 stay. The second equals sign in c=1=2 leaves c
    // empty, and the fragment is cut off.
    EXPECT_EQ(ParseQueryString("x?=&&==&a%20=+b%2f%zz%4+&c=1=2#d=3"), (Query{{"a%20", "b/%zz%4"}, {"c", ""}}));
    EXPECT_EQ(ParseQueryString("x#?a=1"), Query());
    EXPECT_EQ(ToQueryString({{"a b", {"1", "é"}}, {"c", {}}}), "a+b=1&a+b=%C3%A9");
}

TEST(Requests, BracesAreCutFromTheUserAgentsPieces) {
    // An opening brace without its partner cuts the rest, and a closing one with no opening before
    // it stays.
    const std::pair<const char*, const char*> cases[] = {
        {"Slab 7 (AB12)", "Slab 7 "}, {"a(b)c(d)e", "ae"}, {"Model (X", "Model "}, {"a)b(c", "a)b"}, {"a)b", "a)b"}};
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(QuibAuthenticator::RemoveBraces(given), expected);
    }
}

TEST(Responses, TellTheKindsOfFailureApart) {
    using enum NetworkResponseStatus;
    EXPECT_EQ(NetworkResponse<int>::FromStatusCode(404).responseStatus, ClientError);
    EXPECT_EQ(NetworkResponse<int>::FromStatusCode(503).responseStatus, ServerError);
    EXPECT_EQ(ResponseStatusOf(std::make_exception_ptr(HttpRequestError(""))), RequestError);
    EXPECT_EQ(ResponseStatusOf(std::make_exception_ptr(WebException(""))), GeneralError);
    try {
        try {
            throw WebException("reset");
        } catch (...) {
            // This has to run inside the handler, since the exception being handled is what gets
            // nested. The inner WebException turns what would be RequestError into
            // ConnectionError.
            std::throw_with_nested(HttpRequestError("outer"));
        }
    } catch (...) {
        EXPECT_EQ(ResponseStatusOf(std::current_exception()), ConnectionError);
    }
}

}  // namespace
}  // namespace PL
