#pragma once

#include <string>

#include "engine/canvas/image.h"

namespace PL {

class Camera;
class IReskinService;
class Sprite;

/// Gives a widget a trimming: an image that stays hidden until a skin has a picture for `elementId`.
Image& AddTrimming(Widget& host, const IReskinService& reskinService, const std::string& elementId,
                   const Image::Props& place);

/// Gives a full-screen widget the place where a skin puts its weather and scenery. It goes behind what the widget holds
/// from then on.
Widget& AddSeasonalScenery(Widget& host, const IReskinService& reskinService);

/// The same for the game: on its background, so that no snowflake ever hides a ring's mark.
Widget& AddSeasonalSceneryBehindBoard(Node& background, const Camera& camera, const Widget& canvas,
                                      const IReskinService& reskinService);

/// Lets a sprite in the world wear what a skin has for `elementId`, for as long as the sprite lives.
void DressWorldSprite(Sprite& sprite, const IReskinService& reskinService, const std::string& elementId);

/// Puts trimmings on a button, dialog or ribbon of the theme, so that no screen has to know about seasons.
void DressThemedWidget(Widget& widget, const IReskinService& reskinService);

}  // namespace PL
