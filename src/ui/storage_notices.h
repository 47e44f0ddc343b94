#pragma once

#include <string>
#include <string_view>

#include "base/scope.h"
#include "ui/popup_view.h"

namespace PL {

class Engine;
class IFeedbackService;
class ISoundService;

/// Tells the player what the store could not do. Made anew for each notice, and gone with its one tap. It is not one
/// of the popup manager's, since it may have to cover the first start's welcome.
class UIStorageNoticeView final : public UIPopupView {
public:
    UIStorageNoticeView(Node& parent, IFeedbackService& feedback, ISoundService& sound, std::string_view titleKey,
                        const std::string& message);
};

/// Keeps the player from believing that progress is safe when it is not: a disk that refuses writes is told once, until
/// a write succeeds again, and a store that could not be read in full is told with the place where it was kept. Lives
/// for the whole run, above every screen.
class StorageNotices {
public:
    StorageNotices(Engine& engine, IFeedbackService& feedback, ISoundService& sound);

private:
    void Tell(const char* title, std::string message);

    IFeedbackService& feedback;
    ISoundService& sound;
    OwnedNode<Widget> root;
    bool isFailureTold = false;
    Scope scope;
};

}  // namespace PL
