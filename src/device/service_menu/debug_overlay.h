#pragma once

#include <functional>

#include "engine/canvas/widget.h"

namespace PL {

class HiddenContentService;
class ILevelsController;
class IServiceMenu;
class Toggle;
class UIPopupManager;
struct LevelSignals;

/// A row of level tools over the game screen, folded away behind a switch. It is there only while the service menu
/// is enabled.
class UIDebugView final : public Widget {
public:
    struct Services {
        IServiceMenu& serviceMenu;
        UIPopupManager& popups;
        LevelSignals& signals;
        HiddenContentService& hiddenContent;
        const ILevelsController& levels;
        std::function<void()> enterSpecialLevel;
    };

    UIDebugView(Node& parent, Services services);

    /// Moves `by` levels from the one being played, and never before the first.
    void Seek(int by);

private:
    void AddButtons();
    void PassLevels(int count);

    Services services;
    Toggle& turnOnDebugToggle;
    Widget& debugContainer;
    bool hasButtons = false;
};

}  // namespace PL
