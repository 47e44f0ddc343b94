#include "engine/services/audio.h"

#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include "base/math.h"
#include "base/scheduler.h"
#include "engine/services/files.h"

namespace PL {
namespace {

constexpr std::string_view folder = "sounds/";
constexpr std::string_view extension = ".wav";
constexpr double openingDelaySeconds = 0.1;
constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int effectChannels = 24;
constexpr int musicFadeInMilliseconds = 1500;
// A wave that is cut off mid-swing clicks.
constexpr int effectFadeOutMilliseconds = 60;

struct MixerDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

std::optional<float> MeasureWave(const std::string& path) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &samples, &bytes)) {
        return std::nullopt;
    }
    SDL_FreeWAV(samples);
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(bytes) / static_cast<float>(bytesPerSecond);
}

}  // namespace

/// An open sound device.
class Audio::Mixer {
public:
    /// Null where there is none.
    static std::unique_ptr<Mixer> Open() {
        if (access("/dev/snd", F_OK) != 0) {
            // Looking for sound cards where there are none fills standard error with complaints.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire", SDL_HINT_DEFAULT);
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return nullptr;
        }
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(effectChannels);
        return std::make_unique<Mixer>();
    }

    ~Mixer() {
        chunks.clear();
        DropMusic();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(const Clip& clip, float volume) {
        auto& chunk = chunks[&clip];
        if (!chunk) {
            chunk.reset(Mix_LoadWAV(clip.path.c_str()));
        }
        // With every channel busy, one more effect would not be heard anyway.
        if (const int channel = Mix_GroupAvailable(-1); chunk && channel >= 0) {
            Mix_Volume(channel, MixerVolume(volume));
            Mix_PlayChannel(channel, chunk.get(), 0);
        }
    }

    void Stop(const Clip& clip) {
        const auto chunk = chunks.find(&clip);
        if (chunk == chunks.end()) {
            return;
        }
        for (int channel = 0; channel < effectChannels; ++channel) {
            // A channel keeps its last chunk after it has finished.
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk->second.get()) {
                Mix_FadeOutChannel(channel, effectFadeOutMilliseconds);
            }
        }
    }

    void SetMusic(const Clip* clip, float volume, bool playing) {
        if (std::exchange(musicClip, clip) != clip) {
            DropMusic();
        }
        Mix_VolumeMusic(MixerVolume(volume));
        if (playing && !music) {
            music.reset(Mix_LoadMUS(clip->path.c_str()));
            Mix_FadeInMusic(music.get(), -1, musicFadeInMilliseconds);
        }
        playing ? Mix_ResumeMusic() : Mix_PauseMusic();
    }

private:
    void DropMusic() {
        Mix_HaltMusic();
        music.reset();
    }

    std::map<const Clip*, std::unique_ptr<Mix_Chunk, MixerDeleter>> chunks;
    const Clip* musicClip = nullptr;
    std::unique_ptr<Mix_Music, MixerDeleter> music;
};

Audio::Audio(Scheduler& scheduler, const PackagedFiles& files, bool useDevice) {
    for (const auto& file : files.List(folder, extension)) {
        const auto name = file.substr(folder.size(), file.size() - folder.size() - extension.size());
        clips[name].path = files.PathOf(file).value_or("");
    }
    if (useDevice) {
        opening = scheduler.After(
            openingDelaySeconds,
            [this] {
                mixer = Mixer::Open();
                Apply();
            },
            Clock::Unscaled);
    }
}

Audio::~Audio() = default;

std::optional<float> Audio::ClipLength(std::string_view name) {
    Clip* clip = Find(name);
    if (clip && !clip->length) {
        clip->length = MeasureWave(clip->path);
    }
    return clip ? clip->length : std::nullopt;
}

void Audio::PlayOneShot(std::string_view name, float volume) {
    if (const Clip* clip = Find(name); clip && mixer && !isSuspended) {
        mixer->Play(*clip, volume);
    }
}

void Audio::SetEffectsMuted(bool muted) {
    areEffectsMuted = muted;
    Apply();
}

void Audio::StopEffect(std::string_view name) {
    if (const Clip* clip = Find(name); clip && mixer) {
        mixer->Stop(*clip);
    }
}

void Audio::SetMusic(std::string_view name, float volume) {
    music = Find(name);
    musicVolume = volume;
    SetMusicPlaying(false);
}

void Audio::SetMusicPlaying(bool playing) {
    isMusicWanted = playing;
    Apply();
}

void Audio::SetSuspended(bool suspended) {
    isSuspended = suspended;
    Apply();
}

Audio::Clip* Audio::Find(std::string_view name) {
    const auto clip = clips.find(name);
    return clip == clips.end() ? nullptr : &clip->second;
}

void Audio::Apply() {
    if (mixer) {
        Mix_MasterVolume(areEffectsMuted ? 0 : MIX_MAX_VOLUME);
        isSuspended ? Mix_Pause(-1) : Mix_Resume(-1);
        mixer->SetMusic(music, musicVolume, IsMusicPlaying());
    }
}

}  // namespace PL
