#pragma once

#include "base/json.h"
#include "ui/controls/badges.h"

namespace PL {

/// The tuning that several views share: the member "views" of the settings.
struct UIViewsSettings {
    struct ShinySettings {
        void MapJson(JsonFields& f) { f("rotation", rotation); }

        /// Degrees.
        float rotation = 65;
    };

    void MapJson(JsonFields& f) {
        f("badge", badge);
        f("shiny", shiny);
    }

    UIButtonsStateBadge::Settings badge;
    ShinySettings shiny;
};

}  // namespace PL
