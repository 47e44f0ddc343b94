#pragma once

#include <optional>
#include <span>
#include <vector>

#include "economy/view/shop/shop_item_view.h"
#include "engine/canvas/paged_scroll_view.h"
#include "engine/canvas/stack_layout.h"

namespace PL {

class UIShopPageScrollerItem;

/// The grid of one page.
struct PageSettings {
    int ItemsCount() const { return columns * rows; }

    int columns = 3;
    int rows = 2;
};

struct ShopPageModel {
    PageSettings settings;
    std::vector<ShopItemModel> items;
};

/// Fills the pages in order. Items for which no page is left are not shown.
std::vector<ShopPageModel> CreatePages(std::span<const ShopItemModel> items, std::span<const PageSettings> pages);

/// One page: a card for each item, and a faint hollow in each cell that is left over. It fills its parent.
class UIShopPageView final : public Widget {
public:
    UIShopPageView(Node& parent, const ShopPageModel& model, Event<const ShopItemModel&>& itemClicked);
};

/// The dots that tell which page is in view. A single page has none.
class UIShopPageScroller final : public StackLayout {
public:
    UIShopPageScroller(Node& parent, const Props& props, const PagedScrollView& scroller);

    void Configure(int count);
    int SelectedIndex() const;

private:
    void UpdateView();

    const PagedScrollView& scroller;
    std::vector<UIShopPageScrollerItem*> items;
};

/// The swipeable pages of one tab, with their dots beneath. It fills its parent.
class UIShopAdapter final : public Widget {
public:
    explicit UIShopAdapter(Node& parent);

    /// Opens at the selected item.
    void SetItems(std::vector<ShopPageModel> value);
    void ClearItems();
    void ScrollToSelectedItem();

    Event<const ShopItemModel&> itemClicked;

private:
    PagedScrollView& scroller;
    UIShopPageScroller& pageScroller;
    /// Nothing before the first `SetItems`.
    std::optional<std::vector<ShopPageModel>> pages;
};

}  // namespace PL
