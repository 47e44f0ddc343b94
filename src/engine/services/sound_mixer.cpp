/*
 * Mixes voices, each a wave or a streamed source with its own level, into 16-bit stereo. Calls
 * such as `Play`, `Stop` and the mute and pause setters change only the state of voices and
 * groups; `Mix` then moves each level toward its goal frame by frame and adds the samples up. A
 * voice that ends is marked done but keeps its wave or source until `Release` drops it or a new
 * sound takes its place.
 */
#include "engine/services/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/math.h"

namespace PL {
namespace {

// The step that goes from 0 to 1 in that time: 0.005 s is 220.5 frames, so about 0.0045 a frame.
constexpr float PerFrame(float seconds) {
    return 1 / (seconds * SoundMixer::rate);
}

// Stops exactly at the goal instead of passing it, which the tests for a level of 0 in `MixVoice`
// and `IsHeld` rely on.
float MoveTowards(float from, float to, float step) {
    return to > from ? std::min(to, from + step) : std::max(to, from - step);
}

// The sum of several loud voices can leave the 16-bit range: 40000 becomes 32767 rather than
// wrapping round to a negative sample.
std::int16_t ToSample(float value) {
    constexpr float lowest = std::numeric_limits<std::int16_t>::min();
    constexpr float highest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::lround(std::clamp(value, lowest, highest)));
}

}  // namespace

// The step is scaled by the present level, so a quiet voice takes as long to fade as a loud one.
// From level 0 the step is 0, and the next mix ends the voice at once.
void SoundMixer::Voice::Stop(float seconds) {
    isStopping = true;
    fadeOutStep = level * PerFrame(seconds);
}

// A stopping voice is not held even at level 0, as it takes one more mix to mark it done.
bool SoundMixer::Voice::IsHeld(const Group& group) const {
    return !IsSounding() || (level == 0 && group.isPaused && !isStopping);
}

const std::int16_t* SoundMixer::Voice::Frame() {
    const auto channels = static_cast<std::size_t>(Channels());
    if (wave) {
        return frame < wave->Frames() ? &wave->samples[frame * channels] : nullptr;
    }
    // Both counters start at 0, so the first call reads as well. A read of no frames leaves them
    // equal, and the null below ends the voice.
    if (frame == framesRead) {
        frame = 0;
        framesRead = source->Read(read);
    }
    return frame < framesRead ? &read[frame * channels] : nullptr;
}

bool SoundMixer::Play(std::shared_ptr<const Wave> wave, float volume) {
    // A finished voice counts as free even while it still holds its wave.
    const auto voice = std::ranges::find_if(effects, [](const Voice& one) { return !one.IsSounding(); });
    if (voice == effects.end() || !wave) {
        return false;
    }
    const float clamped = Clamp01(volume);
    *voice = {.wave = std::move(wave),
              .volume = clamped,
              // A muted effect starts unheard rather than ramping down from its volume.
              .level = effectsGroup.isMuted || effectsGroup.isPaused ? 0 : clamped,
              .isDone = false};
    return true;
}

void SoundMixer::Stop(const Wave& wave) {
    for (Voice& voice : effects) {
        // Stopping a fading voice again would work out a smaller step from its lowered level and
        // drag the fade out.
        if (voice.IsSounding() && voice.wave.get() == &wave && !voice.isStopping) {
            voice.Stop(effectFadeOutSeconds);
        }
    }
}

bool SoundMixer::IsPlaying(const Wave& wave) const {
    return std::ranges::any_of(effects,
                               [&](const Voice& voice) { return voice.IsSounding() && voice.wave.get() == &wave; });
}

void SoundMixer::SetEffectsMuted(bool muted) {
    effectsGroup.isMuted = muted;
}

void SoundMixer::SetEffectsPaused(bool paused) {
    effectsGroup.isPaused = paused;
}

void SoundMixer::StartMusic(std::shared_ptr<SampleSource> source) {
    // Comes first, so that the new piece is not faded out with the old one; with a null source
    // nothing more happens.
    StopMusic();
    // Both may be fading out after quick changes; the quieter goes first.
    Voice& voice = !music[0].IsSounding()   ? music[0]
                   : !music[1].IsSounding() ? music[1]
                                            : *std::ranges::min_element(music, {}, &Voice::level);
    if (source) {
        voice = {
            .source = std::move(source), .volume = musicVolume, .level = musicVolume, .fadeIn = 0, .isDone = false};
    }
}

void SoundMixer::StopMusic() {
    for (Voice& voice : music) {
        if (voice.IsSounding() && !voice.isStopping) {
            voice.Stop(rampSeconds);
        }
    }
}

void SoundMixer::SetMusicVolume(float volume) {
    musicVolume = Clamp01(volume);
    for (Voice& voice : music) {
        if (!voice.isStopping) {
            voice.volume = musicVolume;
        }
    }
}

void SoundMixer::SetMusicPaused(bool paused) {
    musicGroup.isPaused = paused;
}

void SoundMixer::Mix(std::span<std::int16_t> out) {
    // With the sound off the device still asks for a buffer every 23 ms, and mixing it sample by sample would be most
    // of what a still game costs.
    if (IsIdle()) {
        std::ranges::fill(out, std::int16_t{0});
        return;
    }
    // On the stack, since the device's thread must not wait for the heap.
    std::array<float, 256 * channels> sum;
    // A part is at most 512 samples, a whole number of stereo frames, so each part starts on a
    // left sample. A buffer of 2048 samples takes four, and the voices carry their state from one
    // to the next.
    for (std::size_t start = 0; start < out.size(); start += sum.size()) {
        const auto part = out.subspan(start, std::min(sum.size(), out.size() - start));
        const auto mixed = std::span(sum).first(part.size());
        std::ranges::fill(mixed, 0.0f);
        for (Voice& voice : effects) {
            MixVoice(voice, effectsGroup, mixed);
        }
        for (Voice& voice : music) {
            MixVoice(voice, musicGroup, mixed);
        }
        std::ranges::transform(mixed, part.begin(), ToSample);
    }
}

bool SoundMixer::IsIdle() const {
    return std::ranges::all_of(effects, [&](const Voice& voice) { return voice.IsHeld(effectsGroup); }) &&
           std::ranges::all_of(music, [&](const Voice& voice) { return voice.IsHeld(musicGroup); });
}

// Voices marked done are skipped by `MixVoice`, so nothing reads what is dropped here.
void SoundMixer::Release() {
    for (Voice& voice : effects) {
        if (voice.isDone) {
            voice.wave.reset();
        }
    }
    for (Voice& voice : music) {
        if (voice.isDone) {
            voice.source.reset();
        }
    }
}

void SoundMixer::MixVoice(Voice& voice, const Group& group, std::span<float> sum) {
    if (!voice.IsSounding()) {
        return;
    }
    // With one channel the index `1 - mono` is 0, which puts the same sample on both sides; with
    // two it is 1, the right one.
    const int mono = voice.Channels() == 1 ? 1 : 0;
    const float step = voice.isStopping ? voice.fadeOutStep : PerFrame(rampSeconds);
    const float goal = voice.isStopping || group.isMuted || group.isPaused ? 0 : voice.volume;
    for (std::size_t at = 0; at < sum.size(); at += channels) {
        voice.level = MoveTowards(voice.level, goal, step);
        // Tested before the pause, so that a voice stopped in a paused group still ends and frees
        // its place.
        if (voice.level == 0 && voice.isStopping) {
            voice.isDone = true;
            return;
        }
        // Returning before `Frame` keeps the position. A muted voice has no such exit, so it moves
        // on unheard.
        if (voice.level == 0 && group.isPaused) {
            // Silent now, so it can hold where it is.
            return;
        }
        const std::int16_t* frame = voice.Frame();
        if (frame == nullptr) {
            voice.isDone = true;
            return;
        }
        const float gain = voice.level * voice.fadeIn;
        sum[at] += static_cast<float>(frame[0]) * gain;
        sum[at + 1] += static_cast<float>(frame[1 - mono]) * gain;
        voice.fadeIn = std::min(1.0f, voice.fadeIn + PerFrame(musicFadeInSeconds));
        // For a source the comparison is with 0, which the raised counter never equals, so a
        // source ends by a null frame instead. A wave is done along with its last frame, without
        // waiting for the next mix.
        if (++voice.frame == (voice.wave ? voice.wave->Frames() : 0)) {
            voice.isDone = true;
            return;
        }
    }
}

}  // namespace PL
