#include "engine/services/audio.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include "base/scheduler.h"
#include "engine/services/engine_log.h"
#include "engine/services/files.h"
#include "engine/services/sound_mixer.h"

namespace PL {
namespace {

constexpr std::string_view folder = "sounds/";
constexpr std::string_view extension = ".wav";
constexpr double openingDelaySeconds = 0.1;
constexpr int bufferFrames = 1024;
/// How long nothing is to be heard before the device rests: long enough that a sound switched off and on again
/// doesn't close and open it, since each takes the device a buffer or two.
constexpr double restDelaySeconds = 2;
static_assert(Scheduler::ticksPerSecond % SoundMixer::rate == 0);
/// Two buffers: the one that the device is playing, and the next, in which the mixer's fade is heard out.
constexpr Uint32 fadeOutMilliseconds = 2 * bufferFrames * 1000 / SoundMixer::rate + 1;

struct WaveFile {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;

    explicit WaveFile(const std::string& path) {
        if (SDL_LoadWAV(path.c_str(), &format, &bytes, &length) == nullptr) {
            bytes = nullptr;
        }
    }
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;
    ~WaveFile() { SDL_FreeWAV(bytes); }
};

std::optional<float> MeasureWave(const std::string& path) {
    const WaveFile file(path);
    if (file.bytes == nullptr) {
        return std::nullopt;
    }
    const int bytesPerSecond = file.format.freq * file.format.channels * SDL_AUDIO_BITSIZE(file.format.format) / 8;
    return static_cast<float>(file.length) / static_cast<float>(bytesPerSecond);
}

/// Converted once, when first played, to the device's rate and samples, with its own one channel or two; null for a
/// file that isn't a wave.
std::shared_ptr<const Wave> LoadWave(const std::string& path) {
    const WaveFile file(path);
    if (file.bytes == nullptr) {
        return nullptr;
    }
    auto wave = std::make_shared<Wave>();
    wave->channels = file.format.channels == 1 ? 1 : 2;
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, file.format.format, file.format.channels, file.format.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(wave->channels), SoundMixer::rate) < 0) {
        return nullptr;
    }
    const std::size_t room = static_cast<std::size_t>(file.length) * static_cast<std::size_t>(conversion.len_mult);
    wave->samples.resize((room + 1) / sizeof(std::int16_t));
    std::memcpy(wave->samples.data(), file.bytes, file.length);
    conversion.buf = reinterpret_cast<Uint8*>(wave->samples.data());
    conversion.len = static_cast<int>(file.length);
    if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) != 0) {
        return nullptr;
    }
    const int converted = conversion.needed != 0 ? conversion.len_cvt : conversion.len;
    wave->samples.resize(static_cast<std::size_t>(converted) / sizeof(std::int16_t));
    wave->samples.shrink_to_fit();
    return wave;
}

/// Music read from its file as the device plays it, round and round. The build makes it at the device's rate in
/// samples of 16 bits, which are played as they stand.
class WaveFileStream final : public SampleSource {
public:
    /// Null for a file that isn't such a wave.
    static std::shared_ptr<SampleSource> Open(const std::string& path) {
        auto stream = std::make_shared<WaveFileStream>(SDL_RWFromFile(path.c_str(), "rb"));
        return stream->FindSamples() ? std::move(stream) : nullptr;
    }

    explicit WaveFileStream(SDL_RWops* file) : file(file) {}
    WaveFileStream(const WaveFileStream&) = delete;
    WaveFileStream& operator=(const WaveFileStream&) = delete;
    ~WaveFileStream() override {
        if (file != nullptr) {
            SDL_RWclose(file);
        }
    }

    int Channels() const override { return channels; }

    std::size_t Read(std::span<std::int16_t> samples) override {
        if (at == length && SDL_RWseek(file, start, RW_SEEK_SET) >= 0) {
            at = 0;
        }
        const auto wanted = std::min<Sint64>(static_cast<Sint64>(samples.size_bytes()), length - at);
        const auto bytes = static_cast<Sint64>(SDL_RWread(file, samples.data(), 1, static_cast<std::size_t>(wanted)));
        at += bytes;
        const auto count = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
        for (std::int16_t& sample : samples.first(count)) {
            sample = static_cast<std::int16_t>(SDL_SwapLE16(static_cast<Uint16>(sample)));
        }
        return count / static_cast<std::size_t>(channels);
    }

private:
    /// Walks the file's chunks to its format and to its samples, where it stays.
    bool FindSamples() {
        char riff[12];
        if (file == nullptr || SDL_RWread(file, riff, sizeof riff, 1) != 1 || std::memcmp(riff, "RIFF", 4) != 0 ||
            std::memcmp(riff + 8, "WAVE", 4) != 0) {
            return false;
        }
        bool isPlayable = false;
        for (char id[4]; SDL_RWread(file, id, sizeof id, 1) == 1;) {
            const Sint64 size = SDL_ReadLE32(file);
            const Sint64 next = SDL_RWtell(file) + size + size % 2;
            if (std::memcmp(id, "fmt ", 4) == 0) {
                const Uint16 encoding = SDL_ReadLE16(file);
                channels = SDL_ReadLE16(file);
                const Uint32 rate = SDL_ReadLE32(file);
                SDL_RWseek(file, 6, RW_SEEK_CUR);
                const Uint16 bits = SDL_ReadLE16(file);
                constexpr Uint16 pcm = 1;
                isPlayable =
                    encoding == pcm && (channels == 1 || channels == 2) && rate == SoundMixer::rate && bits == 16;
            } else if (std::memcmp(id, "data", 4) == 0) {
                start = SDL_RWtell(file);
                length = size / (channels * 2) * (channels * 2);
                return isPlayable && length > 0;
            }
            SDL_RWseek(file, next, RW_SEEK_SET);
        }
        return false;
    }

    SDL_RWops* file;
    Sint64 start = 0;
    Sint64 length = 0;
    Sint64 at = 0;
    int channels = 1;
};

}  // namespace

std::string SoundDriversToAsk(const std::string& runtimeFolder, const std::string& cards) {
    const auto isThere = [](const std::string& path) { return !path.empty() && access(path.c_str(), F_OK) == 0; };
    const auto isInFolder = [&](const char* name) { return !runtimeFolder.empty() && isThere(runtimeFolder + name); };
    std::string drivers;
    const auto ask = [&drivers](bool worthIt, const char* driver) {
        if (worthIt) {
            drivers += drivers.empty() ? driver : fmt::format(",{}", driver);
        }
    };
    ask(SDL_getenv("PULSE_SERVER") != nullptr || isInFolder("/pulse/native"), "pulseaudio");
    ask(SDL_getenv("PIPEWIRE_REMOTE") != nullptr || isInFolder("/pipewire-0"), "pipewire");
    ask(isThere(cards), "alsa");
    return drivers;
}

/// A sound device, which our own mixer fills. A library of codecs would link some forty libraries and hold 6 MiB of
/// them for clips that are all plain waves.
///
/// While nothing can be heard the device rests, closed: SDL's thread would otherwise go on waking for every buffer,
/// 43 times a second, to write silence, which is most of what a still game with the sound off costs. Muted effects
/// still play on meanwhile, unheard, on the game's clock, so that one that is unmuted before its end is heard from
/// where it has got to.
class Audio::Mixer {
public:
    /// Null where there is none, which is said once.
    static std::unique_ptr<Mixer> Open(const Scheduler& scheduler, const std::string& soundCards) {
        // A driver named by the player is asked whatever the system shows.
        if (SDL_getenv("SDL_AUDIODRIVER") == nullptr) {
            const char* runtimeFolder = SDL_getenv("XDG_RUNTIME_DIR");
            const std::string drivers = SoundDriversToAsk(runtimeFolder != nullptr ? runtimeFolder : "", soundCards);
            if (drivers.empty()) {
                EngineLog::Info(
                    "no sound: there is neither a sound server nor a sound card, so the game plays in silence");
                return nullptr;
            }
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
        }
        auto mixer = std::make_unique<Mixer>(scheduler);
        if (mixer->device == 0) {
            EngineLog::Info(fmt::format("no sound: {}, so the game plays in silence", SDL_GetError()));
            return nullptr;
        }
        return mixer;
    }

    explicit Mixer(const Scheduler& scheduler) : scheduler(scheduler) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return;
        }
        hasDriver = true;
        device = OpenDevice();
    }

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer() {
        Rest();
        if (hasDriver) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    /// Opens the device again after a rest, with the effects that played on unheard brought up to now.
    void Wake() {
        if (device != 0) {
            return;
        }
        CatchUp();
        device = OpenDevice();
        if (device == 0 && std::exchange(isLost, true) == false) {
            EngineLog::Info(fmt::format("no sound: {}, so the game plays in silence", SDL_GetError()));
        } else if (device != 0) {
            isLost = false;
        }
    }

    /// Closes the device; what sounds plays on unheard from here.
    void Rest() {
        if (device != 0) {
            SDL_CloseAudioDevice(std::exchange(device, 0));
            restedAt = scheduler.NowTicks(Clock::Real);
        }
    }

    bool IsAwake() const { return device != 0; }

    void Play(const Clip& clip, float volume) {
        auto& wave = waves[&clip];
        if (!wave) {
            wave = LoadWave(clip.path);
        }
        const Lock lock(*this);
        mixer.Play(wave, volume);
    }

    void Stop(const Clip& clip) {
        if (const auto wave = waves.find(&clip); wave != waves.end() && wave->second) {
            const Lock lock(*this);
            mixer.Stop(*wave->second);
        }
    }

    void SetMusic(const Clip* clip, float volume, bool playing) {
        const bool isNew = std::exchange(musicClip, clip) != clip;
        // Opened before the lock, so that the device need not wait for the disk.
        auto source = playing && clip && (isNew || !hasMusic) ? WaveFileStream::Open(clip->path) : nullptr;
        const Lock lock(*this);
        if (isNew) {
            mixer.StopMusic();
            hasMusic = false;
        }
        mixer.SetMusicVolume(volume);
        if (source) {
            mixer.StartMusic(std::move(source));
            hasMusic = true;
        }
        mixer.SetMusicPaused(!playing);
    }

    void Apply(bool muted, bool suspended) {
        const Lock lock(*this);
        mixer.SetEffectsMuted(muted);
        mixer.SetEffectsPaused(suspended);
    }

private:
    /// Held for every change of what the device's thread reads, which also lets go of the waves that it finished. At
    /// rest there is no such thread, and the mixer is first brought up to now.
    class Lock {
    public:
        explicit Lock(Mixer& owner) : device(owner.device) {
            if (device != 0) {
                SDL_LockAudioDevice(device);
            } else {
                owner.CatchUp();
            }
            owner.mixer.Release();
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock() {
            if (device != 0) {
                SDL_UnlockAudioDevice(device);
            }
        }

    private:
        SDL_AudioDeviceID device;
    };

    SDL_AudioDeviceID OpenDevice() {
        SDL_AudioSpec wanted{};
        wanted.freq = SoundMixer::rate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = SoundMixer::channels;
        wanted.samples = bufferFrames;
        wanted.callback = &Mixer::Fill;
        wanted.userdata = this;
        // Whatever the device takes, SDL converts to it from this.
        const SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (opened != 0) {
            SDL_PauseAudioDevice(opened, 0);
        }
        return opened;
    }

    /// Mixes, into nothing, the frames that the device would have taken since the rest began or was last caught up
    /// with. Only muted effects can be sounding then, and they end within seconds; all else holds. A device that did
    /// not open again is heard by nobody, and the music that would play on it would be read from the disk for as long
    /// as it was lost: it all holds.
    void CatchUp() {
        const int64_t now = scheduler.NowTicks(Clock::Real);
        auto frames = isLost ? 0 : (now - restedAt) / (Scheduler::ticksPerSecond / SoundMixer::rate);
        restedAt = isLost ? now : restedAt + frames * (Scheduler::ticksPerSecond / SoundMixer::rate);
        std::array<std::int16_t, static_cast<std::size_t>(bufferFrames) * SoundMixer::channels> unheard;
        while (frames > 0 && !mixer.IsIdle()) {
            const auto part = std::min<int64_t>(frames, bufferFrames);
            mixer.Mix(std::span(unheard).first(static_cast<std::size_t>(part) * SoundMixer::channels));
            frames -= part;
        }
    }

    static void SDLCALL Fill(void* self, Uint8* stream, int length) {
        const std::span samples(reinterpret_cast<std::int16_t*>(stream),
                                static_cast<std::size_t>(length) / sizeof(std::int16_t));
        static_cast<Mixer*>(self)->mixer.Mix(samples);
    }

    const Scheduler& scheduler;
    bool hasDriver = false;
    SDL_AudioDeviceID device = 0;
    /// It would not open again, which is said once.
    bool isLost = false;
    int64_t restedAt = 0;
    SoundMixer mixer;
    std::map<const Clip*, std::shared_ptr<const Wave>> waves;
    const Clip* musicClip = nullptr;
    bool hasMusic = false;
};

Audio::Audio(Scheduler& scheduler, const PackagedFiles& files, bool useDevice, std::string soundCards)
    : scheduler(scheduler), files(files) {
    for (const auto& file : files.List(folder, extension)) {
        const auto name = file.substr(folder.size(), file.size() - folder.size() - extension.size());
        clips[name] = {.file = file, .path = files.PathOf(file).value_or("")};
    }
    if (useDevice) {
        opening = scheduler.After(
            openingDelaySeconds,
            [this, soundCards = std::move(soundCards)] {
                mixer = Mixer::Open(this->scheduler, soundCards);
                Apply();
            },
            Clock::Unscaled);
    }
}

Audio::~Audio() = default;

bool Audio::CanBeHeard() const {
    return IsMusicPlaying() || (!areEffectsMuted && !isSuspended);
}

std::optional<float> Audio::ClipLength(std::string_view name) {
    Clip* clip = Find(name);
    if (clip && !clip->length) {
        files.Check(clip->file);
        clip->length = MeasureWave(clip->path);
    }
    return clip ? clip->length : std::nullopt;
}

void Audio::PlayOneShot(std::string_view name, float volume) {
    if (const Clip* clip = Find(name); clip && mixer && !isSuspended) {
        files.Check(clip->file);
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
    if (!mixer) {
        return;
    }
    // Only music that plays is read, and so checked.
    if (music && IsMusicPlaying()) {
        files.Check(music->file);
    }
    if (CanBeHeard()) {
        resting.Disconnect();
        mixer->Wake();
    }
    mixer->Apply(areEffectsMuted, isSuspended);
    mixer->SetMusic(music, musicVolume, IsMusicPlaying());
    if (CanBeHeard() || !mixer->IsAwake()) {
        return;
    }
    if (isSuspended) {
        // No timer runs while the game is in the background, so the device rests now, once what sounded has faded.
        resting.Disconnect();
        SDL_Delay(fadeOutMilliseconds);
        mixer->Rest();
    } else if (!resting.IsConnected()) {
        resting = scheduler.After(
            restDelaySeconds,
            [this] {
                if (!CanBeHeard()) {
                    mixer->Rest();
                }
            },
            Clock::Real);
    }
}

}  // namespace PL
