#pragma once

#include <span>
#include <vector>

#include "api/economy/storage_item.h"
#include "economy/view/shop/shop_pages.h"

namespace PL {

/// One tab of the shop and the pages behind it.
struct TabSettings {
    StorageCategory tabCategory;
    /// The end of both the control's name and the title's key.
    const char* id;
    const char* icon;
    std::vector<PageSettings> pageSettings;
};

/// A tab. The active one stands taller, in the colour of the panel that it opens.
class UIShopCategoryView final : public Button {
public:
    UIShopCategoryView(Node& parent, const TabSettings& tab);

    void SetIsActive(bool value);
    void UpdateTitle();

    const StorageCategory category;
    Panel& background;

private:
    Image& shade;
    StackLayout& caption;
    Image& emblem;
    Label& title;
};

/// The row of tabs, standing on its parent's top edge.
class UIShopCategories final : public StackLayout {
public:
    UIShopCategories(Node& parent, std::span<const TabSettings> tabs);

    /// Without `force`, the tab that is selected already is left alone.
    void Select(StorageCategory category, bool notify, bool force);
    void UpdateView();

    Event<StorageCategory> categorySelected;
    Color disabledBackgroundColor = Theme::lavender;

private:
    std::vector<UIShopCategoryView*> categoryViews;
    StorageCategory selectedCategory = StorageCategory::None;
};

}  // namespace PL
