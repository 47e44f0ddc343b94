#pragma once

#include "ad_networks/ads_installer.h"
#include "app/consent/gdpr_presenter.h"
#include "daily/game/daily_game_installer.h"
#include "daily/goals/daily_goals_installer.h"
#include "device/player_contact_installer.h"
#include "device/service_menu/rating_quest_service_menu.h"
#include "device/service_menu/service_menu_options.h"
#include "economy/shop_installer.h"
#include "puzzle/boosters_installer.h"
#include "puzzle/services/new_mechanics_tutor_service.h"
#include "puzzle/services/special_mode_popup_provider.h"
#include "rating_quest/rating_quest_installer.h"
#include "rating_quest/view/rating_popups.h"
#include "screens/screens_installer.h"
#include "stage/canvas_utilities.h"
#include "ui/popup_installer.h"
#include "ui/ui_roots.h"

namespace PL {

struct GameplayContext;
struct ProjectContext;

/// The screens and popups, and the services that only they use. Members subscribe in the order in which they stand.
struct UIContext {
    UIContext(ProjectContext& project, GameplayContext& gameplay);
    ~UIContext();

    OwnedNode<Widget> screensRoot;
    OwnedNode<Widget> popupsRoot;
    const SafeAreaSource& safeArea;
    PopupInstaller popups;
    const UIRoots roots{*screensRoot, safeArea, popups};
    NoopGdprPresenter noGdprPopup;
    /// As the consent settings ask.
    std::optional<GdprPresenter> gdprPopup;
    IGdprPresenter& gdprPresenter;
    PlayerContactInstaller contact;
    AdsUIInstaller ads;
    BoostersInstaller boosters;
    ShopInstaller shop;
    DailyGoalsInstaller goals;
    /// Before the screens, which read on each level load what it has decided.
    RatingQuestUIInstaller ratingQuest;
    SpecialModePopupProvider specialModePopups;
    DailyGameInstaller daily;
    ScreensInstaller screens;
    NewMechanicsTutorService mechanicsTutor;
    RatingQuestDebugPage ratingQuestPage;

private:
    /// The service menu's view of the game and its shortcuts into the daily game.
    void AddTestersTools(ProjectContext& project, GameplayContext& gameplay);

    Connections dailyDebug;
    ServiceMenuScene& serviceMenuScene;
};

}  // namespace PL
