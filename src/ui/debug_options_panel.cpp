/*
 * Stores the debug options and facts, and opens or closes the view that draws them. Options live
 * in a deque, and the categories hold sorted pointers to them, which stay valid as more are added.
 * Names are turned into control ids by DebugOptionId, which FindOption uses to search.
 */
#include "ui/debug_options_panel.h"

#include <algorithm>
#include <cctype>

#include "ui/debug_options_view.h"

namespace PL {
namespace {

bool IsLower(char c) {
    // Digits count as lower case, so "Level2Boss" becomes "level2_boss". The cast matters, as a
    // negative char is not a valid argument here.
    return std::islower(static_cast<unsigned char>(c)) != 0 || std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string DebugOptionId(std::string_view name) {
    std::string id;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            // A run of other characters gives one underscore, and none at the start.
            if (!id.empty() && id.back() != '_') {
                id += '_';
            }
            continue;
        }
        // A capital that begins a word of a run such as "OnDemand" starts a new word; "MSAA" and "iOS" stay whole.
        const bool startsWord = i > 0 && IsUpper(c) && IsLower(name[i - 1]) && i + 1 < name.size() &&
                                std::islower(static_cast<unsigned char>(name[i + 1])) != 0;
        // The id can't be empty here: startsWord requires a letter or digit just before, and that
        // one has been appended.
        if (startsWord && id.back() != '_') {
            id += '_';
        }
        id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (!id.empty() && id.back() == '_') {
        id.pop_back();
    }
    return id;
}

DebugOptionsPanel::~DebugOptionsPanel() {
    if (view) {
        // The view holds a reference to this panel and pointers to its options, so it must not
        // outlive them.
        view->DestroyNow();
    }
}

void DebugOptionsPanel::AddOption(DebugOption option) {
    auto category = std::ranges::find(categories, option.category, &Category::name);
    if (category == categories.end()) {
        category = categories.insert(categories.end(), {option.category, {}});
    }
    const DebugOption& stored = options.emplace_back(std::move(option));
    // Equal priorities keep their order of arrival: adding a 10 to 10 and 20 puts it between them.
    const auto after = std::ranges::upper_bound(category->options, stored.sortPriority, {},
                                                [](const DebugOption* other) { return other->sortPriority; });
    category->options.insert(after, &stored);
}

void DebugOptionsPanel::AddInfo(std::string section, std::string name, std::string text) {
    infos.push_back({std::move(section), std::move(name), std::move(text)});
}

void DebugOptionsPanel::Initialize(Widget& screenLayer) {
    layer = &screenLayer;
}

void DebugOptionsPanel::Show() {
    if (layer && !view) {
        view = layer->Add<UIDebugOptionsView>(*this);
        visibilityChanged.Raise(true);
    }
}

void DebugOptionsPanel::Hide() {
    if (view) {
        view->Destroy();
        // Cleared before the event, so that a listener which asks IsVisible gets the new answer.
        view = {};
        visibilityChanged.Raise(false);
    }
}

bool DebugOptionsPanel::IsVisible() const {
    return static_cast<bool>(view);
}

const DebugOption* DebugOptionsPanel::FindOption(std::string_view id) const {
    for (const auto& category : categories) {
        for (const DebugOption* option : category.options) {
            // Two names can share an id, such as "Frame Rate" and "frame-rate"; the first in
            // category order is returned.
            if (DebugOptionId(option->name) == id) {
                return option;
            }
        }
    }
    return nullptr;
}

}  // namespace PL
