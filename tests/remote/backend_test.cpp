/*
 * Drives the networking layer against the recording server and checks both what is sent and what
 * comes back. Configuring gathers the device details and posts the session start, so that request
 * comes first and a test's own requests follow it. Request passes failures on as exceptions, while
 * SafeRequest turns them into a response status. Some tests hold back or break the gathering of
 * details, leave the server silent or launch without a server address, to pin down what waits,
 * what fails and what can be cancelled.
 */
#include "remote/backend/quib_network_request.h"
#include "remote/backend_fixture.h"
#include "remote/errors.h"

namespace PL {
namespace {

using enum NetworkResponseStatus;
using Numbers = std::vector<int>;

struct Backend : BackendFixture {
    // Waits for the session start to reach the server, so that it is request 0 and
    // Received().back() after a later request is the test's own.
    QuibNetworking& Connect() {
        Await(LaunchOnline().quibCore.Configure());
        AwaitRequest(0);
        return game->remote->networking;
    }

    NetworkRequestPtr Features() { return QuibNetworkRequest::GetFeaturesRequest(game->remote->networking); }
};

TEST_F(Backend, TheSessionStartIsExactlyWhatTheServiceExpects) {
    Connect();
    const auto start = Received().at(0);
    EXPECT_EQ(start.method + " " + start.target, "POST /v1/quorvo/api/sessions");
    EXPECT_EQ(start.body, R"({"vendor_id":"vendor","idfv":"vendor","open_id":"advert","idfa":"advert"})");
    const std::pair<const char*, std::string> headers[] = {
        {"Content-Type", "application/json"},
        {"Accept-Language", "es-ES"},
        {"Authorization", "Bearer hush"},
        {"Accept", "application/json"},
        {"User-Agent", "com.pellarin.ringlet/" + game->device.application.version +
                           " (build: 42; Phone/AB 5 ; Android 34) QuorvoNative/1.1.0"},
        {"Accept-Encoding", "gzip;q=1.0, compress;q=0.5"},
        {"X-Client-Time", "2026-06-10T07:30:00-05:00"},
    };
    for (const auto& [name, value] : headers) {
        EXPECT_EQ(start.get_header_value(name), value);
        // A count of one rules out a default header added beside the intended one.
        EXPECT_EQ(start.get_header_value_count(name), 1U) << name;
    }
}

TEST_F(Backend, IdentifiersFollowTheDeviceButTheLanguagesStay) {
    shim.advertisingId = std::nullopt;
    auto& networking = Connect();
    EXPECT_EQ(Received().back().body, R"({"vendor_id":"vendor","idfv":"vendor"})");

    // An empty identifier is not the same as a missing one: it is sent as empty open_id and idfa
    // values, while nullopt leaves both names out.
    shim.advertisingId = "";
    shim.languages = "fr";
    shim.timeZone = "Europe/Paris";
    ComeBackAfter(1);
    // A return whose gathering fails keeps the details gathered before, and the failure is reported.
    std::vector<std::string> errors;
    const Connection listening = game->scheduler.errorCaught.Connect(
        [&](const std::exception_ptr& error) { errors.push_back(Describe(error)); });
    shim.isBroken = true;
    ComeBackAfter(1);
    EXPECT_EQ(errors, std::vector<std::string>{"no region"});
    Await(networking.Request(Features()));
    EXPECT_EQ(Received().back().target,
              "/v1/quorvo/api/user/feature/all?idfv=vendor&idfa=&device_region=ES&device_timezone=Europe%2FParis");
    EXPECT_EQ(Received().back().get_header_value("Accept-Language"), "es-ES");

    // The parameter replaces the token given as an argument but takes over its place, so the new
    // value stands first in the body.
    Await(networking.Request(QuibNetworkRequest::DeviceToken(networking, "old", {{"a", 1}, {"fcm_token", "new"}})));
    EXPECT_EQ(Received().back().body,
              R"({"fcm_token":"new","a":1,"vendor_id":"vendor","idfv":"vendor","open_id":"","idfa":""})");
    EXPECT_THROW(Await(networking.Request(QuibNetworkRequest::DeviceToken(networking, std::nullopt))),
                 std::invalid_argument);
    EXPECT_THROW(Await(networking.Request(QuibNetworkRequest::SendEvent(networking, {{"idfv", "x"}}))),
                 std::invalid_argument);
}

TEST_F(Backend, CampaignsAndConsentsArePostedToTheirOwnPaths) {
    auto& networking = Connect();
    Await(networking.Request(QuibNetworkRequest::GetCampaignsRequest(networking, {{"a", 1}})));
    EXPECT_EQ(Received().back().method + " " + Received().back().target, "POST /v1/quorvo/api/campaign/get");
    EXPECT_EQ(Received().back().body,
              R"({"a":1,"vendor_id":"vendor","idfv":"vendor","open_id":"advert","idfa":"advert"})");
    Await(networking.Request(QuibNetworkRequest::UpdateConsentsRequest(networking)));
    EXPECT_EQ(Received().back().method + " " + Received().back().target,
              "POST /v1/quorvo/api/user/private-data-consent");
}

TEST_F(Backend, ReadsTypedRepliesAlsoWhenTheyArePacked) {
    auto& networking = Connect();
    const Numbers many(5000, 7);
    ReplyWith(200, ToJson(many));
    EXPECT_EQ(Await(networking.Request<Numbers>(Features())), many);
    const auto response = Await(networking.SafeRequest<Numbers>(Features()));
    EXPECT_TRUE(response.isSuccessful);
    // Success leaves the code at 0 although the server answered 200.
    EXPECT_EQ(response.statusCode, 0);

    ReplyWith(200, R"({"error": "banned"})");
    // As plain text the reply is returned untouched; reading it as a type looks at the error
    // member and throws its text.
    EXPECT_EQ(Await(networking.Request(Features())), R"({"error": "banned"})");
    try {
        Await(networking.Request<Numbers>(Features()));
        ADD_FAILURE();
    } catch (const QuibNetworkException& error) {
        EXPECT_STREQ(error.what(), "banned");
    }
}

TEST_F(Backend, SafeRequestsTurnEveryFailureIntoAStatusAndLeakNoToken) {
    auto& networking = Connect();
    struct Case {
        int status;
        std::string text;
        int reportedCode;
    };
    // The 302 is the one case that reports its HTTP status. The last two strain the parser:
    // 100,000 open brackets would nest as deep, and the other is valid JSON followed by 5 MiB of
    // spaces, so it fails by its length alone.
    const Case cases[] = {{404, "[]", 0},
                          {503, "[]", 0},
                          {302, "[]", 302},
                          {200, "[1,", 0},
                          {200, "{}", 0},
                          {200, R"({"error": 1})", 0},
                          {200, std::string(100'000, '['), 0},
                          {200, "[]" + std::string(5 << 20, ' '), 0}};
    for (const auto& [status, text, reportedCode] : cases) {
        ReplyWith(status, text);
        const auto response = Await(networking.SafeRequest<Numbers>(Features()));
        EXPECT_EQ(response.responseStatus, GeneralError) << status << text.substr(0, 9);
        EXPECT_EQ(response.statusCode, reportedCode);
        EXPECT_FALSE(response.isSuccessful || response.data);
    }
    // One session start and eight cases make nine; a second try or a visit to /moved would be
    // recorded too.
    EXPECT_EQ(Received().size(), 1 + std::size(cases)) << "nothing is retried and no redirect followed";

    ReplyWith(404);
    EXPECT_THROW(Await(networking.Request(Features())), WebRequestError);
    ReplyWith(302);
    EXPECT_THROW(Await(networking.Request(Features())), HttpRequestError);
    // The first check shows that headers are logged, which gives the absence of the token its
    // meaning.
    EXPECT_TRUE(log.Has("user-agent: "));
    EXPECT_FALSE(log.Has("hush"));
}

TEST_F(Backend, ASilentServerHoldsUpNeitherTheStartNorACancelNorQuitting) {
    // Set before connecting, so the session start itself stays unanswered and configuring has to
    // finish without its reply.
    ReplyWith(silence);
    auto& networking = Connect();
    const CancellationSource source;
    auto safe = networking.SafeRequest(Features(), QuibNetworking::Options::WaitConnection, source.Token());
    // The cancel must meet a request already at the server, not one still waiting to be sent.
    AwaitRequest(1);
    source.Cancel();
    EXPECT_EQ(Await(std::move(safe)).responseStatus, Cancelled);
    EXPECT_THROW(Await(networking.Request(Features(), QuibNetworking::Options::None, source.Token())),
                 OperationCancelled);
    // The handlers are still parked, as the fixture frees them later, so quitting cannot count on
    // a reply.
    game.reset();
}

TEST_F(Backend, RequestsWaitForTheDeviceInformation) {
    shim.holdsAnswer = true;
    auto& remote = LaunchOnline();
    // Before configuring starts there is nothing to wait for, so the request fails; once it has
    // started, a request is held until the details arrive.
    EXPECT_EQ(Await(remote.networking.SafeRequest(Features())).responseStatus, GeneralError);

    auto configuring = remote.quibCore.Configure();
    auto request = remote.networking.Request(Features());
    game->scheduler.RunFor(1);
    EXPECT_TRUE(Received().empty());
    shim.held("late");
    // A second answer must change nothing: the identifier stays at the first one.
    shim.held("later");
    Await(std::move(request));
    EXPECT_TRUE(configuring.IsDone());
    EXPECT_EQ(remote.networking.Info()->idfa, "late");
}

TEST_F(Backend, AFailedGatheringFailsTheStartAndSafeRequestsStaySafe) {
    shim.isBroken = true;
    auto& remote = LaunchOnline();
    EXPECT_THROW(Await(remote.quibCore.Configure()), std::runtime_error);
    EXPECT_EQ(Await(remote.networking.SafeRequest(Features())).responseStatus, GeneralError);
    EXPECT_TRUE(Received().empty());
}

TEST_F(Backend, IsConfiguredOnceAndWorksWithoutAUrl) {
    auto& remote = Launch();
    EXPECT_THROW(Await(remote.networking.Configure({})), std::invalid_argument);
    remote.quibCore.SetServer(QuibNetworking::Server::Qa1);
    EXPECT_FALSE(remote.quibCore.IsConfigured());
    Await(remote.quibCore.Configure());
    EXPECT_TRUE(remote.quibCore.IsConfigured());
    EXPECT_EQ(remote.networking.CurrentServer(), QuibNetworking::Server::Qa1);
    EXPECT_EQ(CurrentConfig(), QuibCoreConfig::Production) << "whatever the server";
    EXPECT_THROW(Await(remote.quibCore.Configure()), InvalidOperationError);
    EXPECT_THROW(remote.quibCore.SetServer(QuibNetworking::Server::Dev1), InvalidOperationError);
    // Configuring succeeds without an address, and the lack of one shows up in the request.
    EXPECT_EQ(Await(remote.networking.SafeRequest(Features())).responseStatus, GeneralError);
}

TEST_F(Backend, APostWithoutABodyHasNoReplyToRead) {
    struct Silent final : ISerializer {
        std::optional<std::string> Serialize(const std::optional<ParameterMap>&) const override { return std::nullopt; }
    };
    auto& networking = Connect();
    const auto request =
        std::make_shared<NetworkRequest>(Features()->baseUri, "p", HttpMethod::Post, std::make_shared<Silent>());
    // The server's standing reply is {}, yet the result is empty text, and a typed read throws
    // instead of parsing it.
    EXPECT_EQ(Await(networking.Request(request)), "");
    EXPECT_THROW(Await(networking.Request<Numbers>(request)), InvalidOperationError);
}

TEST_F(Backend, TheCoreReportsReturnsAndConnectionChangesOnce) {
    auto& core = Launch().quibCore;
    // Declared before the listeners, which write to it and must be gone first.
    std::string heard;
    Connections listeners;
    listeners += core.applicationPaused.Connect([&heard] { heard += "paused "; });
    listeners += core.applicationFocused.Connect([&heard] { heard += "focused "; });
    listeners += core.internetConnectionChanged.Connect([&heard](NetworkReachability now) { heard += EnumName(now); });
    ComeBackAfter(1);
    // Losing focus without a pause is not a return, so this pair adds nothing to the text.
    game->SetFocus(false);
    game->SetFocus(true);
    game->device.onlineOverride = false;
    game->scheduler.RunFor(1);
    EXPECT_EQ(heard, "paused focused NotReachable");
}

}  // namespace
}  // namespace PL
