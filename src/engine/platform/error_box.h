#pragma once

#include <string>

namespace PL {

/// Tells of an error that stopped the game in a window of its own, with the message wrapped to fit, and waits for the
/// player to close it. It is drawn by SDL's renderer with `fontFile`, so that it needs neither OpenGL ES, which may be
/// what failed, nor a desktop tool: SDL's own box needs X's core fonts, which few desktops still have, and otherwise
/// runs zenity. Needs the video system; throws if the window can't be shown.
void ShowErrorBox(const std::string& title, const std::string& message, const std::string& fontFile);

}  // namespace PL
