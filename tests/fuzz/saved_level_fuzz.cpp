/*
 * Parses the input as a saved level, drops what parsing or validation refuses and plays the rest
 * at random, undo included.
 */
#include "fuzz/play_level.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PL::LevelState state;
    try {
        state = PL::FromJson<PL::LevelState>({reinterpret_cast<const char*>(data), size});
        PL::Validate(state, state.initialData.LargestCapacity());
    } catch (const PL::JsonError&) {
        return 0;
    } catch (const PL::LevelFormatError&) {
        return 0;
    }
    PL::PlayAtRandom(state);
    return 0;
}
