/*
 * Draws the game's own ads: a full-screen one that counts down and reports back through callbacks,
 * and a banner strip along the bottom. HouseAdScreen adds a new full-screen view for each
 * ShowFullscreen call, while a single banner view is built up front, then shown, refilled and
 * hidden. A full-screen view builds itself in its constructor; OnUpdate then adds up the time
 * until OnWatched reports it, and the close button ends the view through Close. Both kinds pick
 * their tip from a serial number through TipOf, so equal serials give the same tip in either.
 */
#include "sdk/ads/view/house_ad_views.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/stack_layout.h"
#include "engine/scene/scene.h"
#include "engine/services/strings.h"

namespace PL {
namespace {

// Each name is part of an image path and of two string keys, such as "ads/runs/tip",
// "house_ad.runs.title" and "house_ad.runs.text", so a new tip needs all three.
constexpr std::array tips{"spare_stick", "runs", "finish_one", "hidden"};

constexpr Color skyTop = Color::Hex(0x1c1750);
constexpr Color skyBottom = Color::Hex(0x5b42ad);
constexpr Color strip = Color::Hex(0x1d1748);
constexpr float topBarY = -110;
constexpr Vec2 progressSize{740, 24};
constexpr float fadeSeconds = 0.15f;

std::string TipOf(int serial) {
    // The cast comes before the remainder, so a negative serial lands in range too: 5 gives index
    // 1, "runs", and -1 gives index 3, "hidden".
    return tips.at(static_cast<size_t>(serial) % tips.size());
}

/// The golden tag that says that this is an ad. It grows with its word.
Label& AddMark(Widget& parent, StackLayout::Props place, float fontSize) {
    place.padding = {fontSize * 0.6f, fontSize * 0.2f};
    auto& tag = parent.Add<StackLayout>(place);
    tag.Add<Panel>(
        {.anchor = Anchor::fill, .style = PanelStyle::Card, .color = Theme::gold, .radius = fontSize * 0.45f});
    // Returns the label rather than the tag, so that the banner can set the word again when the
    // language changes.
    return tag.Add<Label>(
        {.text = parent.Localize("house_ad.mark"), .style = TextStyle::Heading, .fontSize = fontSize});
}

}  // namespace

FullscreenHouseAdView::FullscreenHouseAdView(Node& parent, FullscreenHouseAd shown)
    : Widget(parent, {.name = "ad", .anchor = Anchor::fill}), ad(std::move(shown)) {
    Add<Backdrop>(skyTop, skyBottom);
    AddPicture(TipOf(ad.serial));
    AddCard(TipOf(ad.serial));
    AddTopBar();
    // Writes to the bar made by AddCard and the text made by AddTopBar, so it must come after
    // both.
    ShowTimeLeft();
    opacity = 0;
    FadeTo(1, fadeSeconds);
}

void FullscreenHouseAdView::AddPicture(const std::string& tip) {
    constexpr Vec2 at{0, 270};
    auto& rays =
        Add<Image>({.image = "ui/soft/rays", .at = at, .size = {1400, 1400}, .color = Theme::lavender.WithAlpha(0.3f)});
    rays.RotateTo({0, 0, -20}, 8).SetEase(Ease::OutSine);
    // A tap runs the callback alone: nothing here closes the view or stops the count.
    auto& picture = Add<Button>(
        {.name = "ad.picture", .at = at, .size = {950, 775}, .color = ButtonColor::None, .onClick = ad.onClicked});
    picture.face.Add<Image>({.image = "ads/" + tip + "/tip"});
    picture.scale = Vec3(0.85f);
    picture.ScaleTo(1, 0.4f).SetEase(Ease::OutBack);
}

void FullscreenHouseAdView::AddCard(const std::string& tip) {
    auto& card = Add<Panel>({.at = {0, -500}, .size = {940, 520}});
    card.Add<Ribbon>({.text = Localize("house_ad.ribbon"),
                      .at = {0, -4},
                      .width = 800,
                      .anchor = Anchor::top,
                      .color = RibbonColor::Orange,
                      .fontSize = Theme::popupTitleSize});
    card.Add<Label>({.text = Localize("house_ad." + tip + ".title"),
                     .at = {0, 90},
                     .size = {850, 90},
                     .style = TextStyle::Heading,
                     .fontSize = 56,
                     .wrap = false});
    card.Add<Label>(
        {.text = Localize("house_ad." + tip + ".text"), .at = {0, -40}, .size = {800, 150}, .fontSize = 44});
    auto& track =
        card.Add<Panel>({.at = {0, -172}, .size = progressSize, .style = PanelStyle::Pill, .color = Theme::sand});
    // Anchor and pivot both sit at the left end, so the bar grows to the right when ShowTimeLeft
    // changes its width.
    progress = &track.Add<Panel>({.size = progressSize,
                                  .anchor = Anchor::left,
                                  .pivot = {0, 0.5f},
                                  .style = PanelStyle::Pill,
                                  .color = Theme::green});
}

void FullscreenHouseAdView::AddTopBar() {
    AddMark(*this, {.at = {52, topBarY}, .anchor = Anchor::topLeft, .pivot = {0, 0.5f}}, 44);
    // An interstitial counts down in the place where its button will be.
    status =
        ad.isRewarded
            ? &Add<Panel>({.at = {-196, topBarY},
                           .size = {470, 92},
                           .anchor = Anchor::topRight,
                           .pivot = {1, 0.5f},
                           .style = PanelStyle::Pill})
            : &Add<Panel>(
                  {.at = {-110, topBarY}, .size = {108, 108}, .anchor = Anchor::topRight, .style = PanelStyle::Pill});
    statusText =
        &status->Add<Label>({.size = {-40, 0}, .anchor = Anchor::fill, .style = TextStyle::Light, .wrap = false});
    close = &Add<Button>({.name = "ad.close",
                          .at = {-110, topBarY + 4},
                          .anchor = Anchor::topRight,
                          .color = ButtonColor::Red,
                          .icon = "ui/icon_close",
                          .onClick = [this] { Close(); }});
    // A rewarded ad can be closed from the start, which gives up the reward. An interstitial gets
    // its button only in OnWatched.
    close->SetActive(ad.isRewarded);
}

// Counting stops for good once the ad is watched, so onWatched runs once. Close makes the view
// non-interactable, so the count also stands still during the fade-out and onWatched cannot follow
// onClosed.
void FullscreenHouseAdView::OnUpdate() {
    if (isWatched || !IsInteractable()) {
        return;
    }
    elapsed += scheduler.UnscaledDeltaTime();
    // Runs before the check below, so that the count does not overwrite the text that OnWatched
    // sets.
    ShowTimeLeft();
    // The sum of the frames falls a hair short of a round number.
    if (elapsed + 1e-3f >= ad.secondsToWatch) {
        OnWatched();
    }
}

void FullscreenHouseAdView::ShowTimeLeft() {
    // Rounds up and never shows 0: with 5 seconds to watch, 0.2 elapsed leaves 4.8 and shows 5,
    // and the full 5 elapsed still shows 1.
    const int seconds = std::max(1, static_cast<int>(std::ceil(ad.secondsToWatch - elapsed)));
    statusText->SetText(ad.isRewarded ? GetScene().strings.Format("house_ad.reward_in", seconds)
                                      : std::to_string(seconds));
    // The comparison caps the share at 1 and also avoids dividing by zero when there are no
    // seconds to watch.
    const float share = elapsed < ad.secondsToWatch ? elapsed / ad.secondsToWatch : 1;
    // The width starts at the bar's own height, so that the pill is never narrower than it is
    // high: 24 at the start, 382 halfway, 740 at the end.
    progress->size.x = Lerp(progressSize.y, progressSize.x, share);
}

void FullscreenHouseAdView::OnWatched() {
    // Set before the callback below, so that OnUpdate cannot report the same ad again.
    isWatched = true;
    if (ad.isRewarded) {
        status->color = Theme::green;
        statusText->SetText(Localize("house_ad.reward_earned"));
        status->Punch(status->scale, Vec3(0.08f), 0.35f, 6);
    } else {
        status->SetActive(false);
        close->SetActive(true);
        close->Punch(close->scale, Vec3(0.15f), 0.35f, 6);
    }
    ad.onWatched();
}

void FullscreenHouseAdView::Close() {
    SetInteractable(false);
    // Must come before the new fade, which it would otherwise stop as well. It ends a fade-in that
    // may still be running.
    KillTweens();
    FadeTo(0, fadeSeconds);
    // The delay matches the fade, so the view lasts until it is transparent. onClosed does not
    // wait for that and runs at once.
    Destroy(fadeSeconds);
    ad.onClosed();
}

BannerHouseAdView::BannerHouseAdView(Node& parent)
    : Widget(parent,
             {.name = "banner", .size = {0, Theme::bannerHeight}, .anchor = Anchor::alongBottom, .pivot = {0.5f, 0}}),
      behind(Add<Backdrop>()),
      front(Add<Backdrop>(strip)) {
    // A strip along the foot of the whole window, as wide as the scenery above it, but no higher than the frame's.
    Listen(GetScene().display.resized, [this] { KeepToTheFoot(); });
    // The listener acts only on later changes of size, so the first fit is made by hand.
    KeepToTheFoot();
    auto& row = Add<StackLayout>({.spacing = 22});
    mark = &AddMark(row, {}, 30);
    text = &row.Add<Label>({.style = TextStyle::Light, .fontSize = 40, .color = Theme::lavender, .wrap = false});
    // Refresh uses mark and text, so it is hooked up only after both are set.
    Listen(GetScene().strings.localeChanged, [this] { Refresh(); });
}

void BannerHouseAdView::Show(int newSerial, Color background) {
    serial = newSerial;
    behind.color = background;
    Refresh();
    SetActive(true);
}

void BannerHouseAdView::KeepToTheFoot() {
    for (Backdrop* backdrop : {&behind, &front}) {
        backdrop->size.y = -backdrop->WindowMargins().y;
    }
}

// Builds both texts again from the stored serial, so a change of language keeps the same tip.
void BannerHouseAdView::Refresh() {
    mark->SetText(Localize("house_ad.mark"));
    text->SetText(Localize("house_ad." + TipOf(serial) + ".title"));
}

HouseAdScreen::HouseAdScreen(Canvas& canvas)
    : canvas(canvas),
      fullscreenRoot(canvas.Root(CanvasLayer::System).Add<Widget>({.anchor = Anchor::fill})),
      banner(canvas.Root(CanvasLayer::Banner).Add<BannerHouseAdView>()) {
    banner->SetActive(false);
}

void HouseAdScreen::ShowFullscreen(FullscreenHouseAd ad) {
    // No pointer to the view is kept, because it destroys itself in Close. A second call before
    // that adds another view and leaves the first one open.
    fullscreenRoot->Add<FullscreenHouseAdView>(std::move(ad));
}

void HouseAdScreen::ShowBanner(int serial, Color background) {
    banner->Show(serial, background);
}

void HouseAdScreen::HideBanner() {
    banner->SetActive(false);
}

// Scales the strip's height from canvas units, so a factor of 0.5 halves it. The result is the
// same whether the banner is shown or hidden.
float HouseAdScreen::BannerHeight() const {
    return Theme::bannerHeight * canvas.ScaleFactor();
}

}  // namespace PL
