/*
 * Counts frames and sums their durations since the last reset, from a callback run every frame.
 */
#include "core/view/fps_counter.h"

namespace PL {

DebugFpsCounter::DebugFpsCounter(Scheduler& scheduler)
    : everyFrame(scheduler.EveryFrame([this, &scheduler] {
          ++levelFrameCount;
          levelTime += scheduler.DeltaTime();
      })) {}

void DebugFpsCounter::Reset() {
    levelFrameCount = 0;
    levelTime = 0;
}

}  // namespace PL
