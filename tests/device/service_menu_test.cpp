/*
 * Plays both sides of the handshake that switches the service menu on and off. A link without a
 * token makes the menu send the companion a request with a fresh key; the reply carries the digest
 * of that key and the shared secret, and a match for the action that was asked changes the stored
 * flag. One request waits at a time, and the next link that parses ends the wait whatever it says,
 * so the order of the Handle calls matters throughout. The last tests check links, queries and
 * tokens on their own.
 */
#include "device/service_menu/service_menu_controller.h"
#include "device/shim_linux.h"
#include "support/service_fixture.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

constexpr char secret[] = "0123456789abcdefgh";
constexpr char enable[] = "com.pellarin.ringlet://ServiceMenu/enableMenu";
constexpr char disable[] = "com.pellarin.ringlet://ServiceMenu/disableMenu";

/// The game's side of the handshake on a desktop whose handler list can gain and lose the companion, with the links
/// that the game hands to the system caught on their way out.
struct Handshake : ServiceFixture {
    Handshake() {
        // Written after the shim was built, which works because the list is read when asked for
        // and not once at the start.
        device.dataDirectory = folder.path;
        SetCompanionInstalled(true);
    }

    void SetCompanionInstalled(bool installed) {
        WriteFile(folder / "mimeapps.list",
                  installed ? "[Default Applications]\nx-scheme-handler/com.pellarin.servicemenu=companion.desktop\n"
                            : "[Default Applications]\n");
    }

    /// What the companion would answer to the last request, with the token worked out from its key.
    std::string Reply(std::string_view action, std::string_view withSecret = secret) const {
        // Answers the last link in opened, so a request has to have gone out. The key comes from
        // that link, and the secret is appended to it before hashing. The action is not compared
        // with the request, so a reply that does not fit can be made too.
        const auto request = ServiceUri::Parse(opened.back()).value();
        const auto key = ApplicationUris::ParseQueryString(request.query).at("key");
        return fmt::format("com.pellarin.ringlet://ServiceMenu/{}?token={}", action,
                           ServiceRequestSubscriber::MD5Hash(key + std::string(withSecret)));
    }

    // The token ends the reply and is made of hex digits, so it is all that follows the last
    // equals sign.
    static std::string TokenOf(const std::string& reply) { return reply.substr(reply.rfind('=') + 1); }

    int Updates() const { return updates; }

    TempFolder folder;
    ShimLinux shim{device, files, 1, {folder / "mimeapps.list"}};
    // Stands before the companion, whose callback writes to it.
    std::vector<std::string> opened;
    ServiceApplication companion{shim, [this](const std::string& url) { opened.push_back(url); },
                                 ServiceRequestSubscriber(secret)};
    HostApplication host{{"Ringlet", "com.pellarin.ringlet"}, companion};
    ServiceMenuController menu{store, host, companion};
    int updates = 0;
    Connection counter = menu.serviceMenuUpdated.Connect([this] { ++updates; });
};

TEST_F(Handshake, AMatchingReplyEnablesTheMenuAndAnotherDisablesIt) {
    EXPECT_FALSE(menu.IsMenuEnabled());
    EXPECT_TRUE(menu.Handle(enable));
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_NE(opened[0].find("host=" + host.Info().urlScheme + "&"), std::string::npos) << "the way back for the reply";
    EXPECT_TRUE(opened[0].starts_with(
        "com.pellarin.servicemenu://ServiceMenu/subscribe?host=com.pellarin.ringlet&version=1.0&key="));
    EXPECT_TRUE(opened[0].ends_with("&action=enableMenu"));
    const auto key = ApplicationUris::ParseQueryString(ServiceUri::Parse(opened[0])->query).at("key");
    // The length of a GUID written with its dashes.
    EXPECT_EQ(key.size(), 36U);
    EXPECT_EQ(key, ToUpper(key));

    EXPECT_TRUE(menu.Handle(Reply("enableMenu")));
    EXPECT_TRUE(menu.IsMenuEnabled());
    EXPECT_EQ(store.GetInt(ServiceMenuController::serviceMenuEnabledKey), 1);
    EXPECT_EQ(Updates(), 1);

    // Locking takes a request and a reply of its own, just as unlocking does.
    EXPECT_TRUE(menu.Handle(disable));
    EXPECT_TRUE(menu.Handle(Reply("disableMenu")));
    EXPECT_FALSE(menu.IsMenuEnabled());
    EXPECT_EQ(store.GetInt(ServiceMenuController::serviceMenuEnabledKey), 0);
    EXPECT_EQ(Updates(), 2);
}

TEST_F(Handshake, AnUnknownSendersLinksChangeNothing) {
    // A forged token, a token made with another secret, and a reply that comes without a request.
    EXPECT_TRUE(menu.Handle(enable));
    // A wrong reply uses up the request, so enable has to be sent again before the next attempt.
    EXPECT_TRUE(menu.Handle("com.pellarin.ringlet://ServiceMenu/enableMenu?token=00000000000000000000000000000000"));
    EXPECT_TRUE(menu.Handle(enable));
    EXPECT_TRUE(menu.Handle(Reply("enableMenu", "another-secret-xyz")));
    EXPECT_TRUE(menu.Handle(enable));
    const std::string genuine = Reply("enableMenu");
    EXPECT_TRUE(menu.Handle(genuine));
    EXPECT_TRUE(menu.Handle(disable));
    // This is not the menu's link, yet it ends the wait of the lock request. The old reply is then
    // taken for a new request, and when it comes once more it meets a key that it was not made
    // for.
    EXPECT_FALSE(menu.Handle("https://example.com/"));
    EXPECT_TRUE(menu.Handle(genuine)) << "taken as a request, as nothing is pending";
    EXPECT_TRUE(menu.Handle(genuine));
    EXPECT_TRUE(menu.IsMenuEnabled());
    EXPECT_EQ(Updates(), 1);
}

TEST_F(Handshake, WhateverComesWhileARequestWaitsEndsTheWaitButTextThatIsNoLink) {
    // StartsOver means that the waiting request is gone, so the genuine answer merely opens a new
    // one. StillWaits means that the same answer still unlocks the menu.
    enum class Then { Unlocked, StartsOver, StillWaits };
    struct Case {
        const char* name;
        /// "{}" stands for the token of the request, "{upper}" for it in capitals, "{other}" for one of another secret.
        std::string link;
        // What Handle returns, which can be false even though the link ended the wait.
        bool handled;
        Then then;
        bool logged = false;
    };
    const std::string own = "com.pellarin.ringlet://ServiceMenu/";
    // In the case with two tokens the later one counts, and the spaces that %20 and the plus sign
    // stand for are trimmed before the comparison.
    const std::vector<Case> cases = {
        {"the answer", own + "enableMenu?token={}", true, Then::Unlocked},
        {"a host and a scheme in capitals", "COM.Pellarin.Ringlet://SERVICEMENU/enableMenu?token={}", true,
         Then::Unlocked},
        {"two tokens across an empty part, the later one encoded", own + "enableMenu?token=0&&token=%20{}+", true,
         Then::Unlocked},
        {"a forged token", own + "enableMenu?token=00000000000000000000000000000000", true, Then::StartsOver},
        {"an empty token", own + "enableMenu?token=", true, Then::StartsOver},
        {"the token in upper case", own + "enableMenu?token={upper}", true, Then::StartsOver},
        {"the token made with another secret", own + "enableMenu?token={other}", true, Then::StartsOver},
        {"the answer for the other action", own + "disableMenu?token={}", true, Then::StartsOver},
        {"a second request, a reply without a token", own + "enableMenu", false, Then::StartsOver, true},
        {"a request for the other action", own + "disableMenu", false, Then::StartsOver, true},
        {"another scheme", "com.pellarin.other://ServiceMenu/enableMenu?token={}", false, Then::StartsOver},
        {"another host", "com.pellarin.ringlet://Menu/enableMenu?token={}", false, Then::StartsOver},
        {"a path in another case", own + "EnableMenu?token={}", false, Then::StartsOver},
        {"an action that the menu lacks", own + "resetMenu?token={}", false, Then::StartsOver},
        {"a link of the game's own", "com.pellarin.ringlet://daily", false, Then::StartsOver},
        {"a web page", "https://example.com/", false, Then::StartsOver},
        {"text that is no link", "no link at all", false, Then::StillWaits, true},
        {"no text", "", false, Then::StillWaits, true},
    };
    for (const auto& [name, form, handled, then, logged] : cases) {
        SCOPED_TRACE(name);
        // Locked directly, as the case before may have unlocked it.
        store.SetInt(ServiceMenuController::serviceMenuEnabledKey, 0);
        ASSERT_TRUE(menu.Handle(enable));
        const std::string reply = Reply("enableMenu");
        std::string link = form;
        // Both tokens are made for the same request, so they differ by the secret alone. The mark
        // {} is not found inside {upper} or {other}, so the order of the replacements does not
        // matter.
        for (const auto& [mark, value] :
             {std::pair{"{}", TokenOf(reply)}, std::pair{"{upper}", ToUpper(TokenOf(reply))},
              std::pair{"{other}", TokenOf(Reply("enableMenu", "another-secret-xyz"))}}) {
            if (const size_t at = link.find(mark); at != std::string::npos) {
                link.replace(at, std::string_view(mark).size(), value);
            }
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(menu.Handle(link), handled);
        EXPECT_EQ(!testing::internal::GetCapturedStderr().empty(), logged);
        // Counted after the link and before the answer, so that the difference is what the answer
        // alone sent out.
        const size_t asked = opened.size();
        if (then != Then::Unlocked) {
            EXPECT_FALSE(menu.IsMenuEnabled());
            // The companion's answer to the request that waited.
            EXPECT_TRUE(menu.Handle(reply));
        }
        EXPECT_EQ(menu.IsMenuEnabled(), then != Then::StartsOver);
        EXPECT_EQ(opened.size(), asked + (then == Then::StartsOver ? 1 : 0)) << "the answer is taken as a new request";
        // Ends the wait that a StartsOver case leaves behind; otherwise the next case's enable
        // would count as a reply without a token.
        menu.Handle("https://example.com/");
    }
}

TEST_F(Handshake, AReplyCountsOnlyForTheActionThatWasAsked) {
    // A reply to a lock rewritten into an unlock, and the other way round, with the genuine token of that request.
    ASSERT_TRUE(menu.Handle(disable));
    std::string reply = Reply("disableMenu");
    // The 11 characters are the length of the old action. The token still fits the key, so it is
    // the action alone that makes the menu refuse the reply.
    reply.replace(reply.find("disableMenu"), 11, "enableMenu");
    EXPECT_TRUE(menu.Handle(reply));
    EXPECT_FALSE(menu.IsMenuEnabled());
    EXPECT_EQ(Updates(), 0);

    ASSERT_TRUE(menu.Handle(enable));
    ASSERT_TRUE(menu.Handle(Reply("enableMenu")));
    ASSERT_TRUE(menu.Handle(enable));
    reply = Reply("enableMenu");
    reply.replace(reply.find("enableMenu"), 10, "disableMenu");
    EXPECT_TRUE(menu.Handle(reply));
    EXPECT_TRUE(menu.IsMenuEnabled());
    EXPECT_EQ(Updates(), 1);
}

TEST_F(Handshake, TheMenuNeedsTheCompanionInstalled) {
    SetCompanionInstalled(false);
    EXPECT_TRUE(menu.Handle(enable)) << "still the menu's link";
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(menu.Handle(enable)) << "nothing is pending, so this is a request again and not a reply";
    EXPECT_TRUE(opened.empty());

    SetCompanionInstalled(true);
    ASSERT_TRUE(menu.Handle(enable));
    ASSERT_TRUE(menu.Handle(Reply("enableMenu")));
    // The menu needs both the stored flag and the companion. The flag stays 1 while the menu reads
    // as off, so putting the companion back is enough, without a new handshake.
    SetCompanionInstalled(false);
    EXPECT_FALSE(menu.IsMenuEnabled());
    EXPECT_EQ(store.GetInt(ServiceMenuController::serviceMenuEnabledKey), 1);
    SetCompanionInstalled(true);
    EXPECT_TRUE(menu.IsMenuEnabled());
}

TEST(ServiceMenuLinks, HostsAndSchemesInAnyCaseButPathsAsWritten) {
    const ApplicationUris uris({"Ringlet", "com.pellarin.ringlet"});
    // The link has to parse, as the result is dereferenced unchecked; links that do not are given
    // to Parse itself further down.
    const auto action = [&](std::string_view link) { return uris.ServiceMenuActionFrom(*ServiceUri::Parse(link)); };
    EXPECT_EQ(action("COM.Pellarin.Ringlet://SERVICEMENU/enableMenu"), ServiceMenuAction::EnableMenu);
    // Extra slashes, the query and the fragment have no part in the action.
    EXPECT_EQ(action("com.pellarin.ringlet://ServiceMenu///disableMenu?x=1#y"), ServiceMenuAction::DisableMenu);
    EXPECT_EQ(action("com.pellarin.ringlet://ServiceMenu/EnableMenu"), ServiceMenuAction::Unknown);
    EXPECT_EQ(action("com.pellarin.ringlet://Other/enableMenu"), ServiceMenuAction::Unknown);
    // Without the two slashes there is no host to compare.
    EXPECT_EQ(action("com.pellarin.ringlet:ServiceMenu/enableMenu"), ServiceMenuAction::Unknown);
    EXPECT_FALSE(ServiceUri::Parse("://ServiceMenu"));
    EXPECT_FALSE(ServiceUri::Parse("no scheme"));
    EXPECT_EQ(uris.UriFor(ServiceMenuAction::DisableMenu, "t"),
              "com.pellarin.ringlet://ServiceMenu/disableMenu?token=t");
}

TEST(ServiceMenuLinks, QueriesDropEmptyPiecesAndKeepTheLaterKey) {
    using Query = std::map<std::string, std::string>;
    // In the first query the later token wins, %2B becomes a plus, a plus becomes a space and the
    // outer spaces go, which leaves "b+c d". Empty pieces between equals signs are dropped, so
    // token==a gives a, while a third piece leaves the value empty. A broken escape such as %zz
    // stays as written.
    const std::vector<std::pair<std::string_view, Query>> cases = {
        {"??token=a&&token=%20b%2Bc+d%20", {{"token", "b+c d"}}},
        {"token=a=b", {{"token", ""}}},
        {"token==a", {{"token", "a"}}},
        {" key =%zz&flag", {{"key", "%zz"}, {"flag", ""}}},
        // Any application may open the game with a link of its own making.
        {"===&token=a&=", {{"token", "a"}}},
        {"", {}},
    };
    for (const auto& [query, expected] : cases) {
        EXPECT_EQ(ApplicationUris::ParseQueryString(query), expected) << query;
    }
}

TEST(ServiceMenuLinks, TheTokenIsTheDigestOfKeyAndSecret) {
    const ServiceRequestSubscriber subscriber("Qx7vLm2RtA9zKw4NpE");
    // The fixed digest pins the recipe: another order of key and secret, a separator or capital
    // letters would no longer agree with the companion.
    EXPECT_EQ(subscriber.Subscribe("0B3E7C44-1D2A-4C5B-9E8F-ABCDEF012345", "1.0"), "8ec4eebbcc7c9b75306f36778b650220");
    // Another version gets no token at all.
    EXPECT_EQ(subscriber.Subscribe("0B3E7C44-1D2A-4C5B-9E8F-ABCDEF012345", "2.0"), std::nullopt);
    EXPECT_NE(ServiceRequestSubscriber::GenerateKey(), ServiceRequestSubscriber::GenerateKey());
    // The accepted secrets have 18 printable ASCII characters, spaces and quotes included. One
    // character fewer is refused, and so are 18 bytes that hold a tab or a letter of two UTF-8
    // bytes.
    for (const auto& [secret, isValid] :
         std::vector<std::pair<std::string, bool>>{{"Qx7vLm2RtA9zKw4NpE", true},
                                                   {"a b~c!d\\e\"f{g}hijk", true},
                                                   {"Qx7vLm2RtA9zKw4Np", false},
                                                   {"Qx7vLm2RtA9zKw4Np\t", false},
                                                   {"Qx7vLm2RtA9zKw4N\xc3\xa9", false}}) {
        EXPECT_EQ(ServiceRequestSubscriber::IsValidSecret(secret), isValid) << secret;
    }
}

}  // namespace
}  // namespace PL
