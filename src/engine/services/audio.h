#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"

namespace PL {

class PackagedFiles;
class Scheduler;

/// The sound drivers worth asking, in SDL's names, from what the system shows of them: a sound server's socket in
/// `runtimeFolder` or one named in the environment, or the cards under `cards`. Empty where there is none, since each
/// driver that is asked in vain writes complaints of its own to standard error.
std::string SoundDriversToAsk(const std::string& runtimeFolder, const std::string& cards = "/dev/snd");

/// Effects, which overlap, and one looping piece of music. A clip's name is that of a shipped `sounds/<name>.wav`.
/// Without a sound device everything works the same, in silence.
class Audio {
public:
    /// Opening the device is slow, so it waits until the first frame has been shown. `soundCards` is where the system
    /// shows its cards.
    Audio(Scheduler& scheduler, const PackagedFiles& files, bool useDevice, std::string soundCards = "/dev/snd");
    ~Audio();

    /// In seconds; nothing for a clip that is not shipped.
    std::optional<float> ClipLength(std::string_view name);

    void PlayOneShot(std::string_view name, float volume);
    /// Muted effects play on unheard.
    void SetEffectsMuted(bool muted);
    /// Every effect of that clip that is still sounding; the others go on.
    void StopEffect(std::string_view name);

    /// Replaces the music, which then waits for `SetMusicPlaying`. An unknown name leaves none.
    void SetMusic(std::string_view name, float volume);
    /// Pauses or goes on.
    void SetMusicPlaying(bool playing);
    bool IsMusicPlaying() const { return music && isMusicWanted && !isSuspended; }
    bool AreEffectsMuted() const { return areEffectsMuted; }

    /// Holds all sound while the game is in the background.
    void SetSuspended(bool suspended);

private:
    class Mixer;

    struct Clip {
        /// The package's name of the file, which is checked before it is first read.
        std::string file;
        std::string path;
        std::optional<float> length;
    };

    Clip* Find(std::string_view name);
    /// Music that plays, or effects that aren't muted or held.
    bool CanBeHeard() const;
    void Apply();

    Scheduler& scheduler;
    const PackagedFiles& files;
    std::map<std::string, Clip, std::less<>> clips;
    const Clip* music = nullptr;
    float musicVolume = 1;
    bool isMusicWanted = false;
    bool areEffectsMuted = false;
    bool isSuspended = false;
    std::unique_ptr<Mixer> mixer;
    Connection opening;
    Connection resting;
};

}  // namespace PL
