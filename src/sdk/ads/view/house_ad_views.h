#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/panel.h"
#include "sdk/ads/house_ad_screen.h"

namespace PL {

class Canvas;

/// A playing tip with its picture, over the whole screen. Its time runs only while the game does, so nothing is earned
/// in the background.
class FullscreenHouseAdView final : public Widget {
public:
    FullscreenHouseAdView(Node& parent, FullscreenHouseAd ad);

private:
    void OnUpdate() override;
    void AddPicture(const std::string& tip);
    void AddCard(const std::string& tip);
    void AddTopBar();
    void ShowTimeLeft();
    void OnWatched();
    void Close();

    const FullscreenHouseAd ad;
    float elapsed = 0;
    bool isWatched = false;
    Panel* status = nullptr;
    Label* statusText = nullptr;
    Panel* progress = nullptr;
    Button* close = nullptr;
};

/// The title of a tip in the strip that every screen leaves free at its bottom.
class BannerHouseAdView final : public Widget {
public:
    explicit BannerHouseAdView(Node& parent);

    void Show(int serial, Color background);

private:
    void KeepToTheFoot();
    void Refresh();

    int serial = 0;
    Backdrop& behind;
    Backdrop& front;
    Label* mark = nullptr;
    Label* text = nullptr;
};

/// Shows the house ads on the game's canvas.
class HouseAdScreen final : public IHouseAdScreen {
public:
    explicit HouseAdScreen(Canvas& canvas);

    void ShowFullscreen(FullscreenHouseAd ad) override;
    void ShowBanner(int serial, Color background) override;
    void HideBanner() override;
    float BannerHeight() const override;

private:
    Canvas& canvas;
    OwnedNode<Widget> fullscreenRoot;
    OwnedNode<BannerHouseAdView> banner;
};

}  // namespace PL
