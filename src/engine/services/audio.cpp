#include "engine/services/audio.h"

#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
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

/// The mixer's functions. It brings forty libraries with it, its codecs and theirs, whose linking would add a tenth
/// to every start; so it is loaded when the device opens, after the first frame.
class MixerLibrary {
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY);

    struct Symbol {
        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }

        void* address;
    };

    Symbol Find(const char* name) const {
        void* address = library != nullptr ? dlsym(library, name) : nullptr;
        return address != nullptr ? Symbol{address} : throw std::runtime_error("SDL2_mixer can't be loaded");
    }

public:
    decltype(&Mix_AllocateChannels) allocateChannels = Find("Mix_AllocateChannels");
    decltype(&Mix_CloseAudio) closeAudio = Find("Mix_CloseAudio");
    decltype(&Mix_FadeInMusic) fadeInMusic = Find("Mix_FadeInMusic");
    decltype(&Mix_FadeOutChannel) fadeOutChannel = Find("Mix_FadeOutChannel");
    decltype(&Mix_FreeChunk) freeChunk = Find("Mix_FreeChunk");
    decltype(&Mix_FreeMusic) freeMusic = Find("Mix_FreeMusic");
    decltype(&Mix_GetChunk) getChunk = Find("Mix_GetChunk");
    decltype(&Mix_GroupAvailable) groupAvailable = Find("Mix_GroupAvailable");
    decltype(&Mix_HaltMusic) haltMusic = Find("Mix_HaltMusic");
    decltype(&Mix_LoadMUS) loadMusic = Find("Mix_LoadMUS");
    decltype(&Mix_LoadWAV) loadWave = Find("Mix_LoadWAV");
    decltype(&Mix_MasterVolume) masterVolume = Find("Mix_MasterVolume");
    decltype(&Mix_OpenAudioDevice) openAudioDevice = Find("Mix_OpenAudioDevice");
    decltype(&Mix_Pause) pause = Find("Mix_Pause");
    decltype(&Mix_PauseMusic) pauseMusic = Find("Mix_PauseMusic");
    decltype(&Mix_PlayChannel) playChannel = Find("Mix_PlayChannel");
    decltype(&Mix_Playing) playing = Find("Mix_Playing");
    decltype(&Mix_Resume) resume = Find("Mix_Resume");
    decltype(&Mix_ResumeMusic) resumeMusic = Find("Mix_ResumeMusic");
    decltype(&Mix_Volume) volume = Find("Mix_Volume");
    decltype(&Mix_VolumeMusic) volumeMusic = Find("Mix_VolumeMusic");
};

struct MixerDeleter {
    const MixerLibrary* mix;

    void operator()(Mix_Chunk* chunk) const { mix->freeChunk(chunk); }
    void operator()(Mix_Music* music) const { mix->freeMusic(music); }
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
    /// Null where there is none, or no mixer to play on it.
    static std::unique_ptr<Mixer> Open() {
        if (access("/dev/snd", F_OK) != 0) {
            // Looking for sound cards where there are none fills standard error with complaints.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire", SDL_HINT_DEFAULT);
        }
        try {
            auto mixer = std::make_unique<Mixer>();
            return mixer->isOpen ? std::move(mixer) : nullptr;
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }

    Mixer() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return;
        }
        if (mix.openAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        mix.allocateChannels(effectChannels);
        isOpen = true;
    }

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer() {
        if (isOpen) {
            chunks.clear();
            DropMusic();
            mix.closeAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    void Play(const Clip& clip, float volume) {
        auto& chunk = chunks.try_emplace(&clip, nullptr, MixerDeleter{&mix}).first->second;
        if (!chunk) {
            chunk.reset(mix.loadWave(clip.path.c_str()));
        }
        // With every channel busy, one more effect would not be heard anyway.
        if (const int channel = mix.groupAvailable(-1); chunk && channel >= 0) {
            mix.volume(channel, MixerVolume(volume));
            mix.playChannel(channel, chunk.get(), 0);
        }
    }

    void Stop(const Clip& clip) {
        const auto chunk = chunks.find(&clip);
        if (chunk == chunks.end()) {
            return;
        }
        for (int channel = 0; channel < effectChannels; ++channel) {
            // A channel keeps its last chunk after it has finished.
            if (mix.playing(channel) != 0 && mix.getChunk(channel) == chunk->second.get()) {
                mix.fadeOutChannel(channel, effectFadeOutMilliseconds);
            }
        }
    }

    void SetMusic(const Clip* clip, float volume, bool playing) {
        if (std::exchange(musicClip, clip) != clip) {
            DropMusic();
        }
        mix.volumeMusic(MixerVolume(volume));
        if (playing && !music) {
            music.reset(mix.loadMusic(clip->path.c_str()));
            mix.fadeInMusic(music.get(), -1, musicFadeInMilliseconds);
        }
        playing ? mix.resumeMusic() : mix.pauseMusic();
    }

    void Apply(bool muted, bool suspended) {
        mix.masterVolume(muted ? 0 : MIX_MAX_VOLUME);
        suspended ? mix.pause(-1) : mix.resume(-1);
    }

private:
    void DropMusic() {
        mix.haltMusic();
        music.reset();
    }

    const MixerLibrary mix;
    bool isOpen = false;
    std::map<const Clip*, std::unique_ptr<Mix_Chunk, MixerDeleter>> chunks;
    const Clip* musicClip = nullptr;
    std::unique_ptr<Mix_Music, MixerDeleter> music{nullptr, MixerDeleter{&mix}};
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
        mixer->Apply(areEffectsMuted, isSuspended);
        mixer->SetMusic(music, musicVolume, IsMusicPlaying());
    }
}

}  // namespace PL
