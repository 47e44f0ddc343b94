#pragma once

#include <string>

namespace PL {

enum class Sound {
    ItemMoveUp,
    ItemMoveDown,
    ColumnComplete,
    LevelComplete,
    ExtraItemAdded,
    SystemTap,
    FlyingCoins,
    ItemSpin,
    OpenGift,
    IncreaseCounter,
    LevelLose,
    HoldRepairButton,
    CarDriveAway,
    CarBeep,
    CarCompleteRepair,
    DailyGameComplete,
    ShowNewCar,
    ItemMoveDownEmpty,
    ClothUp,
    ItemFreeze,
    IceColumnComplete,
    ItemFrozen,
    BushAccent,
    BushDestroy,
    StarsFlySound,
    RatingFinalShow,
    LooseStarSound,
    RatingScroll,
    ScaleAccentWithShine,
};

/// The name of a shipped clip, such as "item_move_up"; empty for none.
using AudioClip = std::string;

/// Sound effects by name, behind the player's switch.
class ISoundService {
public:
    virtual ~ISoundService() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;

    /// Without `allowUnison` an effect that is still sounding is not started again.
    virtual void Play(Sound sound, bool allowUnison = true) = 0;
    /// The landing of the ring at this place in a run.
    virtual void PlayItemDown(int index) = 0;
    virtual void PlayItemFreeze() = 0;
    virtual void PlayBushAccent() = 0;
    virtual void PlayBackground(const AudioClip& audioClip) = 0;
    /// Cuts that effect wherever it is still sounding, and only that one: a long effect may end before its clip does.
    virtual void StopPlaying(Sound sound) = 0;
};

/// The background music, behind a switch of its own.
class IMusicService {
public:
    virtual ~IMusicService() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;

    virtual void Play(const AudioClip& audioClip) = 0;
};

}  // namespace PL
