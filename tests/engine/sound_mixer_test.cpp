#include "engine/services/sound_mixer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace PL {
namespace {

constexpr std::int16_t loud = 16000;

/// A wave that holds one value shows the mixer's level itself, sample by sample.
std::shared_ptr<const Wave> Steady(std::size_t frames, std::int16_t value = loud) {
    return std::make_shared<Wave>(Wave{std::vector<std::int16_t>(frames, value)});
}

/// Music of two channels that goes round a few samples, a few at a time, as a file would be read.
class Looping final : public SampleSource {
public:
    explicit Looping(std::vector<std::int16_t> left) : left(std::move(left)) {}

    int Channels() const override { return 2; }

    std::size_t Read(std::span<std::int16_t> samples) override {
        const std::size_t frames = std::min<std::size_t>(samples.size() / 2, 37);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            samples[2 * frame] = samples[2 * frame + 1] = left[std::exchange(at, (at + 1) % left.size())];
        }
        return frames;
    }

private:
    std::vector<std::int16_t> left;
    std::size_t at = 0;
};

std::size_t Frames(float seconds) {
    return static_cast<std::size_t>(seconds * SoundMixer::rate);
}

/// The left channel of the next frames; the device asks for odd sizes too.
std::vector<int> Next(SoundMixer& mixer, std::size_t frames) {
    std::vector<std::int16_t> samples(frames * SoundMixer::channels, 1);
    for (std::size_t start = 0; start < samples.size(); start += 1000 * SoundMixer::channels) {
        mixer.Mix(std::span(samples).subspan(
            start, std::min<std::size_t>(1000 * SoundMixer::channels, samples.size() - start)));
    }
    std::vector<int> left;
    for (std::size_t at = 0; at < samples.size(); at += SoundMixer::channels) {
        EXPECT_EQ(samples[at], samples[at + 1]);
        left.push_back(samples[at]);
    }
    return left;
}

int LargestStep(int before, const std::vector<int>& samples) {
    int largest = 0;
    for (const int sample : samples) {
        largest = std::max(largest, std::abs(sample - std::exchange(before, sample)));
    }
    return largest;
}

/// The most a wave of `loud` may move in a frame while its level ramps over that long.
int RampStep(float seconds) {
    return static_cast<int>(loud / (seconds * SoundMixer::rate)) + 1;
}

TEST(SoundMixer, EffectsSumAtTheirVolumesAndSaturate) {
    SoundMixer mixer;
    const auto wave = Steady(1000);
    ASSERT_TRUE(mixer.Play(wave, 0.5f));
    EXPECT_EQ(Next(mixer, 10), std::vector<int>(10, loud / 2));
    ASSERT_TRUE(mixer.Play(wave, 1));
    ASSERT_TRUE(mixer.Play(wave, 1));
    EXPECT_EQ(Next(mixer, 10), std::vector<int>(10, 32767));

    // The voices that are left are all the device has; one more is dropped, and a finished one is free again.
    for (int voice = 3; voice < SoundMixer::effectVoices; ++voice) {
        ASSERT_TRUE(mixer.Play(wave, 0));
    }
    EXPECT_FALSE(mixer.Play(wave, 1));
    Next(mixer, 1000);
    EXPECT_FALSE(mixer.IsPlaying(*wave));
    mixer.Release();
    EXPECT_TRUE(mixer.Play(wave, 1));
}

TEST(SoundMixer, AStoppedEffectFadesToSilenceWithoutAJump) {
    SoundMixer mixer;
    const auto stopped = Steady(Frames(1));
    const auto other = Steady(Frames(1), 100);
    mixer.Play(stopped, 1);
    mixer.Play(other, 1);
    EXPECT_EQ(Next(mixer, 100).back(), loud + 100);

    mixer.Stop(*stopped);
    const auto fade = Next(mixer, Frames(SoundMixer::effectFadeOutSeconds) + 10);
    EXPECT_LE(LargestStep(loud + 100, fade), RampStep(SoundMixer::effectFadeOutSeconds));
    EXPECT_GT(fade[Frames(SoundMixer::effectFadeOutSeconds) / 2], loud / 3);
    // Only the other clip is left.
    EXPECT_EQ(fade.back(), 100);
    EXPECT_FALSE(mixer.IsPlaying(*stopped));
    EXPECT_TRUE(mixer.IsPlaying(*other));
}

TEST(SoundMixer, MutedEffectsPlayOnUnheardAndPausedOnesHold) {
    SoundMixer mixer;
    const auto wave = Steady(1000);
    mixer.SetEffectsMuted(true);
    mixer.Play(wave, 1);
    EXPECT_EQ(Next(mixer, 999), std::vector<int>(999, 0));
    EXPECT_TRUE(mixer.IsPlaying(*wave));
    Next(mixer, 1);
    EXPECT_FALSE(mixer.IsPlaying(*wave));

    mixer.SetEffectsMuted(false);
    mixer.Play(wave, 1);
    Next(mixer, 500);
    mixer.SetEffectsPaused(true);
    const auto pause = Next(mixer, Frames(1));
    EXPECT_LE(LargestStep(loud, pause), RampStep(SoundMixer::rampSeconds));
    EXPECT_EQ(pause.back(), 0);
    EXPECT_TRUE(mixer.IsPlaying(*wave));

    // What was left of it, less what was heard as it ramped down and up.
    mixer.SetEffectsPaused(false);
    const auto rest = Next(mixer, 1000);
    const auto heard = std::ranges::count_if(rest, [](int sample) { return sample != 0; });
    EXPECT_NEAR(heard, 500 - Frames(SoundMixer::rampSeconds), 3);
    // It ramps up again; its end is the wave's own.
    EXPECT_LE(LargestStep(0, std::vector(rest.begin(), rest.begin() + 200)), RampStep(SoundMixer::rampSeconds));
    EXPECT_FALSE(mixer.IsPlaying(*wave));
}

TEST(SoundMixer, MusicFadesInLoopsAndPausesSmoothly) {
    SoundMixer mixer;
    // A triangle, whose loop joins without a jump of its own.
    std::vector<std::int16_t> triangle;
    for (int frame = 0; frame < 100; ++frame) {
        triangle.push_back(static_cast<std::int16_t>(100 * std::min(frame, 100 - frame)));
    }
    std::vector<int> values(triangle.begin(), triangle.end());
    mixer.SetMusicVolume(1);
    mixer.StartMusic(std::make_shared<Looping>(triangle));
    mixer.SetMusicPaused(false);
    const auto fadeIn = Next(mixer, Frames(SoundMixer::musicFadeInSeconds));
    // Halfway through the fade, at the triangle's top, it is heard at half its level.
    EXPECT_NEAR(fadeIn[33050], 5000.0 * 33050 / Frames(SoundMixer::musicFadeInSeconds), 3);

    const auto looped = Next(mixer, 300);
    for (std::size_t at = 0; at + 100 < looped.size(); ++at) {
        ASSERT_EQ(looped[at], looped[at + 100]);
    }
    auto period = std::vector(looped.begin(), looped.begin() + 100);
    std::ranges::sort(period);
    std::ranges::sort(values);
    EXPECT_EQ(period, values);

    // A new piece replaces it smoothly and then pauses without a click.
    mixer.StartMusic(std::make_shared<Looping>(std::vector<std::int16_t>{loud}));
    const auto change = Next(mixer, Frames(SoundMixer::musicFadeInSeconds));
    EXPECT_LE(LargestStep(looped.back(), change), 100 + RampStep(SoundMixer::rampSeconds));
    EXPECT_EQ(change.back(), loud);
    mixer.SetMusicPaused(true);
    const auto pause = Next(mixer, Frames(0.5f));
    EXPECT_LE(LargestStep(loud, pause), RampStep(SoundMixer::rampSeconds));
    EXPECT_EQ(pause.back(), 0);
    mixer.SetMusicPaused(false);
    mixer.SetMusicVolume(0.5f);
    const auto resumed = Next(mixer, Frames(0.1f));
    EXPECT_LE(LargestStep(0, resumed), RampStep(SoundMixer::rampSeconds));
    EXPECT_EQ(resumed.back(), loud / 2);
}

TEST(SoundMixer, IdleOnlyWhileNothingSoundsOrMovesOn) {
    SoundMixer mixer;
    EXPECT_TRUE(mixer.IsIdle());
    EXPECT_EQ(Next(mixer, 10), std::vector<int>(10, 0));

    // A muted effect is unheard but plays on to its end.
    const auto wave = Steady(1000);
    mixer.SetEffectsMuted(true);
    mixer.Play(wave, 1);
    EXPECT_FALSE(mixer.IsIdle());
    Next(mixer, 1000);
    EXPECT_TRUE(mixer.IsIdle());

    // Paused music is idle once it has ramped down, and goes on from where it was held.
    std::vector<std::int16_t> rising;
    for (int frame = 0; frame < 1000; ++frame) {
        rising.push_back(static_cast<std::int16_t>(10 * frame));
    }
    mixer.StartMusic(std::make_shared<Looping>(rising));
    Next(mixer, Frames(SoundMixer::musicFadeInSeconds) + 300);
    mixer.SetMusicPaused(true);
    EXPECT_FALSE(mixer.IsIdle());
    const auto pause = Next(mixer, Frames(SoundMixer::rampSeconds) + 1);
    EXPECT_EQ(pause.back(), 0);
    EXPECT_TRUE(mixer.IsIdle());
    EXPECT_EQ(Next(mixer, Frames(1)), std::vector<int>(Frames(1), 0));

    mixer.SetMusicPaused(false);
    EXPECT_FALSE(mixer.IsIdle());
    const auto resumed = Next(mixer, Frames(SoundMixer::rampSeconds) + 2);
    // Where the ramp down left it, 300 frames of the loop and the ramp's own.
    const int at = (Frames(SoundMixer::musicFadeInSeconds) + 300 + Frames(SoundMixer::rampSeconds) * 2 + 2) % 1000;
    EXPECT_NEAR(resumed.back(), 10 * at, 10);

    // A stop fades out before the music's voice is free, and an effect heard again wakes it too.
    mixer.StopMusic();
    EXPECT_FALSE(mixer.IsIdle());
    Next(mixer, Frames(SoundMixer::rampSeconds) + 2);
    EXPECT_TRUE(mixer.IsIdle());
    mixer.SetEffectsMuted(false);
    mixer.Play(wave, 1);
    EXPECT_FALSE(mixer.IsIdle());
    EXPECT_EQ(Next(mixer, 10), std::vector<int>(10, loud));
}

}  // namespace
}  // namespace PL
