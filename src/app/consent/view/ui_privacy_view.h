#pragma once

#include "sdk/system_dialog.h"

namespace PL {

class ILegalPages;

/// The first thing that a new player sees: a welcome, the links to the two documents, and the button to agree.
class UIPrivacyView final : public SystemDialog {
public:
    UIPrivacyView(Node& parent, ILegalPages& legalPages);

    /// Set when the player agrees; the view then goes by itself.
    Completion<> allowed;

private:
    void Allow();
};

}  // namespace PL
