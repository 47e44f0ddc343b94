#include "fuzz/play_level.h"
#include "puzzle/rules/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Mutated Base64 rarely stays Base64, so input that starts like a record skips that step.
    const bool isRecord = size > 0 && data[0] < ' ';
    PL::LevelData level;
    try {
        level = isRecord ? PL::ReadLevelRecord({data, size}).ConvertToLevelData()
                         : PL::DecodeLevelLine({reinterpret_cast<const char*>(data), size});
    } catch (const PL::LevelFormatError&) {
        return 0;
    }
    PL::PlayAtRandom({level});
    return 0;
}
