/*
 * Gives the game's settings and progress as an interface of getters and setters, together with the
 * class that carries it out over an IPrefsPersistence. Callers deal in plain values, optionals,
 * maps and JSON text, while keys stay behind the interface. Getters are const and return by value,
 * so changing a returned map, list or text has no effect until it goes back through the matching
 * setter. Values that must agree have separate setters, so their writes need to be grouped by a
 * transaction from the same IPrefsPersistence.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/daily/daily_game_type.h"
#include "api/puzzle/game_type.h"
#include "base/time_zone.h"

namespace PL {

// A forward declaration is enough because the class below holds only a reference. Code that calls
// through that reference has to include prefs_persistence.h.
class IPrefsPersistence;

// NotDetermined comes first, so a value-initialised status means that no choice is known. The
// numbers follow the order of the names, 0, 1 and 2, so a name put in the middle would shift the
// ones after it.
enum class ConsentStatus { NotDetermined, Accepted, OptedOut };

using CompletedLevelCounts = std::map<GameType, int>;
using ActivityDates = std::map<GameType, DateTime>;
using DailyGameStates = std::map<DailyGameType, DailyGameState>;

/// The game's own settings and progress, one property for each key. A setter stores at once, and a value that can't be
/// read counts as absent.
class IPreferences {
public:
    // Virtual, so that an implementation can be destroyed through a pointer to the interface.
    virtual ~IPreferences() = default;

    // This and the next four properties have no setter, so users of the interface can read them
    // but not change them.
    virtual std::string CleanInstallAppVersion() const = 0;
    virtual std::optional<DateTime> CleanInstallAppDate() const = 0;
    virtual std::string CleanInstallAppDateString() const = 0;
    virtual bool IsUpdateFromOldVersion() const = 0;
    virtual int GameSessionCount() const = 0;

    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool value) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;
    // A bool can't tell the caller whether anything was ever stored. ConsentStatus can, through
    // NotDetermined.
    virtual bool TermsAccepted() const = 0;
    virtual void SetTermsAccepted(bool value) = 0;
    // The PL:: is needed because the method has the same name as the enum. Inside the class the
    // bare name would mean the method, so the setter's parameter needs it too.
    virtual PL::ConsentStatus ConsentStatus() const = 0;
    virtual void SetConsentStatus(PL::ConsentStatus value) = 0;
    virtual int SelectedGameplaySettingsIndex() const = 0;
    virtual void SetSelectedGameplaySettingsIndex(int value) = 0;

    virtual int TotalLevelIndex() const = 0;
    virtual void SetTotalLevelIndex(int value) = 0;
    // None is different from 0 here: 0 is a stored count that has run out, none means there is no
    // readable count. The setter takes a plain int, so a caller can't go back to none through this
    // interface.
    virtual std::optional<int> UndoLeftCount() const = 0;
    virtual void SetUndoLeftCount(int value) = 0;
    virtual int ExtraItemsCount() const = 0;
    virtual void SetExtraItemsCount(int value) = 0;
    // A game type with no entry is simply missing from the map, so look it up with find or count
    // rather than at, which throws.
    virtual CompletedLevelCounts TotalCompletedLevelsCount() const = 0;
    // Takes the whole map, not one entry. To raise one type from 3 to 4, read the map, change that
    // entry and pass all of it back; a map with only the changed entry would drop the other
    // counts.
    virtual void SetTotalCompletedLevelsCount(const CompletedLevelCounts& value) = 0;
    // None and an empty map are different values, so check the optional before looking for a game
    // type in it.
    virtual std::optional<ActivityDates> LastActivityDateTime() const = 0;
    virtual void SetLastActivityDateTime(const std::optional<ActivityDates>& value) = 0;
    virtual std::vector<int> ExtraColumnButtonHintLevelsShown() const = 0;
    // Takes the full list. To add a level to 5 and 9, read both, append the new one and pass all
    // three.
    virtual void SetExtraColumnButtonHintLevelsShown(const std::vector<int>& value) = 0;
    virtual int TotalInterstitialsShownCount() const = 0;
    virtual void SetTotalInterstitialsShownCount(int value) = 0;

    virtual int SpecialTotalLevelIndex() const = 0;
    virtual void SetSpecialTotalLevelIndex(int value) = 0;
    virtual int SpecialEnterPopupLastShowedLevel() const = 0;
    virtual void SetSpecialEnterPopupLastShowedLevel(int value) = 0;
    virtual bool IsCurrentSpecialLevelCompleted() const = 0;
    // Nothing in the interface ties this flag to IsSpecialLevelInProgress or to
    // SpecialTotalLevelIndex. A caller that moves to another level has to set each of them that
    // should change.
    virtual void SetIsCurrentSpecialLevelCompleted(bool value) = 0;
    virtual bool IsSpecialLevelInProgress() const = 0;
    virtual void SetIsSpecialLevelInProgress(bool value) = 0;
    virtual bool EveryLevelSpecial() const = 0;
    virtual void SetEveryLevelSpecial(bool value) = 0;

    // The JSON properties pass text through as a string, so parsing it, and coping with text that
    // doesn't parse, is up to the caller.
    virtual std::string ShopInventoryJson() const = 0;
    // The view must stay valid for the whole call. It need not end in a null character, so an
    // implementation has to go by its length.
    virtual void SetShopInventoryJson(std::string_view value) = 0;
    /// Keeps a text of the owned skins that could not be read in full, and tells the player.
    virtual void SetShopInventoryJsonAside(std::string_view damaged) = 0;
    virtual std::string UnlockStorageItemProgressJson() const = 0;
    virtual void SetUnlockStorageItemProgressJson(std::string_view value) = 0;
    virtual int ShowShopPopupReminderShowCount() const = 0;
    virtual void SetShowShopPopupReminderShowCount(int value) = 0;
    virtual int ShopPopupReminderLastShowedLevelIndex() const = 0;
    virtual void SetShopPopupReminderLastShowedLevelIndex(int value) = 0;

    virtual std::string PendingPushesJson() const = 0;
    virtual void SetPendingPushesJson(std::string_view value) = 0;
    virtual int SessionsCountFromFirstPushPermissionRequest() const = 0;
    virtual void SetSessionsCountFromFirstPushPermissionRequest(int value) = 0;
    virtual bool IsUserRatedApp() const = 0;
    virtual void SetIsUserRatedApp(bool value) = 0;
    virtual std::string RateUsShowedLevelsJson() const = 0;
    virtual void SetRateUsShowedLevelsJson(std::string_view value) = 0;

    virtual std::optional<DateTime> StartDailyDate() const = 0;
    // Passing none is allowed here, unlike in SetDailyReadyToPlayDateTime, whose plain DateTime
    // leaves no way to return to none.
    virtual void SetStartDailyDate(std::optional<DateTime> value) = 0;
    /// None until a run has been finished.
    virtual std::optional<DateTime> DailyReadyToPlayDateTime() const = 0;
    virtual void SetDailyReadyToPlayDateTime(DateTime value) = 0;
    // The method hides the type of the same name inside the class. The alias DailyGameStates was
    // made outside it, where the name still meant the type, so it works here without PL::.
    virtual std::optional<DailyGameStates> DailyGameState() const = 0;
    // Replaces the states of all daily game types at once, so start from the map the getter
    // returned when only one has changed.
    virtual void SetDailyGameState(const std::optional<DailyGameStates>& value) = 0;
    virtual int DailyGoalsSourceIndex() const = 0;
    virtual void SetDailyGoalsSourceIndex(int value) = 0;
    virtual std::optional<DateTime> ExtraDailyLaunchDate() const = 0;
    virtual void SetExtraDailyLaunchDate(std::optional<DateTime> value) = 0;
    virtual std::optional<PL::ExtraDailyState> ExtraDailyState() const = 0;
    virtual void SetExtraDailyState(const std::optional<PL::ExtraDailyState>& value) = 0;
    virtual bool IsDailyButtonAnimationPlayed() const = 0;
    virtual void SetIsDailyButtonAnimationPlayed(bool value) = 0;
    virtual std::string UnlockWorkshopItemProgressJson() const = 0;
    virtual void SetUnlockWorkshopItemProgressJson(std::string_view value) = 0;
    virtual std::string WorkshopInventoryJson() const = 0;
    virtual void SetWorkshopInventoryJson(std::string_view value) = 0;
    // Takes the damaged text itself, not a key. It is separate from SetWorkshopInventoryJson,
    // which takes the text to be used from then on.
    virtual void SetWorkshopInventoryJsonAside(std::string_view damaged) = 0;

    virtual int LimitMovesTotalLevelIndex() const = 0;
    // The index and the step progress are stored by separate calls, so a run that ends between
    // them can leave a new index beside an old step. Hold a transaction over both when they must
    // reach the disk together.
    virtual void SetLimitMovesTotalLevelIndex(int value) = 0;
    virtual int LimitMovesCurrentStepProgress() const = 0;
    virtual void SetLimitMovesCurrentStepProgress(int value) = 0;
    virtual int LimitMovesLeftMovesCount() const = 0;
    virtual void SetLimitMovesLeftMovesCount(int value) = 0;
    virtual int ExtraHardTotalLevelIndex() const = 0;
    virtual void SetExtraHardTotalLevelIndex(int value) = 0;
    virtual int ExtraHardCurrentStepProgress() const = 0;
    virtual void SetExtraHardCurrentStepProgress(int value) = 0;
    virtual int KittyQuestionTotalIndex() const = 0;
    virtual void SetKittyQuestionTotalIndex(int value) = 0;
    virtual int KittyQuestionCurrentStepProgress() const = 0;
    virtual void SetKittyQuestionCurrentStepProgress(int value) = 0;
};

/// The preferences over the store. Making one counts a session, so a run makes exactly one.
class Preferences final : public IPreferences {
public:
    // Both references are kept, so the store and the clock must outlive this object. Copying a
    // Preferences doesn't run this constructor, so pass it by reference and keep the one instance.
    Preferences(IPrefsPersistence& persistence, const WallClock& clock, std::string runningVersion);

    // Each override has to match the interface exactly, const included, or it won't compile. A
    // property added to the interface alone leaves this class abstract, so it can't be made.
    std::string CleanInstallAppVersion() const override;
    std::optional<DateTime> CleanInstallAppDate() const override;
    std::string CleanInstallAppDateString() const override;
    bool IsUpdateFromOldVersion() const override;
    int GameSessionCount() const override;

    bool IsSoundEnabled() const override;
    void SetIsSoundEnabled(bool value) override;
    bool IsMusicEnabled() const override;
    void SetIsMusicEnabled(bool value) override;
    bool TermsAccepted() const override;
    void SetTermsAccepted(bool value) override;
    PL::ConsentStatus ConsentStatus() const override;
    void SetConsentStatus(PL::ConsentStatus value) override;
    int SelectedGameplaySettingsIndex() const override;
    void SetSelectedGameplaySettingsIndex(int value) override;

    int TotalLevelIndex() const override;
    void SetTotalLevelIndex(int value) override;
    std::optional<int> UndoLeftCount() const override;
    void SetUndoLeftCount(int value) override;
    int ExtraItemsCount() const override;
    void SetExtraItemsCount(int value) override;
    CompletedLevelCounts TotalCompletedLevelsCount() const override;
    void SetTotalCompletedLevelsCount(const CompletedLevelCounts& value) override;
    std::optional<ActivityDates> LastActivityDateTime() const override;
    void SetLastActivityDateTime(const std::optional<ActivityDates>& value) override;
    std::vector<int> ExtraColumnButtonHintLevelsShown() const override;
    void SetExtraColumnButtonHintLevelsShown(const std::vector<int>& value) override;
    int TotalInterstitialsShownCount() const override;
    void SetTotalInterstitialsShownCount(int value) override;

    int SpecialTotalLevelIndex() const override;
    void SetSpecialTotalLevelIndex(int value) override;
    int SpecialEnterPopupLastShowedLevel() const override;
    void SetSpecialEnterPopupLastShowedLevel(int value) override;
    bool IsCurrentSpecialLevelCompleted() const override;
    void SetIsCurrentSpecialLevelCompleted(bool value) override;
    bool IsSpecialLevelInProgress() const override;
    void SetIsSpecialLevelInProgress(bool value) override;
    bool EveryLevelSpecial() const override;
    void SetEveryLevelSpecial(bool value) override;

    std::string ShopInventoryJson() const override;
    void SetShopInventoryJson(std::string_view value) override;
    void SetShopInventoryJsonAside(std::string_view damaged) override;
    std::string UnlockStorageItemProgressJson() const override;
    void SetUnlockStorageItemProgressJson(std::string_view value) override;
    int ShowShopPopupReminderShowCount() const override;
    void SetShowShopPopupReminderShowCount(int value) override;
    int ShopPopupReminderLastShowedLevelIndex() const override;
    void SetShopPopupReminderLastShowedLevelIndex(int value) override;

    std::string PendingPushesJson() const override;
    void SetPendingPushesJson(std::string_view value) override;
    int SessionsCountFromFirstPushPermissionRequest() const override;
    void SetSessionsCountFromFirstPushPermissionRequest(int value) override;
    bool IsUserRatedApp() const override;
    void SetIsUserRatedApp(bool value) override;
    std::string RateUsShowedLevelsJson() const override;
    void SetRateUsShowedLevelsJson(std::string_view value) override;

    std::optional<DateTime> StartDailyDate() const override;
    void SetStartDailyDate(std::optional<DateTime> value) override;
    std::optional<DateTime> DailyReadyToPlayDateTime() const override;
    void SetDailyReadyToPlayDateTime(DateTime value) override;
    std::optional<DailyGameStates> DailyGameState() const override;
    void SetDailyGameState(const std::optional<DailyGameStates>& value) override;
    int DailyGoalsSourceIndex() const override;
    void SetDailyGoalsSourceIndex(int value) override;
    std::optional<DateTime> ExtraDailyLaunchDate() const override;
    void SetExtraDailyLaunchDate(std::optional<DateTime> value) override;
    std::optional<PL::ExtraDailyState> ExtraDailyState() const override;
    void SetExtraDailyState(const std::optional<PL::ExtraDailyState>& value) override;
    bool IsDailyButtonAnimationPlayed() const override;
    void SetIsDailyButtonAnimationPlayed(bool value) override;
    std::string UnlockWorkshopItemProgressJson() const override;
    void SetUnlockWorkshopItemProgressJson(std::string_view value) override;
    std::string WorkshopInventoryJson() const override;
    void SetWorkshopInventoryJson(std::string_view value) override;
    void SetWorkshopInventoryJsonAside(std::string_view damaged) override;

    int LimitMovesTotalLevelIndex() const override;
    void SetLimitMovesTotalLevelIndex(int value) override;
    int LimitMovesCurrentStepProgress() const override;
    void SetLimitMovesCurrentStepProgress(int value) override;
    int LimitMovesLeftMovesCount() const override;
    void SetLimitMovesLeftMovesCount(int value) override;
    int ExtraHardTotalLevelIndex() const override;
    void SetExtraHardTotalLevelIndex(int value) override;
    int ExtraHardCurrentStepProgress() const override;
    void SetExtraHardCurrentStepProgress(int value) override;
    int KittyQuestionTotalIndex() const override;
    void SetKittyQuestionTotalIndex(int value) override;
    int KittyQuestionCurrentStepProgress() const override;
    void SetKittyQuestionCurrentStepProgress(int value) override;

private:
    // Private, so that users of the class can't count the same run twice.
    void CountSession();
    // Returns a plain int, so an absent count looks the same as a stored one of equal value. A
    // property that must tell them apart needs an optional, as UndoLeftCount has.
    int LoadCounter(std::string_view key) const;
    // Keeps absence visible as none, where IPrefsPersistence::LoadDateTime would give back a
    // default that looks like any other date.
    std::optional<DateTime> LoadDate(std::string_view key) const;
    // Can be const although it writes, because the store is reached through a reference and is not
    // part of this object's own state. A plain DateTime converts to the optional, so both kinds of
    // date setter can pass theirs.
    void SaveDate(std::string_view key, std::optional<DateTime> date) const;

    // Not owned. Other code may write through the same store, including the code that opens a
    // transaction around several setters.
    IPrefsPersistence& persistence;
    const WallClock& clock;
    // The object's own copy, so the caller's text need not live on.
    std::string runningVersion;
};

}  // namespace PL
