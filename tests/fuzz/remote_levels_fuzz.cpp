/*
 * Parses the input as remote levels and plays at random what Find returns for each entry's mode
 * and position.
 */
#include "fuzz/play_level.h"
#include "puzzle/levels/remote_levels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PL::RemoteLevelsData remote;
    try {
        remote = PL::FromJson<PL::RemoteLevelsData>({reinterpret_cast<const char*>(data), size});
    } catch (const PL::JsonError&) {
        return 0;
    }
    for (const PL::RemoteLevelData& entry : remote.levels) {
        // An entry that Find does not return makes value() throw, which ends the run as a failure.
        PL::PlayAtRandom({remote.Find(entry.mode, entry.position).value()});
    }
    return 0;
}
