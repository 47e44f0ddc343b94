/*
 * Builds the sound, music and haptics services from the engine's parts and settings.
 */
#include "device/audio_installer.h"

#include "engine/engine.h"

namespace PL {

// Members are built in declaration order: soundSettings comes before sound and music, haptics
// before feedback, which receive them.
AudioInstaller::AudioInstaller(Engine& engine, Journal& journal, IPrefsPersistence& persistence,
                               IPreferences& preferences)
    : soundSettings(engine.settings.Get<SoundSettings>("sound")),
      sound(engine.scheduler, engine.audio, preferences, soundSettings, engine.random.Fork()),
      music(engine.audio, preferences, soundSettings),
      haptics(engine.scheduler, journal, engine.rumble),
      feedback(engine.scheduler, haptics, engine.settings.Get<HapticsLibrary>("haptics"), persistence, engine.device) {}

}  // namespace PL
