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

/// A quiet mark in a corner of the screen for as long as progress is not being saved. It takes no taps.
class UIUnsavedMark final : public Widget {
public:
    explicit UIUnsavedMark(Node& parent);
};

/// Keeps the player from believing that progress is safe when it is not: a disk that refuses writes is told once, and
/// marked until a write succeeds again; a store that could not be read in full is told with the place where it was
/// kept; a store made anew after its folder or its log was deleted is told with its new place, and one made anew after
/// another file took its place with where that file was kept. Lives for the whole run, above every screen.
class StorageNotices {
public:
    StorageNotices(Engine& engine, IFeedbackService& feedback, ISoundService& sound);

private:
    void Tell(const char* title, std::string message);

    IFeedbackService& feedback;
    ISoundService& sound;
    OwnedNode<Widget> root;
    UIUnsavedMark& unsavedMark;
    bool isFailureTold = false;
    Scope scope;
};

}  // namespace PL
