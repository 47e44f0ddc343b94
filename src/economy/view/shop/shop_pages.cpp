/*
 * Spreads a tab's items over pages of cards and shows those pages with a row of dots. CreatePages
 * cuts the list into page models, and UIShopAdapter turns each of them into a UIShopPageView
 * inside the scroller. A tap travels back through the adapter's itemClicked event, which the pages
 * hold by reference. The dots follow the scroller's position and are rebuilt whenever the pages
 * are.
 */
#include "economy/view/shop/shop_pages.h"

#include <algorithm>

#include "core/dev_log.h"
#include "ui/controls/sprite_switchers.h"

namespace PL {
namespace {

// Each card is this much smaller than its cell, so 12 stays free on either side. With pageMargin
// that makes 24 at the page's edge too, the same as between two cards.
constexpr float cardGap = 24;
constexpr float pageMargin = 12;
constexpr float dotsHeight = 50;
constexpr std::string_view noItemsMessage = "You must set item's before use adapter";

// Items run from the top left, but anchors count upwards, so the row is flipped. In a grid of 3 by
// 2, index 0 gets the corner (0, 1/2) and index 4 gets (1/3, 0).
Anchors CellOf(int index, const PageSettings& grid) {
    const Vec2 cell = 1.0f / Vec2(grid.columns, grid.rows);
    const Vec2 corner = cell * Vec2(index % grid.columns, grid.rows - 1 - index / grid.columns);
    return {corner, corner + cell};
}

// Asks the service through each model, so stored pages also answer for a selection made after they
// were built.
bool HoldsSelectedItem(const ShopPageModel& page) {
    return std::ranges::any_of(page.items, &ShopItemModel::IsSelected);
}

}  // namespace

std::vector<ShopPageModel> CreatePages(std::span<const ShopItemModel> items, std::span<const PageSettings> pages) {
    std::vector<ShopPageModel> filled;
    for (const PageSettings& settings : pages) {
        if (items.empty()) {
            break;
        }
        // With eight items and pages of six cells, the first page takes six and the second takes
        // two.
        const auto taken = items.first(std::min(items.size(), static_cast<size_t>(settings.ItemsCount())));
        filled.push_back({settings, {taken.begin(), taken.end()}});
        items = items.subspan(taken.size());
    }
    return filled;
}

UIShopPageView::UIShopPageView(Node& parent, const ShopPageModel& model, Event<const ShopItemModel&>& itemClicked)
    : Widget(parent, {.size = Vec2(-2 * pageMargin), .anchor = Anchor::fill}) {
    int cell = 0;
    for (const ShopItemModel& item : model.items) {
        auto& view = Add<UIShopItemView>(Props{
            .name = "shop.item." + item.item->id, .size = Vec2(-cardGap), .anchor = CellOf(cell++, model.settings)});
        view.SetData(item);
        // The model is copied into the callback, since the loop's reference is not valid for as
        // long as the card is.
        view.Listen(view.clicked, [&itemClicked, item] { itemClicked.Raise(item); });
    }
    for (; cell < model.settings.ItemsCount(); ++cell) {
        Add<Panel>({.size = Vec2(-cardGap),
                    .anchor = CellOf(cell, model.settings),
                    .style = PanelStyle::Card,
                    .color = Theme::sand.WithAlpha(0.4f)});
    }
}

UIShopPageScroller::UIShopPageScroller(Node& parent, const Props& props, const PagedScrollView& scroller)
    : StackLayout(parent, props), scroller(scroller) {
    Listen(scroller.scrolled, [this] { UpdateView(); });
}

void UIShopPageScroller::Configure(int count) {
    for (UIShopPageScrollerItem* item : std::exchange(items, {})) {
        item->SetActive(false);
        item->Destroy();
    }
    while (count > 1 && std::ssize(items) < count) {
        items.push_back(&Add<UIShopPageScrollerItem>());
    }
    UpdateView();
}

// Rounds to the nearest page: with three pages and a position of 0.3, 2 * 0.3 = 0.6 gives index 1.
int UIShopPageScroller::SelectedIndex() const {
    return RoundToInt(static_cast<float>(scroller.PageCount() - 1) * Clamp01(scroller.NormalizedPosition()));
}

void UIShopPageScroller::UpdateView() {
    for (int index = 0; UIShopPageScrollerItem * item : items) {
        item->SetSelected(index++ == SelectedIndex());
    }
}

UIShopAdapter::UIShopAdapter(Node& parent)
    : Widget(parent, {.at = {0, 8}, .size = {-30, -46}, .anchor = Anchor::fill}),
      scroller(Add<PagedScrollView>({.at = {0, dotsHeight / 2}, .size = {0, -dotsHeight}, .anchor = Anchor::fill})),
      pageScroller(Add<UIShopPageScroller>(
          StackLayout::Props{.at = {0, dotsHeight / 2 + 8}, .anchor = Anchor::bottom, .spacing = 12}, scroller)) {}

void UIShopAdapter::SetItems(std::vector<ShopPageModel> value) {
    pages = std::move(value);
    scroller.ClearPages();
    for (const ShopPageModel& page : *pages) {
        scroller.AddPage().Add<UIShopPageView>(page, itemClicked);
    }
    // The dots are counted from the scroller, so its pages have to be in place first.
    pageScroller.Configure(scroller.PageCount());
    ScrollToSelectedItem();
}

void UIShopAdapter::ClearItems() {
    if (pages) {
        SetItems({});
    } else {
        DevLog::Warn("{}", noItemsMessage);
    }
}

void UIShopAdapter::ScrollToSelectedItem() {
    if (!pages) {
        DevLog::Error("{}", noItemsMessage);
        return;
    }
    const auto page = std::ranges::find_if(*pages, HoldsSelectedItem);
    scroller.ScrollTo(page != pages->end() ? static_cast<int>(page - pages->begin()) : 0, false);
}

}  // namespace PL
