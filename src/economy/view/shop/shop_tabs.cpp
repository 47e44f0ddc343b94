/*
 * Draws the shop's row of tabs and remembers which one is selected. A tap goes to Select, which
 * stores the category, redraws the row and then raises categorySelected for whoever fills the
 * shelves. No tab is active until the first Select.
 */
#include "economy/view/shop/shop_tabs.h"

namespace PL {
namespace {

constexpr Vec2 tabSize{292, 124};
constexpr Vec2 disabledPosition{0, -25};
// A tab shrinks towards its top edge: 170 * 0.9 = 153, and lowered by 25 it ends 178 below the
// row's top, still past the row's height of 124.
constexpr float disabledScale = 0.9f;
constexpr float activeFontSize = 48;
// Larger than the active size because the whole tab is scaled: 50 * 0.9 gives 45 on screen, next
// to 48.
constexpr float disabledFontSize = 50;
constexpr Color disabledMainColor = Theme::ink.WithAlpha(0.85f);

}  // namespace

UIShopCategoryView::UIShopCategoryView(Node& parent, const TabSettings& tab)
    : Button(parent, {.name = std::string("shop.tab.") + tab.id, .size = tabSize, .color = ButtonColor::None}),
      category(tab.tabCategory),
      // Longer than the row, which cuts it off, so that no gap opens under a tab that shrinks.
      background(face.Add<Panel>(
          {.size = {tabSize.x, 170}, .anchor = Anchor::top, .pivot = {0.5f, 1}, .style = PanelStyle::Tab})),
      shade(background.Add<Image>(
          {.image = "shop/tab_shade", .at = {0, -88}, .size = {0, 40}, .anchor = Anchor::alongTop})),
      caption(background.Add<StackLayout>({.at = {0, -53}, .anchor = Anchor::top, .spacing = 12})),
      emblem(caption.Add<Image>({.image = tab.icon, .size = Vec2(50)})),
      title(caption.Add<Label>({.style = TextStyle::Heading, .wrap = false})) {}

void UIShopCategoryView::SetIsActive(bool value) {
    shade.SetActive(!value);
    emblem.color = title.look.color = value ? Theme::ink : disabledMainColor;
    title.fontSize = value ? activeFontSize : disabledFontSize;
    background.SetAt(value ? Vec2(0) : disabledPosition);
    background.scale = Vec3(value ? 1 : disabledScale);
}

void UIShopCategoryView::UpdateTitle() {
    // The control's name doubles as the key, such as shop.tab.rings, so renaming the control
    // changes its title.
    title.SetText(Localize(name));
}

UIShopCategories::UIShopCategories(Node& parent, std::span<const TabSettings> tabs)
    : StackLayout(parent, {.at = {0, -2}, .anchor = Anchor::top, .pivot = {0.5f, 0}, .spacing = 0}) {
    clipsChildren = true;
    for (const TabSettings& tab : tabs) {
        auto& view = Add<UIShopCategoryView>(tab);
        Listen(view.clicked, [this, &view] { Select(view.category, true, false); });
        categoryViews.push_back(&view);
    }
}

void UIShopCategories::Select(StorageCategory category, bool notify, bool force) {
    // The new category is stored before the check, so that UpdateView and the listeners already
    // see it.
    if (std::exchange(selectedCategory, category) == category && !force) {
        return;
    }
    UpdateView();
    if (notify) {
        categorySelected.Raise(category);
    }
}

void UIShopCategories::UpdateView() {
    for (UIShopCategoryView* view : categoryViews) {
        const bool isActive = view->category == selectedCategory;
        view->SetIsActive(isActive);
        view->background.color = isActive ? Theme::cream : disabledBackgroundColor;
        view->UpdateTitle();
    }
}

}  // namespace PL
