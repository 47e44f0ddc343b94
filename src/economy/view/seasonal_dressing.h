#pragma once

#include <string>

#include "engine/canvas/image.h"

namespace PL {

class IReskinService;

/// Gives a widget a trimming: an image that stays hidden until a skin has a picture for `elementId`.
Image& AddTrimming(Widget& host, const IReskinService& reskinService, const std::string& elementId,
                   const Image::Props& place);

/// Gives a full-screen widget the place where a skin puts its weather and scenery. It goes behind what the widget holds
/// from then on.
Widget& AddSeasonalScenery(Widget& host, const IReskinService& reskinService);

/// Puts trimmings on a button, dialog or ribbon of the theme, so that no screen has to know about seasons.
void DressThemedWidget(Widget& widget, const IReskinService& reskinService);

}  // namespace PL
