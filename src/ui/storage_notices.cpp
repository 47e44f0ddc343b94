#include "ui/storage_notices.h"

#include "engine/canvas/tap_guard.h"
#include "engine/engine.h"
#include "ui/controls/buttons.h"
#include "ui/dialog_frame.h"

namespace PL {

UIStorageNoticeView::UIStorageNoticeView(Node& parent, IFeedbackService& feedback, ISoundService& sound,
                                         std::string_view titleKey, const std::string& message)
    : UIPopupView(parent, UIPopup::StorageNotice) {
    auto& frame = Add<UIDialogFrame>({.size = {860, 1040}, .title = Localize(titleKey), .ribbon = RibbonColor::Violet});
    auto& image = frame.panel.Add<Image>({.image = "notices/storage", .at = {0, 250}});
    image.Punch(image.rotation.z, 7, 0.7f, 6).SetDelay(0.15f);
    frame.panel.Add<Label>({.text = message, .at = {0, -60}, .size = {740, 300}});

    auto& okButton = frame.panel.Add<Button>({.name = "notice.close", .at = {0, -374}, .text = Localize("popup.ok")});
    okButton.Add<UISystemButtonFeedback>(okButton, feedback, sound);
    Listen(okButton.clicked, [this] {
        Hide();
        Destroy();
        IgnoreTaps(*Parent());
    });
}

StorageNotices::StorageNotices(Engine& engine, IFeedbackService& feedback, ISoundService& sound)
    : feedback(feedback),
      sound(sound),
      root(engine.canvas.Root(CanvasLayer::System).Add<Widget>({.anchor = Anchor::fill})),
      scope(engine.scheduler) {
    const auto tellKept = [this, &engine](const std::string& path) {
        Tell("popup.storage.unreadable.title", engine.strings.Format("popup.storage.unreadable", path));
    };
    if (!engine.store.KeptCopy().empty()) {
        tellKept(engine.store.KeptCopy());
    }
    scope.Listen(engine.storeCopyKept, tellKept);
    scope.Listen(engine.storeWriteRecovered, [this] { isFailureTold = false; });
    scope.Listen(engine.storeWriteFailed, [this, &engine] {
        if (!std::exchange(isFailureTold, true)) {
            Tell("popup.storage.full.title", engine.strings["popup.storage.full"]);
        }
    });
}

void StorageNotices::Tell(const char* title, std::string message) {
    // A write fails in the middle of whatever made it, which should not have a popup open under its feet.
    scope.After(
        0,
        [this, title, message = std::move(message)] {
            root->Add<UIStorageNoticeView>(feedback, sound, title, message).Show();
        },
        Clock::Real);
}

}  // namespace PL
