#include "puzzle/boosters_installer.h"

namespace PL {

BoostersInstaller::BoostersInstaller(const Services& services)
    : undo(services.scheduler, services.levels, services.ads, services.remote, services.preferences),
      extraColumn(services.scheduler, services.levels, services.preferences, services.ads, services.view.sound,
                  services.view.feedback, services.analytics),
      limitMoves(services.limitMovesLevels, undo) {
    signalHandlers += services.signals.tryUseExtraColumn.Connect([this] { extraColumn.AddItem(); });
    signalHandlers += services.signals.debugUndoAdd.Connect([this] { undo.AddAvailableCount(1); });
    signalHandlers += services.signals.debugExtraFlaskAdd.Connect([this] { extraColumn.AddAvailableCount(1); });
}

}  // namespace PL
