#include "core/performance/fps_counter.h"

namespace PL {

DebugFpsCounter::DebugFpsCounter(Scheduler& scheduler)
    : everyFrame(scheduler.EveryFrame([this, &scheduler, last = scheduler.Now()]() mutable {
          ++levelFrameCount;
          // Summing the rounded frame times would make a steady 60 a hair less, which analytics cuts to 59.
          levelTime += scheduler.Now() - last;
          last = scheduler.Now();
      })) {}

void DebugFpsCounter::Reset() {
    levelFrameCount = 0;
    levelTime = 0;
}

}  // namespace PL
