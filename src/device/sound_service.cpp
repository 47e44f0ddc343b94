#include "device/sound_service.h"

#include <algorithm>
#include <utility>

#include "core/dev_log.h"
#include "core/persistence/preferences.h"
#include "engine/services/audio.h"

namespace PL {

void SoundClipData::MapJson(JsonFields& f) {
    f("SoundId", soundId);
    f("AudioClip", audioClip);
    f("Volume", volume);
}

void SoundSettings::MapJson(JsonFields& f) {
    f("allSounds", allSounds);
    f("randomizeMoveItemDownAudio", randomizeMoveItemDownAudio);
    f("moveItemDownAudio", moveItemDownAudio);
    f("itemFreezeAudio", itemFreezeAudio);
    f("bushAccentVariantsAudio", bushAccentVariantsAudio);
    f("music", music);
    f("musicVolume", musicVolume);
}

SoundService::SoundService(Scheduler& scheduler, Audio& audio, IPreferences& preferences, SoundSettings settings,
                           Random random)
    : audio(audio),
      preferences(preferences),
      settings(std::move(settings)),
      random(random),
      isEnabled(preferences.IsSoundEnabled()),
      scope(scheduler) {
    audio.SetEffectsMuted(!isEnabled);
}

void SoundService::SetIsEnabled(bool enabled) {
    isEnabled = enabled;
    preferences.SetIsSoundEnabled(enabled);
    audio.SetEffectsMuted(!enabled);
}

void SoundService::Play(Sound sound, bool allowUnison) {
    const auto row = std::ranges::find(settings.allSounds, sound, &SoundClipData::soundId);
    if (row != settings.allSounds.end()) {
        PlayRow(*row, allowUnison);
    }
}

void SoundService::PlayItemDown(int index) {
    const auto& landings = settings.moveItemDownAudio;
    if (settings.randomizeMoveItemDownAudio) {
        PlayRandom(landings);
    } else if (index >= 0 && index < std::ssize(landings)) {
        PlayRow(landings[index]);
    }
}

void SoundService::PlayItemFreeze() {
    PlayRandom(settings.itemFreezeAudio);
}

void SoundService::PlayBushAccent() {
    PlayRandom(settings.bushAccentVariantsAudio);
}

void SoundService::PlayBackground(const AudioClip& audioClip) {
    if (std::exchange(background, audioClip) != audioClip && isEnabled) {
        audio.PlayOneShot(audioClip, 1);
    }
}

void SoundService::StopPlaying(Sound sound) {
    const auto row = std::ranges::find(settings.allSounds, sound, &SoundClipData::soundId);
    if (row != settings.allSounds.end()) {
        audio.StopEffect(row->audioClip);
    }
}

void SoundService::PlayRandom(const std::vector<SoundClipData>& variants) {
    if (!variants.empty()) {
        PlayRow(random.Pick(variants));
    }
}

void SoundService::PlayRow(const SoundClipData& row, bool allowUnison) {
    if (!isEnabled) {
        return;
    }
    const auto length = audio.ClipLength(row.audioClip);
    if (!length) {
        DevLog::Warn("Sound clip data is null or audio clip is null.");
        return;
    }
    if (!allowUnison && playingClips.contains(row.soundId)) {
        return;
    }
    const auto entry = playingClips.insert(row.soundId);
    scope.After(*length, [this, entry] { playingClips.erase(entry); }, Clock::Unscaled);
    audio.PlayOneShot(row.audioClip, row.volume);
    played.Raise(row.soundId);
}

MusicService::MusicService(Audio& audio, IPreferences& preferences, const SoundSettings& settings)
    : audio(audio), preferences(preferences), volume(settings.musicVolume), isEnabled(preferences.IsMusicEnabled()) {
    Play(settings.music);
}

void MusicService::SetIsEnabled(bool enabled) {
    isEnabled = enabled;
    preferences.SetIsMusicEnabled(enabled);
    audio.SetMusicPlaying(enabled);
}

void MusicService::Play(const AudioClip& audioClip) {
    if (std::exchange(clip, audioClip) != audioClip) {
        audio.SetMusic(audioClip, volume);
        audio.SetMusicPlaying(isEnabled);
    }
}

}  // namespace PL
