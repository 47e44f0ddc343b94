#pragma once

namespace PL {

class SafeAreaSource;
class Widget;
struct PopupInstaller;

/// Where a feature puts its views: the screens' root, as large as the screen and under the popups, the safe area that
/// keeps them clear of the screen's cut-outs, and the popups over both. A feature with screens of its own is given all
/// three together.
struct UIRoots {
    Widget& screens;
    const SafeAreaSource& safeArea;
    PopupInstaller& popups;
};

}  // namespace PL
