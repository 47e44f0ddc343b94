#pragma once

#include <set>
#include <vector>

#include "api/device/sound_service.h"
#include "base/json.h"
#include "base/random.h"
#include "base/scope.h"

namespace PL {

class Audio;
class IPreferences;

struct SoundClipData {
    void MapJson(JsonFields& f);

    Sound soundId = Sound::ItemMoveUp;
    AudioClip audioClip;
    float volume = 1;
};

/// The settings member "sound": which clip each effect plays, and the music.
struct SoundSettings {
    void MapJson(JsonFields& f);

    std::vector<SoundClipData> allSounds;
    bool randomizeMoveItemDownAudio = false;
    std::vector<SoundClipData> moveItemDownAudio;
    std::vector<SoundClipData> itemFreezeAudio;
    std::vector<SoundClipData> bushAccentVariantsAudio;
    AudioClip music;
    float musicVolume = 1;
};

/// Plays the effects of the sound settings, and keeps track of those that are still sounding.
class SoundService final : public ISoundService {
public:
    SoundService(Scheduler& scheduler, Audio& audio, IPreferences& preferences, SoundSettings settings, Random random);

    bool IsEnabled() const override { return isEnabled; }
    void SetIsEnabled(bool enabled) override;

    void Play(Sound sound, bool allowUnison = true) override;
    void PlayItemDown(int index) override;
    void PlayItemFreeze() override;
    void PlayBushAccent() override;
    void PlayBackground(const AudioClip& audioClip) override;
    void StopPlaying(Sound sound) override;

    /// An effect has really started.
    Event<Sound> played;

private:
    void PlayRandom(const std::vector<SoundClipData>& variants);
    void PlayRow(const SoundClipData& row, bool allowUnison = true);

    Audio& audio;
    IPreferences& preferences;
    SoundSettings settings;
    Random random;
    bool isEnabled;
    AudioClip background;
    std::multiset<Sound> playingClips;
    Scope scope;
};

/// Plays the music from the start of the game on, and pauses it while the player has it switched off.
class MusicService final : public IMusicService {
public:
    MusicService(Audio& audio, IPreferences& preferences, const SoundSettings& settings);

    bool IsEnabled() const override { return isEnabled; }
    void SetIsEnabled(bool enabled) override;

    void Play(const AudioClip& audioClip) override;

private:
    Audio& audio;
    IPreferences& preferences;
    float volume;
    bool isEnabled;
    AudioClip clip;
};

}  // namespace PL
