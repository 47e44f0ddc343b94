/*
 * Wires the game screen and the popups to the services of the other installers. The constructor
 * builds the presenter, then the flow for a completed level, then the game view that is given
 * both; after that it registers the popups and connects the board's signals. Popups are not built
 * here: the factory gets templates, functions that add a view under the node they are given. A
 * template carries its own copy of the view's record of services, but the references in a record
 * still point to the services themselves, which have to outlive the template.
 */
#include "screens/screens_installer.h"

#include "ad_networks/ads_installer.h"
#include "board/board_installer.h"
#include "board/gameplay_settings.h"
#include "daily/game/daily_game_installer.h"
#include "daily/game/view/daily_guide_popup.h"
#include "daily/game/view/daily_popups.h"
#include "daily/workshop/workshop_installer.h"
#include "device/player_contact_installer.h"
#include "economy/shop_installer.h"
#include "economy/view/seasonal_dressing.h"
#include "puzzle/boosters_installer.h"
#include "puzzle/levels_installer.h"
#include "screens/finish/daily_finish_view.h"
#include "screens/finish/default_finish_view.h"
#include "screens/finish/rating_finish_view.h"
#include "screens/popups/game_flow_popups.h"
#include "screens/popups/rate_view.h"
#include "screens/popups/settings_view.h"
#include "stage/camera_controller.h"
#include "ui/animations/view_animations.h"
#include "ui/popup_installer.h"

namespace PL {
namespace {

using Services = ScreensInstaller::Services;

/// The template of a view that is constructed from its own record of services.
template <class T>
auto TemplateOf(const typename T::Services& services) {
    // Captures by value, because the record passed in is often a temporary that is gone by the
    // time the template is called. T cannot be deduced from T::Services, so callers spell it out,
    // and that is what lets them pass a plain braced list. Without the stated return type the view
    // would be returned by value.
    return [services](Node& parent) -> T& { return parent.Add<T>(services); };
}

// Nests templates: the one returned adds a UIFinishView and hands it the templates of its layouts,
// keyed by screen type. No layout is built until one of those is called.
UIPopupFactory::Template FinishTemplate(const Services& outer) {
    // coinCounter is dereferenced now, as the template is made, and not when the popup opens, so
    // it has to hold its counter before this installer is constructed.
    const UIFinishView::Services services{.levels = outer.levels.facade,
                                          .gameTypeController = outer.levels.gameTypeController,
                                          .adsAppValues = outer.ads.appValues,
                                          .ads = outer.adsPresenter,
                                          .popups = outer.roots.popups.manager,
                                          .shop = outer.shop.service,
                                          .currencyHandler = *outer.shop.coinCounter,
                                          .ratingQuest = outer.events.ratingQuest};
    // Used twice below, on its own for the default layout and inside the record of the rating
    // layout, so a change here reaches both.
    const UIDefaultFinishView::Services finish{.levels = outer.levels.facade,
                                               .gameTypeController = outer.levels.gameTypeController,
                                               .rendering = outer.view.rendering,
                                               .feedback = outer.view.feedback,
                                               .sound = outer.view.sound,
                                               .dailyGoals = outer.events.dailyGoals,
                                               .dailyGoalsAnalytics = outer.events.dailyGoalsAnalytics,
                                               .dailyGoalsViews = outer.events.dailyGoalsViews};
    const UIFinishView::Templates layouts{
        {UIFinishView::FinishScreenType::Default, TemplateOf<UIDefaultFinishView>(finish)},
        {UIFinishView::FinishScreenType::Daily,
         TemplateOf<UIDailyFinishView>({.appSettings = outer.appSettings,
                                        .daily = outer.daily.service,
                                        .presenter = outer.workshop.presenter,
                                        .workshopSettings = outer.workshop.settings,
                                        .analytics = outer.daily.analytics,
                                        .workshopAnalytics = outer.daily.workshopAnalytics,
                                        .feedback = outer.view.feedback,
                                        .sound = outer.view.sound,
                                        .rendering = outer.view.rendering,
                                        .reskin = outer.reskin})},
        {UIFinishView::FinishScreenType::DefaultWithRating,
         TemplateOf<UIRatingQuestFinishView>({.finish = finish, .ratingQuest = outer.events.ratingQuestViews})}};
    // Both records are locals of FinishTemplate, so the function keeps copies, and every finish
    // view it adds starts from the same ones.
    return [services, layouts](Node& root) -> UIPopupView& { return root.Add<UIFinishView>(services, layouts); };
}

// Records without field names are filled by position, so their entries have to follow the order of
// the fields in the view's Services.
void BindPopups(const Services& outer) {
    UIPopupFactory& factory = outer.roots.popups.factory;
    LevelsInstaller& levels = outer.levels;
    factory.BindSingle(UIPopup::Finish, FinishTemplate(outer));
    factory.BindSingle(UIPopup::Settings,
                       TemplateOf<UISettingsView>({outer.view.sound, outer.music, outer.view.feedback,
                                                   outer.contact.support, outer.legalPages, outer.device, outer.shim}));
    // UIRateView has no Services record, so its services are passed one by one, in the order its
    // constructor takes them after the parent.
    factory.BindSingle(UIPopup::RateUs, PopupTemplate<UIRateView>(outer.contact.rateUs, outer.tracker, levels.facade));
    // specialLevels and defaultLevels bind to fields of the same type, const ILevelsController&,
    // so swapping them would still compile and the view would take one for the other.
    factory.BindSingle(UIPopup::EnterSpecialLevel,
                       TemplateOf<UIEnterSpecialLevelView>(
                           {levels.specialMode, levels.specialLevels, levels.defaultLevels, outer.tracker}));
    // Takes no services: what the view explains reaches it through SetParams.
    factory.BindSingle(UIPopup::NewMechanicTutor, PopupTemplate<UINewMechanicsTutorView>());
    // This limitMoves belongs to the daily installer; the game view's daily.moves is filled from
    // the member of the same name in the boosters installer.
    factory.BindSingle(UIPopup::Lose,
                       TemplateOf<UILoseView>({outer.adsPresenter, outer.daily.limitMoves, outer.view.sound}));
    factory.BindSingle(UIPopup::DailyNotReady, TemplateOf<UIDailyNotReadyView>({
                                                   .appSettings = outer.appSettings,
                                                   .daily = outer.daily.service,
                                                   .cooldown = outer.dailyCooldown,
                                                   .presenter = outer.workshop.presenter,
                                                   .workshopSettings = outer.workshop.settings,
                                                   .analytics = outer.daily.analytics,
                                                   .feedback = outer.view.feedback,
                                                   .sound = outer.view.sound,
                                                   .timeSource = outer.keeping.timeSource,
                                               }));
    factory.BindSingle(UIPopup::DailyEventGuide, TemplateOf<UIDailyGameGuidePopup>(
                                                     {outer.view.sound, outer.view.feedback, outer.daily.analytics}));
    factory.BindSingle(UIPopup::ShopReminder, TemplateOf<UIShopReminderView>({outer.view.sound, outer.view.feedback,
                                                                              outer.roots.popups.manager, levels.facade,
                                                                              outer.tracker, *outer.shop.coinCounter}));
}

// The presenter and the flow come as parameters because they are the installer's own members and
// not part of `outer`. This runs inside the installer's initializer list, so it can count only on
// the members declared before gameView.
UIGameView& AddGameView(const Services& outer, GameViewPresenter& presenter, LevelCompleteFlow& completeFlow) {
    return outer.roots.screens.Add<UIGameView>(UIGameView::Services{
        .safeArea = outer.roots.safeArea,
        .popups = outer.roots.popups.manager,
        .gameTypeController = outer.levels.gameTypeController,
        .levels = outer.levels.facade,
        .analytics = outer.analytics,
        .tracker = outer.tracker,
        .sound = outer.view.sound,
        .feedback = outer.view.feedback,
        .undo = outer.boosters.undo,
        .extraColumn = outer.boosters.extraColumn,
        .shop = outer.shop.service,
        .currencyHandler = *outer.shop.coinCounter,
        .reskin = outer.reskin,
        .mediation = outer.ads.mediation,
        .gameSettings = outer.board.gameSettings,
        .columnSettings = outer.board.services.settings.columnSettings,
        .camera = outer.board.camera,
        .presenter = presenter,
        .completeFlow = completeFlow,
        .backButton = {outer.levels.specialMode, outer.levels.specialLevels, outer.roots.popups.manager,
                       outer.ads.controller, outer.tracker, outer.view.feedback, outer.view.sound},
        .hint = {outer.keeping.preferences, outer.levels.facade, outer.boosters.extraColumn, outer.events.dailyHints},
        .daily = {.button = {.appSettings = outer.appSettings,
                             .preferences = outer.keeping.preferences,
                             .persistence = outer.keeping.persistence,
                             .daily = outer.daily.service,
                             .cooldown = outer.dailyCooldown,
                             .activator = outer.daily.activator,
                             .analytics = outer.daily.analytics,
                             .hints = outer.daily.hints,
                             .timeSource = outer.keeping.timeSource,
                             .popups = outer.roots.popups.manager},
                  .backButton = {outer.daily.service, outer.daily.hints, outer.view.feedback, outer.view.sound},
                  .extraHard = outer.daily.extraHard,
                  .kittyQuestion = outer.daily.kittyQuestion,
                  .limitMovesLevels = outer.levels.limitMovesLevels,
                  .moves = outer.boosters.limitMoves},
        .ratingQuest = outer.events.ratingQuestViews,
    });
}

}  // namespace

// Members are initialized in the header's order, whatever the order of this list.
// ratingQuestSettings is not listed, yet it is ready when completeFlow is given it. In that
// record, `presenter` and `ratingQuestSettings` are members of this installer, while the other
// entries come from `outer`.
ScreensInstaller::ScreensInstaller(const Services& outer)
    : presenter({
          .levels = outer.levels.facade,
          .ads = outer.ads.controller,
          .analytics = outer.analytics,
          .crashReporter = outer.crashReporter,
          .sound = outer.view.sound,
          .feedback = outer.view.feedback,
          .rating = outer.events.rating,
          .undo = outer.boosters.undo,
          .extraColumn = outer.boosters.extraColumn,
      }),
      completeFlow(outer.roots.screens.scheduler,
                   {
                       .popups = outer.roots.popups.manager,
                       .levels = outer.levels.facade,
                       .persistence = outer.keeping.persistence,
                       .analytics = outer.analytics,
                       .presenter = presenter,
                       .gameSettings = outer.board.gameSettings,
                       .levelFinishParticle = outer.roots.popups.factory.root.Add<UIFinishLevelParticles>(),
                       .ratingQuest = outer.events.ratingQuest,
                       .ratingQuestSettings = ratingQuestSettings,
                       .rating = outer.events.rating,
                       .restartPopup = outer.events.restartPopup,
                   }),
      gameView(AddGameView(outer, presenter, completeFlow)),
      levelLoadedPopups(outer.levels.facade,
                        {outer.specialModePopups, outer.events.rating, outer.events.leaderboardResults,
                         outer.shop.reminder, outer.contact.rateUsPopupProvider}) {
    // The templates are made from `outer` alone and use none of this installer's members.
    BindPopups(outer);
    const BoardSignals& signals = outer.board.signals;
    // This handler and the next capture `this` and look up gameView when the signal fires, so the
    // installer has to stay at one address while they are connected.
    signalHandlers += signals.extraColumnTap.Connect([this] { gameView->AddItemClicked(); });
    signalHandlers += signals.extraColumnSpawned.Connect([this](Vec3 foot) { gameView->SetExtraColumnPosition(foot); });
    // Binds the reskin service itself and not `outer`, which is only a parameter of the
    // constructor and may be gone when a sprite is built later.
    signalHandlers += signals.dressableSpriteBuilt.Connect(
        [&reskin = outer.reskin](Sprite& sprite, const std::string& id) { DressWorldSprite(sprite, reskin, id); });
}

}  // namespace PL
