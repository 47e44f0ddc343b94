#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace PL {

/// A sound as the device plays it: frames of 16 bits at `SoundMixer::rate`, of one channel or two interleaved. Most
/// effects have one, and are kept so.
struct Wave {
    std::vector<std::int16_t> samples;
    int channels = 1;

    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

/// Music, read a little at a time as it plays, since a piece is several times the size of all the effects together.
class SampleSource {
public:
    virtual ~SampleSource() = default;

    /// One or two.
    virtual int Channels() const = 0;
    /// Whole frames from where it is, going round to the start after the end; none only where it can't be read.
    /// Called on the device's thread.
    virtual std::size_t Read(std::span<std::int16_t> samples) = 0;
};

/// Mixes effects, which overlap, and one looping piece of music into the device's buffer. Every change that the ear
/// would hear at once, a stop, a pause, a mute or a new volume, is spread over a few milliseconds, since a wave cut off
/// mid-swing clicks. It knows nothing of threads: the device's thread calls `Mix`, and any other call is made holding
/// the device's lock.
class SoundMixer {
public:
    static constexpr int rate = 44100;
    static constexpr int channels = 2;
    static constexpr int effectVoices = 24;
    /// How long a change of level takes to be heard in full.
    static constexpr float rampSeconds = 0.005f;
    static constexpr float effectFadeOutSeconds = 0.06f;
    static constexpr float musicFadeInSeconds = 1.5f;

    /// From the start of the wave, at a volume from 0 to 1. False with every voice busy: one more effect would not be
    /// heard anyway.
    bool Play(std::shared_ptr<const Wave> wave, float volume);
    /// Fades out every effect of that wave that is still sounding; the others go on.
    void Stop(const Wave& wave);
    /// Sounding or fading out.
    bool IsPlaying(const Wave& wave) const;
    /// Muted effects play on unheard.
    void SetEffectsMuted(bool muted);
    /// Paused effects hold where they are.
    void SetEffectsPaused(bool paused);

    /// Fades the music in from where the source is; the music before it fades out.
    void StartMusic(std::shared_ptr<SampleSource> source);
    void StopMusic();
    void SetMusicVolume(float volume);
    void SetMusicPaused(bool paused);

    /// Fills the device's buffer of interleaved stereo samples.
    void Mix(std::span<std::int16_t> out);
    /// Nothing sounds, or only what is paused and already silent, so that the device's buffers are filled with
    /// silence at once and nothing moves on. Muted effects still play on, and so keep it busy until they end.
    bool IsIdle() const;
    /// Lets go of the waves and sources that have finished, which the device's thread must not free.
    void Release();

private:
    struct Group {
        bool isMuted = false;
        bool isPaused = false;
    };

    struct Voice {
        std::shared_ptr<const Wave> wave;
        std::shared_ptr<SampleSource> source;
        /// Into the wave, or into what was last read from the source.
        std::size_t frame = 0;
        std::size_t framesRead = 0;
        std::array<std::int16_t, 512 * channels> read{};
        float volume = 0;
        /// What is heard now, moving toward what is wanted by at most `step` a frame.
        float level = 0;
        float fadeOutStep = 0;
        /// The music's fade-in, from 0 to 1.
        float fadeIn = 1;
        bool isStopping = false;
        bool isDone = true;

        bool IsSounding() const { return (wave || source) && !isDone; }
        /// Nothing that mixing it would change, heard or not.
        bool IsHeld(const Group& group) const;
        void Stop(float seconds);
        /// Null at the end.
        const std::int16_t* Frame();
        int Channels() const { return wave ? wave->channels : source->Channels(); }
    };

    static void MixVoice(Voice& voice, const Group& group, std::span<float> sum);

    std::array<Voice, effectVoices> effects;
    /// The music, and the one before it while it fades out.
    std::array<Voice, 2> music;
    Group effectsGroup;
    Group musicGroup;
    float musicVolume = 1;
};

}  // namespace PL
