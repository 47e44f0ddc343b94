/*
 * Offers two debug options: a list of the bundle ids and a number that stores the index of the
 * bundle to use. One check guards both the input field and the write to the preferences. The
 * option callbacks capture this object, so it must outlive the options.
 */
#include "board/gameplay_service_menu.h"

#include <fmt/core.h>

#include "base/text.h"
#include "board/gameplay_settings.h"
#include "core/persistence/preferences.h"

namespace PL {

std::vector<DebugOption> GameplayServiceMenu::GetOptions() {
    const std::string category(ServiceMenuCategories::gameplay);
    // Three bundles give the label "[0-2]".
    const int last = static_cast<int>(provider.AvailableSettings().size()) - 1;
    auto index = DebugNumber(
        category, fmt::format("Settings Index [0-{}]", last),
        [this] { return preferences.SelectedGameplaySettingsIndex(); },
        [this](int value) {
            // Checked here too, so that a bad index is never stored, even if a caller passes over
            // `refusal`.
            if (Refusal(value).empty()) {
                preferences.SetSelectedGameplaySettingsIndex(value);
            }
        });
    std::get<DebugValue<int>>(index.value).refusal = [this](int value) { return Refusal(value); };
    // The bundle is chosen as the game starts.
    index.note = "Takes effect at the next start";
    return {
        DebugText(category, "Options",
                  [this] {
                      std::vector<std::string> ids;
                      for (const GameplaySettings& bundle : provider.AvailableSettings()) {
                          ids.push_back(bundle.id);
                      }
                      return Join(ids, ",\n");
                  }),
        std::move(index),
    };
}

std::string GameplayServiceMenu::Refusal(int index) const {
    const int count = static_cast<int>(provider.AvailableSettings().size());
    // With three bundles, 3 yields "No bundle 3: choose 0 to 2". Negative values are refused too,
    // among them the -1 that means no bundle was drawn yet.
    return index >= 0 && index < count ? "" : fmt::format("No bundle {}: choose 0 to {}", index, count - 1);
}

}  // namespace PL
