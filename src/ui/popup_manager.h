#pragma once

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ui/popup_view.h"

namespace PL {

/// The table of how each popup is built. All are built under one root, when they are first asked for.
class UIPopupFactory {
public:
    /// Adds the view to `root`.
    using Template = std::function<UIPopupView&(Node& root)>;

    explicit UIPopupFactory(Widget& root) : root(root) {}

    /// One instance serves every request.
    void BindSingle(UIPopup popup, Template build) { bindings[popup] = {std::move(build), true}; }
    /// Every request makes a new instance, which is to destroy itself.
    void BindNew(UIPopup popup, Template build) { bindings[popup] = {std::move(build), false}; }

    /// Throws for an id that is not bound.
    UIPopupView& Create(UIPopup popupId);

    Widget& root;

private:
    struct Binding {
        Template build;
        bool isSingle = false;
        Handle<UIPopupView> instance;
    };

    std::map<UIPopup, Binding> bindings;
};

/// The template of a view that is constructed from these services, which must outlive the factory.
template <class T, class... Services>
UIPopupFactory::Template PopupTemplate(Services&... services) {
    return [&services...](Node& root) -> UIPopupView& { return root.Add<T>(services...); };
}

/// Hands out popups by id, knows which are open, and keeps a queue of those that wait their turn. Each `Create` counts
/// one showing: a popup that its own code shows again later is not listed as open.
class UIPopupManager {
public:
    enum class QueueType {
        /// Opens a pass over the queue, and waits for the next one if anything has been shown in this one.
        Single,
        /// Follows whatever was shown before it.
        Chain,
    };

    explicit UIPopupManager(UIPopupFactory& popupFactory);

    /// Brings the view in front of the other popups.
    UIPopupView& Create(UIPopup popup, bool show = true);

    /// Null if the view is not a `T`.
    template <class T>
    T* Create(UIPopup popup, bool show = true) {
        return dynamic_cast<T*>(&Create(popup, show));
    }

    template <class T, std::derived_from<BaseViewParams> P>
    T* Create(UIPopup popup, P viewParams, bool show = true) {
        UIPopupView& view = Create(popup, false);
        auto* receiver = dynamic_cast<IPopupViewWithParameters<P>*>(&view);
        if (receiver == nullptr) {
            throw std::logic_error("Popup must implement IPopupViewWithParameters");
        }
        receiver->SetParams(std::move(viewParams));
        if (show) {
            view.Show();
        }
        return dynamic_cast<T*>(&view);
    }

    UIPopupView& EnqueuePopup(UIPopup popupId, QueueType queueType);
    /// For a view that was created already.
    void EnqueuePopup(UIPopupView& popupView, QueueType queueType);
    /// Shows queued popups one after another, as far as their types allow.
    Task<> DequeuePopupAsync();

    bool IsAnyPopupActive() const { return !ActivePopups().empty(); }
    bool IsPopupActive(UIPopup popup) const;
    /// In the order they were shown.
    std::vector<UIPopup> ActivePopups() const;

    Event<UIPopupView&> popupShow;
    Event<UIPopupView&> popupHide;

private:
    struct QueueItem {
        Handle<UIPopupView> popupView;
        QueueType queueType;
    };

    UIPopupView& Fetch(UIPopup popup);
    void Hook(UIPopupView& view);
    void HookOnce(const Event<UIPopupView&>& event, void (UIPopupManager::*hook)(UIPopupView&));
    void OnPopupShow(UIPopupView& view);
    void OnPopupHide(UIPopupView& view);

    UIPopupFactory& popupFactory;
    std::deque<QueueItem> popupViewsQueue;
    std::vector<Handle<UIPopupView>> activePopups;
    std::list<Connection> hooks;
    Scope scope;
};

}  // namespace PL
