#pragma once

#include "device/feedback_service.h"
#include "device/sound_service.h"

namespace PL {

class Engine;

/// Sound, music and haptics, for the whole run.
struct AudioInstaller {
    AudioInstaller(Engine& engine, Journal& journal, IPrefsPersistence& persistence, IPreferences& preferences);

    SoundSettings soundSettings;
    SoundService sound;
    MusicService music;
    LocalHaptics haptics;
    FeedbackService feedback;
};

}  // namespace PL
