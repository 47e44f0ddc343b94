/*
 * Gives the stored properties typed getters and setters over the key-value store, and supplies the
 * value for a key that is absent. Nothing is cached: a getter reads the store anew and a setter
 * passes its value straight on. Counters are limited when read, not when written, so an
 * out-of-range number is corrected on its way out while the stored one stays as it is. Making the
 * object has an effect of its own: the constructor counts a session and, on a first start, records
 * the install version and date. Each object made counts one session, so a run needs just one.
 */
#include "core/persistence/preferences.h"

#include <algorithm>
#include <utility>

#include "core/constants.h"
#include "core/persistence/preference_keys.h"
#include "core/persistence/prefs_persistence.h"

namespace PL {
namespace {

// One form for every region, so that a change of the system's locale can't swap day and month.
constexpr char dateFormat[] = "yyyy-MM-dd HH:mm:ss";

// Far beyond any player, and far enough from the end of int that sums of counters can't overflow.
constexpr int largestCounter = 100'000'000;

}  // namespace

// Both references are kept, so the store and the clock must outlive this object. The members are
// set before CountSession runs, which needs all three.
Preferences::Preferences(IPrefsPersistence& persistence, const WallClock& clock, std::string runningVersion)
    : persistence(persistence), clock(clock), runningVersion(std::move(runningVersion)) {
    CountSession();
}

void Preferences::CountSession() {
    // Holds together the count and the install date and version, which the check below may write
    // on a first start.
    const auto transaction = persistence.BeginTransaction();
    // A store without a session count may still come from an earlier version, and its install
    // version tells. On a fresh store that check records the running version and then compares it
    // with itself, so it is false.
    const bool hasRunBefore = persistence.HasKey(PreferenceKeys::gameSessionCountKey) || IsUpdateFromOldVersion();
    // The first start stores 0 and the second 1. A player who updates with no count stored gets 0
    // + 1 = 1, and so isn't taken for new.
    persistence.Save(PreferenceKeys::gameSessionCountKey, hasRunBefore ? GameSessionCount() + 1 : 0);
}

// Limits a stored number to the range from 0 to 100,000,000, with 0 for an absent key: -5 reads as
// 0 and 250,000,000 as 100,000,000. Callers can then add 1 without checking first.
int Preferences::LoadCounter(std::string_view key) const {
    return std::clamp(persistence.LoadInt(key, 0), 0, largestCounter);
}

std::optional<DateTime> Preferences::LoadDate(std::string_view key) const {
    return DateTime::Parse(persistence.LoadString(key, ""), dateFormat);
}

// The form keeps whole seconds, so fractions are lost. An empty date is written as empty text, not
// by removing the key. The method can be const because it changes the store and no member, which
// lets the const CleanInstallAppVersion use it.
void Preferences::SaveDate(std::string_view key, std::optional<DateTime> date) const {
    persistence.Save(key, date ? date->Format(dateFormat) : "");
}

// A getter that may write: a call on a store without a version records the running one and the
// time. Once a version is stored, this method returns it and doesn't replace it, even after an
// update.
std::string Preferences::CleanInstallAppVersion() const {
    if (auto version = persistence.LoadString(PreferenceKeys::cleanInstallAppVersionKey, ""); !version.empty()) {
        return version;
    }
    // The date goes first because the version marks the pair as done. In the other order, a stop
    // between the two writes would leave a version stored and its date never filled in.
    SaveDate(PreferenceKeys::cleanInstallAppDateKey, clock.Now());
    persistence.Save(PreferenceKeys::cleanInstallAppVersionKey, runningVersion);
    return runningVersion;
}

std::optional<DateTime> Preferences::CleanInstallAppDate() const {
    return LoadDate(PreferenceKeys::cleanInstallAppDateKey);
}

std::string Preferences::CleanInstallAppDateString() const {
    const auto date = CleanInstallAppDate();
    return date ? date->Format("yyyy-MM-dd") : Constants::installDateNotFoundMessage;
}

// Compares with the version first installed, not the one that ran last. Installed at A and updated
// to B, it is true at every start of B, not at the first alone.
bool Preferences::IsUpdateFromOldVersion() const {
    return CleanInstallAppVersion() != runningVersion;
}

int Preferences::GameSessionCount() const {
    return LoadCounter(PreferenceKeys::gameSessionCountKey);
}

bool Preferences::IsSoundEnabled() const {
    // Sound is on while nothing is stored, and a stored number other than 0 counts as on.
    return persistence.LoadInt(PreferenceKeys::soundEnabledKey, 1) != 0;
}

void Preferences::SetIsSoundEnabled(bool value) {
    persistence.Save(PreferenceKeys::soundEnabledKey, value);
}

bool Preferences::IsMusicEnabled() const {
    return persistence.LoadInt(PreferenceKeys::musicEnabledKey, 1) != 0;
}

void Preferences::SetIsMusicEnabled(bool value) {
    persistence.Save(PreferenceKeys::musicEnabledKey, value);
}

bool Preferences::TermsAccepted() const {
    return persistence.LoadBool(PreferenceKeys::termsAcceptedKey, false);
}

void Preferences::SetTermsAccepted(bool value) {
    persistence.Save(PreferenceKeys::termsAcceptedKey, value);
}

// The return type carries PL:: because inside the class the plain name finds this method.
PL::ConsentStatus Preferences::ConsentStatus() const {
    const auto status = static_cast<PL::ConsentStatus>(persistence.LoadInt(PreferenceKeys::consentStatusKey, 0));
    // The store holds a bare number, and the cast accepts one that names no status. Only the two
    // real answers pass; anything else becomes NotDetermined, so a damaged entry can't be read as
    // consent or refusal.
    const bool isAnswer = status == ConsentStatus::Accepted || status == ConsentStatus::OptedOut;
    return isAnswer ? status : ConsentStatus::NotDetermined;
}

void Preferences::SetConsentStatus(PL::ConsentStatus value) {
    persistence.Save(PreferenceKeys::consentStatusKey, static_cast<int>(value));
}

int Preferences::SelectedGameplaySettingsIndex() const {
    // -1 marks an absent key, which 0 couldn't do because it can itself be an index. The value
    // isn't limited, so a caller has to check its range.
    return persistence.LoadInt(PreferenceKeys::selectedGameplaySettingsIndexKey, -1);
}

void Preferences::SetSelectedGameplaySettingsIndex(int value) {
    persistence.Save(PreferenceKeys::selectedGameplaySettingsIndexKey, value);
}

int Preferences::TotalLevelIndex() const {
    return LoadCounter(PreferenceKeys::gameTotalLevelIndexKey);
}

void Preferences::SetTotalLevelIndex(int value) {
    // Stored as given. A negative value would read back as 0, by way of LoadCounter.
    persistence.Save(PreferenceKeys::gameTotalLevelIndexKey, value);
}

std::optional<int> Preferences::UndoLeftCount() const {
    // No default is given, so the result is empty while the key is absent, and a caller can tell
    // that from a player who has 0 left.
    return persistence.LoadInt(PreferenceKeys::gameUndoLeftCountKey);
}

void Preferences::SetUndoLeftCount(int value) {
    persistence.Save(PreferenceKeys::gameUndoLeftCountKey, value);
}

int Preferences::ExtraItemsCount() const {
    // Not limited as the counters are. A stored 0 stays 0, and only an absent key gives the
    // initial count.
    return persistence.LoadInt(PreferenceKeys::gameExtraItemsCountKey, Constants::initialExtraItemsCount);
}

void Preferences::SetExtraItemsCount(int value) {
    persistence.Save(PreferenceKeys::gameExtraItemsCountKey, value);
}

CompletedLevelCounts Preferences::TotalCompletedLevelsCount() const {
    auto counts = persistence.LoadJson(PreferenceKeys::totalCompletedLevelsCountKey, CompletedLevelCounts{});
    // Bound by reference so that the limit reaches the map that is returned. GameStats adds these
    // counts in an int: with 32 bits, 21 counts at the limit still fit, 2,100,000,000 against
    // 2,147,483,647.
    for (auto& [gameType, count] : counts) {
        count = std::clamp(count, 0, largestCounter);
    }
    return counts;
}

void Preferences::SetTotalCompletedLevelsCount(const CompletedLevelCounts& value) {
    persistence.SaveJson(PreferenceKeys::totalCompletedLevelsCountKey, value);
}

std::optional<ActivityDates> Preferences::LastActivityDateTime() const {
    return persistence.LoadJson<ActivityDates>(PreferenceKeys::lastActivityDateTimeKey);
}

void Preferences::SetLastActivityDateTime(const std::optional<ActivityDates>& value) {
    persistence.SaveJson(PreferenceKeys::lastActivityDateTimeKey, value);
}

std::vector<int> Preferences::ExtraColumnButtonHintLevelsShown() const {
    return persistence.LoadJson(PreferenceKeys::dailyExtraColumnButtonHintKey, std::vector<int>{});
}

// Replaces the whole list, so a caller that adds a level has to pass the earlier ones too.
void Preferences::SetExtraColumnButtonHintLevelsShown(const std::vector<int>& value) {
    persistence.SaveJson(PreferenceKeys::dailyExtraColumnButtonHintKey, value);
}

int Preferences::TotalInterstitialsShownCount() const {
    return LoadCounter(PreferenceKeys::totalInterstitialsShownCountKey);
}

void Preferences::SetTotalInterstitialsShownCount(int value) {
    persistence.Save(PreferenceKeys::totalInterstitialsShownCountKey, value);
}

int Preferences::SpecialTotalLevelIndex() const {
    return LoadCounter(PreferenceKeys::gameSpecialTotalLevelIndexKey);
}

void Preferences::SetSpecialTotalLevelIndex(int value) {
    persistence.Save(PreferenceKeys::gameSpecialTotalLevelIndexKey, value);
}

int Preferences::SpecialEnterPopupLastShowedLevel() const {
    return LoadCounter(PreferenceKeys::specialEnterPopupLastShowedLevelIndexKey);
}

void Preferences::SetSpecialEnterPopupLastShowedLevel(int value) {
    persistence.Save(PreferenceKeys::specialEnterPopupLastShowedLevelIndexKey, value);
}

bool Preferences::IsCurrentSpecialLevelCompleted() const {
    return persistence.LoadBool(PreferenceKeys::gameIsCurrentSpecialLevelCompletedKey, false);
}

void Preferences::SetIsCurrentSpecialLevelCompleted(bool value) {
    persistence.Save(PreferenceKeys::gameIsCurrentSpecialLevelCompletedKey, value);
}

bool Preferences::IsSpecialLevelInProgress() const {
    return persistence.LoadBool(PreferenceKeys::gameIsSpecialLevelInProgressKey, false);
}

void Preferences::SetIsSpecialLevelInProgress(bool value) {
    persistence.Save(PreferenceKeys::gameIsSpecialLevelInProgressKey, value);
}

bool Preferences::EveryLevelSpecial() const {
    return persistence.LoadBool(PreferenceKeys::everyLevelSpecialKey, false);
}

void Preferences::SetEveryLevelSpecial(bool value) {
    persistence.Save(PreferenceKeys::everyLevelSpecialKey, value);
}

// The text is handed over unparsed and is empty while nothing is stored, so the reader has to
// accept empty text as well as JSON.
std::string Preferences::ShopInventoryJson() const {
    return persistence.LoadString(PreferenceKeys::shopInventoryJsonKey, "");
}

void Preferences::SetShopInventoryJson(std::string_view value) {
    persistence.Save(PreferenceKeys::shopInventoryJsonKey, value);
}

void Preferences::SetShopInventoryJsonAside(std::string_view damaged) {
    persistence.SetAside(PreferenceKeys::shopInventoryJsonKey, damaged);
}

std::string Preferences::UnlockStorageItemProgressJson() const {
    return persistence.LoadString(PreferenceKeys::unlockStorageItemProgressJsonKey, "");
}

void Preferences::SetUnlockStorageItemProgressJson(std::string_view value) {
    persistence.Save(PreferenceKeys::unlockStorageItemProgressJsonKey, value);
}

int Preferences::ShowShopPopupReminderShowCount() const {
    return LoadCounter(PreferenceKeys::showShopPopupReminderShowCount);
}

void Preferences::SetShowShopPopupReminderShowCount(int value) {
    persistence.Save(PreferenceKeys::showShopPopupReminderShowCount, value);
}

int Preferences::ShopPopupReminderLastShowedLevelIndex() const {
    // 0 stands both for an absent key and for a stored index of 0, so the two can't be told apart
    // here.
    return LoadCounter(PreferenceKeys::shopPopupReminderLastShowedLevelIndex);
}

void Preferences::SetShopPopupReminderLastShowedLevelIndex(int value) {
    persistence.Save(PreferenceKeys::shopPopupReminderLastShowedLevelIndex, value);
}

std::string Preferences::PendingPushesJson() const {
    return persistence.LoadString(PreferenceKeys::pendingPushesJsonKey, "");
}

void Preferences::SetPendingPushesJson(std::string_view value) {
    persistence.Save(PreferenceKeys::pendingPushesJsonKey, value);
}

int Preferences::SessionsCountFromFirstPushPermissionRequest() const {
    return LoadCounter(PreferenceKeys::sessionsCountFromFirstPushPermissionRequestKey);
}

void Preferences::SetSessionsCountFromFirstPushPermissionRequest(int value) {
    persistence.Save(PreferenceKeys::sessionsCountFromFirstPushPermissionRequestKey, value);
}

bool Preferences::IsUserRatedApp() const {
    return persistence.LoadBool(PreferenceKeys::isUserRatedAppKey, false);
}

void Preferences::SetIsUserRatedApp(bool value) {
    persistence.Save(PreferenceKeys::isUserRatedAppKey, value);
}

std::string Preferences::RateUsShowedLevelsJson() const {
    return persistence.LoadString(PreferenceKeys::rateUsShowedLevelsJsonKey, "");
}

void Preferences::SetRateUsShowedLevelsJson(std::string_view value) {
    persistence.Save(PreferenceKeys::rateUsShowedLevelsJsonKey, value);
}

std::optional<DateTime> Preferences::StartDailyDate() const {
    return LoadDate(PreferenceKeys::startDailyDateKey);
}

void Preferences::SetStartDailyDate(std::optional<DateTime> value) {
    SaveDate(PreferenceKeys::startDailyDateKey, value);
}

std::optional<DateTime> Preferences::DailyReadyToPlayDateTime() const {
    return LoadDate(PreferenceKeys::dailyReadyToPlayDateTimeKey);
}

// Takes a plain DateTime, so unlike SetStartDailyDate it can't be used to clear the date.
void Preferences::SetDailyReadyToPlayDateTime(DateTime value) {
    SaveDate(PreferenceKeys::dailyReadyToPlayDateTimeKey, value);
}

std::optional<DailyGameStates> Preferences::DailyGameState() const {
    return persistence.LoadJson<DailyGameStates>(PreferenceKeys::dailyGameStateKey);
}

void Preferences::SetDailyGameState(const std::optional<DailyGameStates>& value) {
    persistence.SaveJson(PreferenceKeys::dailyGameStateKey, value);
}

int Preferences::DailyGoalsSourceIndex() const {
    // -1 keeps an absent key apart from index 0. LoadCounter would turn it into 0.
    return persistence.LoadInt(PreferenceKeys::dailyGoalsSourceIndex, -1);
}

void Preferences::SetDailyGoalsSourceIndex(int value) {
    persistence.Save(PreferenceKeys::dailyGoalsSourceIndex, value);
}

std::optional<DateTime> Preferences::ExtraDailyLaunchDate() const {
    return LoadDate(PreferenceKeys::extraDailyLaunchDateKey);
}

void Preferences::SetExtraDailyLaunchDate(std::optional<DateTime> value) {
    SaveDate(PreferenceKeys::extraDailyLaunchDateKey, value);
}

std::optional<PL::ExtraDailyState> Preferences::ExtraDailyState() const {
    // PL:: is needed in the template argument, where the plain name would mean this method.
    return persistence.LoadJson<PL::ExtraDailyState>(PreferenceKeys::extraDailyStateKey);
}

void Preferences::SetExtraDailyState(const std::optional<PL::ExtraDailyState>& value) {
    persistence.SaveJson(PreferenceKeys::extraDailyStateKey, value);
}

bool Preferences::IsDailyButtonAnimationPlayed() const {
    return persistence.LoadBool(PreferenceKeys::dailyButtonBounceAnimationKey, false);
}

void Preferences::SetIsDailyButtonAnimationPlayed(bool value) {
    persistence.Save(PreferenceKeys::dailyButtonBounceAnimationKey, value);
}

std::string Preferences::UnlockWorkshopItemProgressJson() const {
    return persistence.LoadString(PreferenceKeys::unlockWorkshopItemProgressJsonKey, "");
}

void Preferences::SetUnlockWorkshopItemProgressJson(std::string_view value) {
    persistence.Save(PreferenceKeys::unlockWorkshopItemProgressJsonKey, value);
}

std::string Preferences::WorkshopInventoryJson() const {
    return persistence.LoadString(PreferenceKeys::workshopInventoryJsonKey, "");
}

void Preferences::SetWorkshopInventoryJson(std::string_view value) {
    persistence.Save(PreferenceKeys::workshopInventoryJsonKey, value);
}

void Preferences::SetWorkshopInventoryJsonAside(std::string_view damaged) {
    persistence.SetAside(PreferenceKeys::workshopInventoryJsonKey, damaged);
}

int Preferences::LimitMovesTotalLevelIndex() const {
    return LoadCounter(PreferenceKeys::gameDailyLimitMovesTotalLevelIndexKey);
}

void Preferences::SetLimitMovesTotalLevelIndex(int value) {
    persistence.Save(PreferenceKeys::gameDailyLimitMovesTotalLevelIndexKey, value);
}

int Preferences::LimitMovesCurrentStepProgress() const {
    return LoadCounter(PreferenceKeys::gameDailyLimitMovesCurrentStepProgressKey);
}

void Preferences::SetLimitMovesCurrentStepProgress(int value) {
    persistence.Save(PreferenceKeys::gameDailyLimitMovesCurrentStepProgressKey, value);
}

int Preferences::LimitMovesLeftMovesCount() const {
    // Read without the limits that LoadCounter sets, so a negative number comes back as stored.
    return persistence.LoadInt(PreferenceKeys::gameDailyLimitMovesLeftMovesCountKey, 0);
}

void Preferences::SetLimitMovesLeftMovesCount(int value) {
    persistence.Save(PreferenceKeys::gameDailyLimitMovesLeftMovesCountKey, value);
}

int Preferences::ExtraHardTotalLevelIndex() const {
    return LoadCounter(PreferenceKeys::gameExtraHardTotalLevelIndexKey);
}

void Preferences::SetExtraHardTotalLevelIndex(int value) {
    persistence.Save(PreferenceKeys::gameExtraHardTotalLevelIndexKey, value);
}

int Preferences::ExtraHardCurrentStepProgress() const {
    return LoadCounter(PreferenceKeys::gameDailyExtraHardCurrentStepProgressKey);
}

void Preferences::SetExtraHardCurrentStepProgress(int value) {
    persistence.Save(PreferenceKeys::gameDailyExtraHardCurrentStepProgressKey, value);
}

int Preferences::KittyQuestionTotalIndex() const {
    return LoadCounter(PreferenceKeys::gameKittyQuestionTotalLevelIndexKey);
}

void Preferences::SetKittyQuestionTotalIndex(int value) {
    persistence.Save(PreferenceKeys::gameKittyQuestionTotalLevelIndexKey, value);
}

// The total index and the step progress have separate keys and setters, so changing one leaves the
// other as it was.
int Preferences::KittyQuestionCurrentStepProgress() const {
    return LoadCounter(PreferenceKeys::gameDailyKittyQuestionCurrentStepProgressKey);
}

void Preferences::SetKittyQuestionCurrentStepProgress(int value) {
    persistence.Save(PreferenceKeys::gameDailyKittyQuestionCurrentStepProgressKey, value);
}

}  // namespace PL
