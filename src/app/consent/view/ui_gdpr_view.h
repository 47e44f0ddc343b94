#pragma once

#include "ui/popup_view.h"

namespace PL {

class ILegalPages;

/// The short form of the question: agree, or read more.
class UIGdprMiniView final : public UIView {
public:
    explicit UIGdprMiniView(Node& parent);

    Event<> onReadMoreEvent;
    Event<> onAgreeEvent;
};

/// The whole question, with both answers and the way to the privacy policy.
class UIGdprFullView final : public UIView {
public:
    explicit UIGdprFullView(Node& parent);

    Event<> onAgreeEvent;
    Event<> onCancelEvent;
    Event<> onPrivacyPolicyEvent;
};

/// Asks for consent to the processing of personal data, and is gone once it has been answered and has faded out.
class UIGdprView final : public UIPopupView {
public:
    UIGdprView(Node& parent, ILegalPages& legalPages);

    void Show() override;

    Completion<bool> answer;

private:
    void OnAgree();
    void OnReadMore();
    void OnCloseScreen(bool consent);

    Widget& panel;
    UIGdprMiniView& miniView;
    UIGdprFullView& fullView;
};

}  // namespace PL
