/*
 * Checks the sound from the shipped clips to the bytes that reach a device, and the haptic
 * feedback beside it. The clips are read as raw samples and measured for loudness, clicks and
 * pitch. The services run on scheduler time, whereas an opened device works in real time, so the
 * device tests poll a recording that SDL's disk driver writes and give up after a fixed number of
 * tries. The environment decides which driver is used, so it has to be set before the Audio object
 * is built.
 */
#include "engine/services/audio.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "device/feedback_service.h"
#include "device/sound_service.h"
#include "engine/services/files.h"
#include "engine/services/rumble.h"
#include "engine/services/sound_mixer.h"
#include "support/environment.h"
#include "support/service_fixture.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

// The samples are taken to start right behind a plain header. A clip with further chunks before
// its data would have them read as sound.
constexpr size_t waveHeaderBytes = 44;

// Copying the bytes avoids reading them through a misaligned pointer. An odd last byte is dropped:
// 5 bytes give 2 samples.
std::vector<int16_t> Samples(std::string_view bytes) {
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// The lowest sample is negated as an int, so -32768 becomes 32768 without overflow. The list must
// not be empty, because minmax needs at least one element.
int Peak(const std::vector<int16_t>& samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max<int>(-low, high);
}

struct Sounds : ServiceFixture {
    std::vector<int16_t> SamplesOf(const AudioClip& clip) const {
        return Samples(files.Read("sounds/" + clip + ".wav").substr(waveHeaderBytes));
    }

    // This one is built without a device; the tests that listen to real output build their own
    // Audio with true.
    Audio audio{scheduler, files, false};
    SoundSettings shipped = settings.Get<SoundSettings>("sound");
    SoundService sound{scheduler, audio, preferences, shipped, random};
    std::vector<Sound> played;
    // It stands below the list it fills, so the list exists before the first sound can be
    // reported.
    Connection listener = sound.played.Connect([this](Sound id) { played.push_back(id); });
};

TEST_F(Sounds, EveryEffectHasAClipOfItsOwn) {
    std::set<AudioClip> clips;
    for (const auto& row : shipped.allSounds) {
        clips.insert(row.audioClip);
        sound.Play(row.soundId);
    }
    // The clips are gathered in a set, so two effects that shared one would leave it short. The
    // second check shows that every sound id was also reported as played.
    EXPECT_EQ(clips.size(), enumerators<Sound>.size());
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), enumerators<Sound>.size());
}

TEST_F(Sounds, EffectsAreSoftAndBeginAndEndInSilence) {
    for (const auto& rows :
         {shipped.allSounds, shipped.moveItemDownAudio, shipped.itemFreezeAudio, shipped.bushAccentVariantsAudio}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.audioClip);
            const auto samples = SamplesOf(row.audioClip);
            // In 16-bit samples the peak has to lie between about 1638 and 13107: loud enough to
            // hear, soft enough to leave room for other sounds. The first and last three samples
            // stay under 16, because a jump from or to silence is heard as a click.
            EXPECT_GT(Peak(samples), INT16_MAX / 20);
            EXPECT_LT(Peak(samples), INT16_MAX * 0.4);
            EXPECT_LT(Peak({samples.begin(), samples.begin() + 3}), 16);
            EXPECT_LT(Peak({samples.end() - 3, samples.end()}), 16);
        }
    }
}

TEST_F(Sounds, FourBlocksOfIceBreakingAtOnceAreNoLouderThanTheFanfare) {
    // In the worst case the four peaks fall on the same instant and add up, hence the factor of 4.
    EXPECT_LE(4 * Peak(SamplesOf("ice_column_complete")), Peak(SamplesOf("column_complete")));
}

TEST_F(Sounds, TheMusicLoopsWithoutASeam) {
    const auto samples = SamplesOf(shipped.music);
    // The two channels alternate, so the last frame starts at size - 2 and the one before it at
    // size - 4. The line through both is carried on by one step and has to meet the first frame:
    // after 100 and 110 the loop should start at 120, give or take 8.
    for (const size_t channel : {0, 1}) {
        const int last = samples[samples.size() - 2 + channel];
        const int slope = last - samples[samples.size() - 4 + channel];
        EXPECT_NEAR(samples[channel], last + slope, 8);
    }
}

TEST_F(Sounds, LandingsRiseInPitchAlongTheLongestRun) {
    ASSERT_GE(shipped.moveItemDownAudio.size(), 12);
    int previous = 0;
    for (const auto& row : shipped.moveItemDownAudio) {
        const auto samples = SamplesOf(row.audioClip);
        int waves = 0;
        // Each step from below zero to zero or above is one wave, so more of them in the same
        // stretch means a higher pitch. The stretch skips the start of the landing, and each clip
        // needs at least 7000 samples for it.
        for (size_t i = 2500; i < 7000; ++i) {
            waves += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
        }
        EXPECT_GT(waves, previous) << row.audioClip;
        previous = waves;
    }
}

TEST_F(Sounds, AnyPlayBlocksALaterOneWithoutUnisonForTheLengthOfItsClip) {
    sound.Play(Sound::ClothUp);
    // The second play comes 0.05 s before the clip ends and is dropped. After another 0.1 s the
    // clip has been over for 0.05 s, so the same request plays; the last one overlaps it and plays
    // too, because unison is allowed by default.
    RunFor(*audio.ClipLength("cloth_up") - 0.05);
    sound.Play(Sound::ClothUp, false);
    EXPECT_EQ(played.size(), 1);
    RunFor(0.1);
    sound.Play(Sound::ClothUp, false);
    sound.Play(Sound::ClothUp);
    EXPECT_EQ(played.size(), 3);
}

TEST_F(Sounds, NothingPlaysOutsideTheListOrWhileSwitchedOff) {
    // The two indices lie just outside either end of the list. Index 0 is valid and stays silent
    // only because of the switch.
    sound.PlayItemDown(-1);
    sound.PlayItemDown(static_cast<int>(shipped.moveItemDownAudio.size()));
    sound.SetIsEnabled(false);
    sound.PlayItemDown(0);
    sound.PlayBushAccent();
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(audio.AreEffectsMuted());
    // A second service built over the same preferences starts switched off, so the choice was
    // saved.
    EXPECT_FALSE(SoundService(scheduler, audio, preferences, shipped, random).IsEnabled());
}

TEST_F(Sounds, TheMusicHeedsItsSwitchAndTheBackground) {
    MusicService music(audio, preferences, shipped);
    EXPECT_TRUE(music.IsEnabled());
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.SetSuspended(true);
    EXPECT_FALSE(audio.IsMusicPlaying());
    music.SetIsEnabled(false);
    // Coming back from the background does not start the music when it was switched off in the
    // meantime.
    audio.SetSuspended(false);
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_FALSE(preferences.IsMusicEnabled());
    EXPECT_FALSE(MusicService(audio, preferences, shipped).IsEnabled());
}

TEST_F(Sounds, AnEffectReachesTheDeviceAndAMissingDeviceDoesNoHarm) {
    const TempFolder folder;
    const auto recording = folder / "output.raw";
    // The file counts as heard once it holds any byte other than zero; a missing file counts as
    // silence.
    const auto heard = [&] { return ReadFile(recording).value_or("").find_first_not_of('\0') != std::string::npos; };
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    // The run without a device comes first, while nothing has been recorded yet.
    for (const bool hasDevice : {false, true}) {
        setenv("SDL_AUDIODRIVER", hasDevice ? "disk" : "none", 1);
        Audio speakers(scheduler, files, true);
        RunFor(0.2);
        // This service is gone at the end of the statement, yet the clip plays on, because the
        // speakers hold it.
        SoundService(scheduler, speakers, preferences, shipped, random).PlayBackground("column_complete");
        for (int tries = 0; hasDevice && !heard() && tries < 1000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(heard(), hasDevice);
        speakers.StopEffect("column_complete");
        if (hasDevice) {
            // Past what the device had taken already, four of its buffers, there is only silence, although the clip
            // had most of its length to go.
            const size_t stoppedAt = ReadFile(recording)->size() + 4 * 4096;
            // The file has to grow past the point first. Otherwise the search would start beyond
            // its end and find nothing, whatever the device went on to play.
            for (int tries = 0; ReadFile(recording)->size() < stoppedAt + 4096 && tries < 1000; ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            EXPECT_EQ(ReadFile(recording)->find_first_not_of('\0', stoppedAt), std::string::npos);
        }
        // These calls are only expected to return, with a device and without one.
        speakers.SetMusic(shipped.music, 1);
        speakers.SetMusicPlaying(true);
        speakers.SetSuspended(true);
    }
}

TEST_F(Sounds, WithNothingToHearTheDeviceRestsWhileAMutedEffectPlaysOnToBeHeardFromWhereItGot) {
    const TempFolder folder;
    const auto recording = folder / "output.raw";
    const Environment driver("SDL_AUDIODRIVER", "disk");
    const Environment file("SDL_DISKAUDIOFILE", recording);
    // A buffer of 23 ms each millisecond, so that seconds of sound are recorded at once.
    const Environment fast("SDL_DISKAUDIODELAY", "1");
    const auto recorded = [&] { return ReadFile(recording).value_or("").size(); };
    const auto grows = [&] {
        const size_t before = recorded();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return recorded() > before;
    };
    Audio speakers(scheduler, files, true);
    RunFor(0.2);
    speakers.SetEffectsMuted(true);
    // One second after muting the device still records; after 2.5 s in all it has closed. The rest
    // therefore begins somewhere between the two, not at the moment of muting.
    RunFor(1);
    EXPECT_TRUE(grows());
    RunFor(1.5);
    EXPECT_FALSE(grows());

    // Five seconds long and loud throughout; four of them pass unheard with the device closed.
    speakers.PlayOneShot("hold_repair_button", 1);
    // The muted clip moves on with the scheduler, so one of its five seconds is left when the
    // sound returns.
    RunFor(4);
    EXPECT_FALSE(grows());
    speakers.SetEffectsMuted(false);
    constexpr size_t bytesPerSecond = SoundMixer::rate * SoundMixer::channels * sizeof(int16_t);
    for (int tries = 0; recorded() < 3 * bytesPerSecond && tries < 1000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto samples = Samples(*ReadFile(recording));
    const auto loud = [](int16_t sample) { return std::abs(sample) > 100; };
    const auto first = std::ranges::find_if(samples, loud);
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), loud);
    ASSERT_NE(first, samples.end());
    // Counted from the front, the reverse iterator gives the position just after the last loud
    // sample. With loud samples from index 10 to 19 that is 20 - 10 = 10 samples, and dividing by
    // rate times channels turns them into seconds.
    const double heardSeconds = static_cast<double>(samples.rend() - last - (first - samples.begin())) /
                                (SoundMixer::rate * SoundMixer::channels);
    EXPECT_NEAR(heardSeconds, 1, 0.1);

    // In the background no frame runs, so the device rests at once, and wakes with the game.
    speakers.SetSuspended(true);
    EXPECT_FALSE(grows());
    speakers.SetSuspended(false);
    EXPECT_TRUE(grows());
}

TEST(SoundDrivers, OnlyThoseWithAServerOrACardToTalkToAreAsked) {
    // A server named in the machine's own environment would add a driver to every case below.
    unsetenv("PULSE_SERVER");
    unsetenv("PIPEWIRE_REMOTE");
    struct Case {
        std::vector<std::string> files;
        const char* drivers;
    };
    for (const auto& [files, drivers] :
         std::vector<Case>{{{}, ""},
                           {{"pulse/native"}, "pulseaudio"},
                           {{"pipewire-0"}, "pipewire"},
                           {{"cards"}, "alsa"},
                           {{"pulse/native", "pipewire-0", "cards"}, "pulseaudio,pipewire,alsa"}}) {
        const TempFolder folder;
        for (const std::string& file : files) {
            // The name "pulse/native" lies in a folder of its own, which has to exist before the
            // file can be written.
            std::filesystem::create_directories(std::filesystem::path(folder / file).parent_path());
            WriteFile(folder / file, "");
        }
        EXPECT_EQ(SoundDriversToAsk(folder.path, folder / "cards"), drivers) << testing::PrintToString(files);
    }
    EXPECT_EQ(SoundDriversToAsk("", ""), "");
    // A server named in the environment is enough for its driver to be asked, without a file to
    // show for it.
    const Environment named("PULSE_SERVER", "unix:/elsewhere");
    EXPECT_EQ(SoundDriversToAsk("", ""), "pulseaudio");
}

TEST_F(Sounds, AGameWithNothingToPlayOnSaysSoOnceInItsOwnWordsAndAsksNoDriver) {
    const TempFolder runtime;
    const Environment emptyRuntime("XDG_RUNTIME_DIR", runtime.path);
    // An earlier test in the same process may have left a driver set, and a named driver would
    // change what is asked.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("PULSE_SERVER");
    unsetenv("PIPEWIRE_REMOTE");
    testing::internal::CaptureStderr();
    {
        // The machine's own cards, if it has any, stay out of it.
        Audio speakers(scheduler, files, true, runtime / "snd");
        RunFor(0.2);
        speakers.PlayOneShot("column_complete", 1);
    }
    // The speakers are gone by now, so the whole text from opening to closing is compared, and a
    // message that came twice would fail.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "no sound: there is neither a sound server nor a sound card, so the game plays in silence\n");
}

struct Feedback : ServiceFixture {
    // Each call builds a new service over the same persistence, as a restart of the game would.
    FeedbackService Start() { return {scheduler, haptics, library, persistence, device}; }

    // Each entry becomes its name, a colon, its pattern and a space, so the expected texts end in
    // a space.
    std::string Patterns() const {
        std::string patterns;
        for (const auto& entry : journal.Entries("haptics")) {
            patterns += entry.name + ":" + entry.Param("pattern") + " ";
        }
        return patterns;
    }

    Rumble rumble{RumblePads::None};
    LocalHaptics haptics{scheduler, journal, rumble};
    HapticsLibrary library = settings.Get<HapticsLibrary>("haptics");
};

TEST_F(Feedback, IsOffAtFirstAndDropsRequestsThatComeTooSoon) {
    auto feedback = Start();
    const auto request = [&](double after, FeedbackType type) {
        scheduler.AdvanceRealTime(after);
        feedback.CustomVibrate(type);
    };
    // The feedback is still off here, so this request leaves no entry.
    request(1, FeedbackType::Selection);
    feedback.SetIsEnabled(true);
    request(1, FeedbackType::ColumnComplete);
    // This comes 0.1 s after a pattern that played and is dropped. The next one comes 0.07 s later
    // and plays, 0.17 s after the last that played, so a dropped request does not start the wait
    // anew.
    request(0.1, FeedbackType::Selection);
    request(0.07, FeedbackType::SoftImpact);
    EXPECT_EQ(Patterns(), "clip:ColumnComplete preset:SoftImpact ");
    EXPECT_TRUE(Start().IsEnabled());
}

TEST_F(Feedback, AKindWithoutARecordPlaysTheDefault) {
    // Only the first record is left, so Selection has none and the default pattern plays in its
    // place.
    library.hapticDatas.resize(1);
    auto feedback = Start();
    feedback.SetIsEnabled(true);
    RunFor(1);
    feedback.CustomVibrate(FeedbackType::Selection);
    RunFor(1);
    feedback.Vibrate();
    RunFor(1);
    // Now neither the kind nor the default has a record, and nothing plays: the list keeps its two
    // entries.
    feedback.defaultFeedback = FeedbackType::SoftImpact;
    feedback.CustomVibrate(FeedbackType::Selection);
    EXPECT_EQ(Patterns(), "preset:LightImpact preset:LightImpact ");
}

TEST_F(Feedback, CannotBeSwitchedOnOnATablet) {
    EXPECT_TRUE(Start().Allowed());
    // The width is changed before the second service is built. That service refuses the switch,
    // and the refusal leaves no key in the store.
    device.screenWidth = 720;
    auto feedback = Start();
    EXPECT_FALSE(feedback.Allowed());
    feedback.SetIsEnabled(true);
    EXPECT_FALSE(feedback.IsEnabled());
    EXPECT_FALSE(store.HasKey("vibro_enabled_key"));
}

}  // namespace
}  // namespace PL
