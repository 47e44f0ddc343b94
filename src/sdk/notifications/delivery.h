#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/notifications/desktop_delivery.h"

namespace PL {

/// The delivery command's work, which a timer runs at a notification's time: it shows the notification, waits for
/// the player, and on a click opens the game with the notification's link. A game that holds the data folder is
/// handed the link; otherwise one is started with it. Gives the exit status.
int DeliverNotification(const DeliveryRequest& request, const std::function<bool()>& stopped);

/// What starts the game on a click: the game beside the delivery command, on the request's folder and settings.
std::vector<std::string> GameArguments(const std::string& game, const DeliveryRequest& request);

}  // namespace PL
