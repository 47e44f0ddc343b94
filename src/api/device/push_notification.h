#pragma once

#include <string>

#include "api/device/push_type.h"
#include "base/date_time.h"
#include "base/json.h"

namespace PL {

/// The pictures of a notification, by the names of the icons that ship with the game.
struct PushIconData {
    void MapJson(JsonFields& f) {
        f("AndroidLargeIcon", androidLargeIcon);
        f("AndroidSmallIcon", androidSmallIcon);
        f("IosBigPictureFileName", iosBigPictureFileName);
    }

    bool operator==(const PushIconData&) const = default;

    std::string androidLargeIcon;
    std::string androidSmallIcon;
    /// Carried for stored lists of other builds; nothing here shows it.
    std::string iosBigPictureFileName;
};

/// One local notification of the game. There is at most one of each kind, so two are equal when their kinds are.
struct PushNotification {
    void MapJson(JsonFields& f) {
        f("Id", id);
        f("Title", title);
        f("Body", body);
        f("FireTime", fireTime);
        f("IconData", iconData);
    }

    bool operator==(const PushNotification& other) const { return id == other.id; }

    /// The kind.
    PushType id = PushType::Default;
    std::string title;
    std::string body;
    /// Local.
    DateTime fireTime;
    PushIconData iconData;
};

/// A notification that was handed to the device, with the device's id for it, which is not its kind.
struct PendingPushData {
    void MapJson(JsonFields& f) {
        f("Id", id);
        f("Push", push);
    }

    int id = 0;
    PushNotification push;
};

}  // namespace PL

template <>
struct std::hash<PL::PushNotification> {
    size_t operator()(const PL::PushNotification& push) const noexcept { return std::hash<PL::PushType>()(push.id); }
};
