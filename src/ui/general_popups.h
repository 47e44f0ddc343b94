#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/popup_view.h"

namespace PL {

class IFeedbackService;
class Image;
class ISoundService;
class Label;
class UITextButton;

/// Asks a yes-or-no question. Made anew for each question, and gone once it has faded out.
class UIConfirmationView final : public UIPopupView {
public:
    UIConfirmationView(Node& parent, IFeedbackService& feedback, ISoundService& sound);

    /// Before it is shown. A button without a text is left out, and `answered` may be empty.
    void Configure(std::function<void(bool)> answered, std::string message, std::optional<std::string> acceptText,
                   std::optional<std::string> declineText);

protected:
    void Dismiss() override;

private:
    void Answer(bool accepted);

    Label* messageText;
    UITextButton* acceptButton;
    UITextButton* declineButton;
    std::function<void(bool)> callback;
};

/// Tells why a rewarded ad gave nothing. Made anew for each failure, and gone with its one tap.
class UIAdsFailureView final : public UIPopupView {
public:
    UIAdsFailureView(Node& parent, IFeedbackService& feedback, ISoundService& sound);

    void Configure(std::string message);

private:
    Label* messageText;
};

/// Holds the player while a rewarded ad loads. It is not one of the popup manager's, and hiding destroys it.
class UIAdsHudView final : public UIPopupView {
public:
    using Factory = std::function<UIAdsHudView&()>;

    explicit UIAdsHudView(Node& parent);

    using UIPopupView::Show;
    void Show() override;

    float rotationTime = 2;

protected:
    void Dismiss() override;

private:
    Image* hudImage;
};

/// Shows nothing, and keeps every tap from the screens and the board.
class UIInputBlockerView final : public UIPopupView {
public:
    explicit UIInputBlockerView(Node& parent);
};

/// What covers the screen while the game starts.
class UISplashView final : public Widget {
public:
    explicit UISplashView(Node& parent);
};

}  // namespace PL
