#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fake_device_services.h"
#include "support/stage.h"
#include "ui/popup_installer.h"

namespace PL {

using Texts = std::vector<std::string>;

/// A stage with the popup framework. Views go on `screen`, which dies before the fakes do.
class UITest : public testing::Test, public Stage {
protected:
    FakeSound sound;
    FakeFeedback feedback;
    FakeRendering rendering;
    PopupInstaller installer{Popups(), feedback, sound};
    UIPopupManager& popups = installer.manager;
    OwnedNode<Widget> screen{Screens().Add<Widget>({.anchor = Anchor::fill})};
};

}  // namespace PL
