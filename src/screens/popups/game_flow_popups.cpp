/*
 * Three popups laid out on a poster: the offer of a special level, the lesson on a new mechanic
 * and the reminder of the shop. The offer picks its picture and wording each time it is shown, and
 * passes the choice on to the special mode. The lesson is rebuilt for each mechanic by SetParams.
 * The reminder does not hide itself when its button is tapped, but listens for the shop popup and
 * gives way to it.
 */
#include "screens/popups/game_flow_popups.h"

#include "core/analytics/tracking_catalogue.h"
#include "economy/view/coin_counter.h"
#include "engine/canvas/tap_guard.h"
#include "puzzle/services/special_mode_service.h"
#include "screens/popups/poster.h"
#include "ui/controls/buttons.h"
#include "ui/popup_manager.h"

namespace PL {
namespace {

const char* PreviewOf(LevelLayoutType layoutType) {
    switch (layoutType) {
    case LevelLayoutType::Custom:
        return "special/custom";
    case LevelLayoutType::Horizontal:
        return "special/horizontal";
    }
    return "";
}

/// The name that its picture and its texts go by.
std::string NameOf(Mechanics mechanic) {
    // The name is part of several keys: Ice leads to mechanics.ice.title, mechanics.ice.message
    // and the picture mechanics/ice. A new mechanic needs a case here as well as those resources.
    switch (mechanic) {
    case Mechanics::Cloth:
        return "cloth";
    case Mechanics::Ice:
        return "ice";
    case Mechanics::Bush:
        return "bush";
    case Mechanics::None:
        break;
    }
    return "";
}

}  // namespace

// The close button and the skip button both call Skip, so closing the popup gives the level up
// too.
UIEnterSpecialLevelView::UIEnterSpecialLevelView(Node& parent, const Services& services)
    : UIPopupView(parent, UIPopup::EnterSpecialLevel),
      services(services),
      poster(Add<UIPoster>({.title = Localize("special_level.enter_popup.title"),
                            .ribbon = RibbonColor::Orange,
                            .message = Localize("special_level.enter_popup.message"),
                            .closeName = "special.close",
                            .onClose = [this] { Skip(); }})) {
    auto& skipButton = poster.actions.Add<Button>({.name = "special.skip",
                                                   .at = {-230, 0},
                                                   .size = {280, 136},
                                                   .color = ButtonColor::Violet,
                                                   .text = Localize("special_level.enter_popup.skip"),
                                                   .onClick = [this] { Skip(); }});
    // Has no text yet, because Show chooses it. The pointer is kept for that.
    openButton = &poster.actions.Add<Button>(
        {.name = "special.play", .at = {156, 0}, .size = {428, 136}, .onClick = [this] { Open(); }});
    // Groups the two labels for a common text size, since their lengths differ and that of the
    // play button changes.
    TextSizeGroup::Of({&skipButton.label, &openButton->label});
}

void UIEnterSpecialLevelView::Show() {
    UIPopupView::Show();
    // Read once, so that the reported event and the text on the button agree.
    const bool isInProgress = services.specialMode.IsLevelInProgress();
    Report(isInProgress ? TrackSpecialLevelPopupContinue : TrackSpecialLevelPopupShow);
    poster.picture.SetImage(PreviewOf(services.specialMode.LayoutType()));
    openButton->SetText(
        Localize(isInProgress ? "special_level.enter_popup.continue" : "special_level.enter_popup.play"));
}

void UIEnterSpecialLevelView::Open() {
    // Reported before Play, so that the indices are those the popup was shown with. Skip keeps the
    // same order.
    Report(TrackSpecialLevelPopupTap);
    services.specialMode.Play();
    Hide();
}

void UIEnterSpecialLevelView::Skip() {
    Report(TrackSpecialLevelPopupSkip);
    services.specialMode.SkipLevel();
    Hide();
}

// The four events share one signature, so the caller passes the tracking function and this method
// adds the indices of the special and the main level.
void UIEnterSpecialLevelView::Report(void (*track)(IAnalyticsTracker&, const LevelIndex&, const LevelIndex&)) const {
    track(services.tracker, services.specialLevels.CurrentLevelIndex(), services.defaultLevels.CurrentLevelIndex());
}

UINewMechanicsTutorView::UINewMechanicsTutorView(Node& parent) : UIPopupView(parent, UIPopup::NewMechanicTutor) {}

// May be called again on the same view: the earlier lesson is destroyed first, or two posters
// would lie on top of each other.
void UINewMechanicsTutorView::SetParams(NewMechanicsTutorViewParams viewParams) {
    if (lesson) {
        lesson->Destroy();
    }
    lesson = Add<UIPoster>({});
    lesson->actions.Add<Button>(
        {.name = "mechanic.close", .text = Localize("mechanics.got_it"), .onClick = [this] { Hide(); }});
    if (IsEnabled()) {
        // It follows straight on another lesson, whose double tap must not dismiss this one unread.
        IgnoreTaps(*lesson, 2 * animationDuration);
    }
    // Without a name the poster keeps just its button, so the player can still close it.
    if (const std::string mechanic = NameOf(viewParams.mechanicType); !mechanic.empty()) {
        // The poster was created with default properties, so the ribbon is switched on by hand
        // before it gets its text.
        lesson->ribbon.SetActive(true);
        lesson->ribbon.label.SetText(Localize("mechanics." + mechanic + ".title"));
        lesson->picture.SetImage("mechanics/" + mechanic);
        lesson->message.SetText(Localize("mechanics." + mechanic + ".message"));
    }
}

UIShopReminderView::UIShopReminderView(Node& parent, const Services& services)
    : UIPopupView(parent, UIPopup::ShopReminder), services(services) {
    auto& poster = Add<UIPoster>({.title = Localize("shop_reminder.title"),
                                  .ribbon = RibbonColor::Orange,
                                  .picture = "shop_reminder/skins",
                                  .message = Localize("shop_reminder.message"),
                                  .closeName = "reminder.close",
                                  .onClose = [this] { Close(); }});
    poster.actions.Add<Button>({.name = "reminder.shop",
                                .size = {600, 140},
                                .icon = "ui/icon_shop",
                                .text = Localize("shop_reminder.go"),
                                .onClick = [this] { GoToShop(); }});
}

// Hides the reminder whenever the shop opens, whoever opened it. The check for visibility skips
// the case where it is not on screen.
void UIShopReminderView::OnEnable() {
    WhileEnabled().Listen(services.popups.popupShow, [this](const UIPopupView& shown) {
        if (shown.PopupId() == UIPopup::Shop && IsVisible()) {
            Hide();
        }
    });
}

// Waits for the end of the frame, so the popup is not yet visible when the caller gets control
// back. The currency handler changes its state only once the popup is shown.
Task<> UIShopReminderView::ShowAsync() {
    co_await EndOfFrame();
    UIPopupView::Show();
    services.currencyHandler.SetPopupState();
    TrackShopPopupShow(services.tracker, services.levels.CurrentLevelIndex());
}

// Undoes the popup state set in ShowAsync. Leaving through the shop does not pass here, so this
// class does not reset the state then.
void UIShopReminderView::Close() {
    services.currencyHandler.SetMenuState();
    PlayTapFeedback(services.sound, services.feedback);
    Hide();
    TrackShopPopupClose(services.tracker, services.levels.CurrentLevelIndex());
}

// Does not call Hide: creating the shop popup is what makes the listener from OnEnable close the
// reminder.
void UIShopReminderView::GoToShop() const {
    TrackShopPopupTap(services.tracker, services.levels.CurrentLevelIndex());
    // A card appears where the button was, and a second tap would buy it.
    IgnoreTaps(services.popups.Create(UIPopup::Shop));
    PlayTapFeedback(services.sound, services.feedback);
}

}  // namespace PL
