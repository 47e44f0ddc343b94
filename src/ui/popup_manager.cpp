/*
 * Builds popups by id, brings them to the front and keeps track of the open ones. Requests by id
 * go through `Fetch`, which has the factory build or reuse the view, and `Hook`, which waits for
 * the view's next show and next hide. Those two events keep `activePopups` up to date and are
 * passed on as `popupShow` and `popupHide`.
 */
#include "ui/popup_manager.h"

#include <algorithm>

#include "base/enum.h"

namespace PL {

UIPopupView& UIPopupFactory::Create(UIPopup popupId) {
    if (!IsEnumerator(popupId)) {
        throw std::logic_error("No implementation for " + EnumName(popupId));
    }
    const auto found = bindings.find(popupId);
    if (found == bindings.end()) {
        throw std::runtime_error("Failed to resolve popup with id: " + EnumName(popupId));
    }
    Binding& binding = found->second;
    // A single popup is built on its first request, and again if its instance has been destroyed
    // since, which leaves the handle null.
    if (!binding.isSingle || !binding.instance) {
        binding.instance = binding.build(root);
    }
    return *binding.instance;
}

UIPopupManager::UIPopupManager(UIPopupFactory& popupFactory)
    : popupFactory(popupFactory), scope(popupFactory.root.scheduler) {}

UIPopupView& UIPopupManager::Create(UIPopup popup, bool show) {
    UIPopupView& view = Fetch(popup);
    Hook(view);
    if (show) {
        view.Show();
    }
    return view;
}

UIPopupView& UIPopupManager::EnqueuePopup(UIPopup popupId, QueueType queueType) {
    UIPopupView& view = Fetch(popupId);
    // Comes before `Hook`, because even a new view raises `onHide` here and would use up the hook
    // meant for its real closing.
    view.Hide(false);
    Hook(view);
    EnqueuePopup(view, queueType);
    return view;
}

void UIPopupManager::EnqueuePopup(UIPopupView& popupView, QueueType queueType) {
    popupViewsQueue.push_back({popupView, queueType});
}

Task<> UIPopupManager::DequeuePopupAsync() {
    for (bool first = true; !popupViewsQueue.empty(); first = false) {
        const QueueItem item = popupViewsQueue.front();
        // With Single A, Chain B and Single C queued, a pass shows A and B and stops at C. C is
        // not popped yet, so it opens the next pass.
        if (item.queueType == QueueType::Single && !first) {
            break;
        }
        popupViewsQueue.pop_front();
        if (const Handle<UIPopupView> view = item.popupView) {
            view->Show();
            // The view may be destroyed while it is waited for, so the handle is tested first.
            // `IsVisible` turns false as a fade-out begins, so the next popup may appear during
            // the fade.
            co_await scope.WaitUntil([view] { return !view || !view->IsVisible(); });
        }
    }
}

bool UIPopupManager::IsPopupActive(UIPopup popup) const {
    return std::ranges::count(ActivePopups(), popup) > 0;
}

std::vector<UIPopup> UIPopupManager::ActivePopups() const {
    std::vector<UIPopup> ids;
    for (const Handle<UIPopupView>& view : activePopups) {
        if (view) {
            ids.push_back(view->PopupId());
        }
    }
    return ids;
}

UIPopupView& UIPopupManager::Fetch(UIPopup popup) {
    UIPopupView& view = popupFactory.Create(popup);
    view.MoveToFront();
    return view;
}

void UIPopupManager::Hook(UIPopupView& view) {
    hooks.remove_if([](const Connection& hook) { return !hook.IsConnected(); });
    HookOnce(view.onShow, &UIPopupManager::OnPopupShow);
    HookOnce(view.onHide, &UIPopupManager::OnPopupHide);
}

void UIPopupManager::HookOnce(const Event<UIPopupView&>& event, void (UIPopupManager::*hook)(UIPopupView&)) {
    // A list never moves its elements, so the callback can hold a reference to its own connection
    // while others are added and removed.
    Connection& connection = hooks.emplace_back();
    connection = event.Connect([this, &connection, hook](UIPopupView& view) {
        connection.Disconnect();
        (this->*hook)(view);
    });
}

void UIPopupManager::OnPopupShow(UIPopupView& view) {
    activePopups.emplace_back(view);
    popupShow.Raise(view);
}

void UIPopupManager::OnPopupHide(UIPopupView& view) {
    // A single popup created and shown twice is listed twice, and its hide then runs two hooks
    // that erase one entry each. A view that was hooked but never shown has no entry, and its hide
    // is still announced.
    if (const auto entry = std::ranges::find(activePopups, &view, &Handle<UIPopupView>::Get);
        entry != activePopups.end()) {
        activePopups.erase(entry);
    }
    popupHide.Raise(view);
}

}  // namespace PL
