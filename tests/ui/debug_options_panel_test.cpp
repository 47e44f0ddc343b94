/*
 * Registers debug options on a panel as data, shows the panel on the fixture's screen and works it
 * as a user would, by tapping controls whose ids are made from the option names. The options write
 * to plain fields of the fixture, so the effect of a tap is read there and a refusal is read from
 * the screen. The panel has to be initialised before it can be shown. The layout tests walk from
 * page to page with the next button and measure what they find by control name, widget type and
 * nesting, so a change to any of these can break them even if the pages look the same.
 */
#include "ui/debug_options_panel.h"

#include <algorithm>
#include <map>
#include <optional>

#include <fmt/core.h>

#include "engine/canvas/button.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/stack_layout.h"
#include "engine/canvas/text_input.h"
#include "ui_fixture.h"

namespace PL {
namespace {

TEST(DebugOptionId, NamesTheControlInSnakeCase) {
    // Spaces and punctuation in a row become one underscore, with none left at the end: "Index
    // [0-3]" gives index_0_3. A capital after a small letter starts a new word, as in "OnDemand",
    // but "iOS" stays whole.
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"Frame Rate 30", "frame_rate_30"},
        {"OnDemand Render Interval", "on_demand_render_interval"},
        {"MSAA 2", "msaa_2"},
        {"iOS Firebase Debug", "ios_firebase_debug"},
        {"RatingNextDay", "rating_next_day"},
        {"Add 1000 gold", "add_1000_gold"},
        {"Settings Index [0-3]", "settings_index_0_3"},
    };
    for (const auto& [name, id] : cases) {
        EXPECT_EQ(DebugOptionId(name), id) << name;
    }
}

/// A panel on the stage, with a few options of each kind that write to `log`.
class DebugPanel : public UITest {
protected:
    DebugPanel() {
        panel.AddOption(DebugAction("Levels", "Complete Level", [this] { log += "complete;"; }));
        panel.AddOption(DebugNumber("Levels", "Level Index", [this] { return number; }, [this](int n) { number = n; }));
        panel.AddOption(
            DebugToggle("Utilities", "Ads Enabled", [this] { return flag; }, [this](bool on) { flag = on; }));
        // Registered after the other Levels options but with a lower priority, so it has to come
        // out first while the other two keep their order.
        panel.AddOption({.name = "First", .category = "Levels", .sortPriority = -1});
        // Has a getter and no setter, so its row only shows the value.
        panel.AddOption(DebugNumber("Utilities", "Interval", [] { return 2; }));
    }

    std::vector<std::string> Names(size_t category) const {
        std::vector<std::string> names;
        for (const DebugOption* option : panel.Categories().at(category).options) {
            names.push_back(option->name);
        }
        return names;
    }

    DebugOptionsPanel panel;
    std::string log;
    int number = 4;
    bool flag = false;
};

TEST_F(DebugPanel, KeepsCategoriesInTheirFirstOrderAndOptionsByPriority) {
    ASSERT_EQ(panel.Categories().size(), 2U);
    EXPECT_EQ(panel.Categories()[0].name, "Levels");
    EXPECT_EQ(Names(0), (std::vector<std::string>{"First", "Complete Level", "Level Index"}));
    EXPECT_EQ(panel.FindOption("ads_enabled")->name, "Ads Enabled");
    EXPECT_EQ(panel.FindOption("none"), nullptr);
}

TEST_F(DebugPanel, OpensOnlyOnceInitialisedAndTellsWhenItShows) {
    std::vector<bool> shown;
    const Connection listener = panel.visibilityChanged.Connect([&](bool isVisible) { shown.push_back(isVisible); });
    // Before Initialize a show does nothing and tells nobody, so the list of changes below starts
    // with the later show.
    panel.Show();
    EXPECT_FALSE(panel.IsVisible());
    panel.Initialize(*screen);
    panel.Show();
    // The second show of an open panel must not be reported again: only one true comes before the
    // false of the close button.
    panel.Show();
    RunFor(0.5);
    EXPECT_TRUE(CanTap("panel.category.levels"));
    ASSERT_TRUE(TapControl("panel.close"));
    RunFor(0.2);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

TEST_F(DebugPanel, RowsActAndShowTheirValuesAfresh) {
    panel.Initialize(*screen);
    panel.Show();
    RunFor(0.5);
    ASSERT_TRUE(TapControl("panel.category.levels"));
    ASSERT_TRUE(TapControl("panel.option.complete_level"));
    ASSERT_TRUE(TapControl("panel.option.level_index.plus"));
    ASSERT_TRUE(TapControl("panel.option.level_index.minus"));
    ASSERT_TRUE(TapControl("panel.option.level_index.minus"));
    EXPECT_EQ(log, "complete;");
    // 4 goes up to 5 and then down twice, to 3; each tap has to start from the current value and
    // not from the one the row was built with.
    EXPECT_EQ(number, 3);
    // A category that fits follows the one before on its page.
    ASSERT_TRUE(TapControl("panel.option.ads_enabled"));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(CanTap("panel.option.interval")) << "a row without a setter has no control";
}

TEST_F(DebugPanel, ARefusedValueStaysAsItWasAndItsRowSaysWhy) {
    auto bundle = DebugNumber("Gameplay", "Bundle", [this] { return number; }, [this](int n) { number = n; });
    // An empty string accepts the number and any other text refuses it and is shown as the reason.
    // The option is built without such a check, so it is put into the stored value; std::get
    // throws if that value isn't an int one.
    std::get<DebugValue<int>>(bundle.value).refusal = [](int n) { return n > 5 ? fmt::format("No bundle {}", n) : ""; };
    panel.AddOption(std::move(bundle));
    panel.Initialize(*screen);
    panel.Show();
    RunFor(0.5);
    ASSERT_TRUE(TapControl("panel.category.gameplay"));
    // 4 becomes 5, the highest number accepted. The next plus asks for 6, which is refused, and
    // the number stays at 5.
    ASSERT_TRUE(TapControl("panel.option.bundle.plus"));
    EXPECT_FALSE(Shows("No bundle 5"));
    ASSERT_TRUE(TapControl("panel.option.bundle.plus"));
    EXPECT_EQ(number, 5);
    EXPECT_TRUE(Shows("No bundle 6"));
    ASSERT_TRUE(TapControl("panel.option.bundle"));
    // The typed digits go behind the 5 already in the field, so Enter offers 512.
    Type("12");
    input.Post(KeyCode::Enter);
    RunFor(0.2);
    EXPECT_EQ(number, 5);
    EXPECT_TRUE(Shows("No bundle 512"));
    // Counts down from the 5 that was kept, not from the refused 512, and so gives 4.
    ASSERT_TRUE(TapControl("panel.option.bundle.minus"));
    EXPECT_EQ(number, 4);
    EXPECT_FALSE(Shows("No bundle 512")) << "a value taken clears the reason";
}

TEST_F(DebugPanel, TheContentsFillTheirPageOneCategoryToALineWhileAllFit) {
    for (const char* name : {"Ads", "Skins", "Daily Game Type", "Localization", "Post Processing", "Application"}) {
        panel.AddOption(DebugAction(name, fmt::format("Reset {}", name), [] {}));
    }
    panel.Initialize(*screen);
    panel.Show();
    RunFor(0.5);
    std::vector<Rect> categories;
    Rect frame;
    screen->ForEach<Button>([&](const Button& button) {
        if (button.name.starts_with("panel.category.")) {
            categories.push_back(button.ScreenBounds());
        } else if (button.name == "panel.close") {
            // The close button's parent serves as the panel's frame; the other layout tests find
            // it the same way.
            frame = static_cast<const Widget*>(button.Parent())->ScreenBounds();
        }
    });
    // Six categories from the loop and two from the fixture. It has to be an assertion that ends
    // the test, since taking the minimum of an empty list below would be undefined.
    ASSERT_EQ(categories.size(), 8U);
    for (const Rect& category : categories) {
        EXPECT_EQ(category.min.x, categories.front().min.x) << "one to a line";
    }
    // The y axis points up, so the smallest min.y is the bottom edge of the lowest button. In a
    // frame 1000 high that edge must lie less than 250 above the frame's bottom.
    const float lowest = std::ranges::min(categories, {}, [](const Rect& r) { return r.min.y; }).min.y;
    EXPECT_LT(lowest - frame.min.y, 0.25f * (frame.max.y - frame.min.y)) << "the page's lower part is left empty";
}

TEST_F(DebugPanel, CategoriesFollowOneAnotherWholeAndNoTextShrinksOnAnyPage) {
    // Thirty rows with long names and a note each make the category run over several pages and put
    // the text sizes to the test.
    for (int i = 1; i <= 30; ++i) {
        auto row = DebugToggle("Long", fmt::format("Interstitials Shown Count Option {}", i), [] { return true; });
        row.note = "Only kept; changes nothing";
        panel.AddOption(std::move(row));
    }
    panel.AddOption(DebugAction("Last", "First of the last", [] {}));
    panel.AddOption(DebugAction("Last", "Second of the last", [] {}));
    panel.Initialize(*screen);
    panel.Show();
    RunFor(0.5);
    ASSERT_TRUE(TapControl("panel.category.last"));
    // Both options must be within reach after one jump, so this short category isn't split between
    // two pages.
    EXPECT_TRUE(CanTap("panel.option.first_of_the_last") && CanTap("panel.option.second_of_the_last"));
    panel.Hide();
    RunFor(0.5);
    panel.Show();
    int pages = 1;
    // The tap on the next button fails on the last page, and that ends the walk. The counter
    // starts at 1 and rises after every page, the last included, so more than 4 at the end means
    // at least four pages seen.
    for (bool more = true; more; ++pages) {
        RunFor(0.2);
        // Made anew for each page, so sizes are compared only between buttons of the same page.
        std::map<float, float> buttonTextByHeight;
        screen->ForEach<Label>([&](const Label& label) {
            if (!label.IsEnabled() || label.Text().empty()) {
                return;
            }
            EXPECT_FALSE(label.Overflows()) << label.Text();
            if (const auto* button = label.FindInParents<Button>()) {
                // The buttons of a kind share one size.
                const float size = label.Layout().fontSize;
                // The first label in a button of a given height stores its font size. For later
                // ones try_emplace leaves that entry alone and returns it, so they are compared
                // with the first.
                EXPECT_EQ(buttonTextByHeight.try_emplace(button->Size().y, size).first->second, size) << label.Text();
            } else if (label.FindInParents<TextInput>() == nullptr) {
                // The size used in the layout must be the size asked for; a smaller one means the
                // text was shrunk to fit. Text inputs are exempt.
                EXPECT_EQ(label.Layout().fontSize, label.fontSize) << "shrunk: " << label.Text();
            }
        });
        more = TapControl("panel.next");
    }
    EXPECT_GT(pages, 4) << "the long category goes on over pages";
}

TEST_F(DebugPanel, EveryPageKeepsTheMarginsOfTheOtherDialogs) {
    // As far in as the other dialogs keep their texts and buttons from the panel's sides and bottom.
    constexpr float margin = 60;
    for (int i = 1; i <= 30; ++i) {
        panel.AddOption(DebugToggle("Long", fmt::format("Option {}", i), [] { return true; }));
    }
    // Ten categories, as many as the game's, fill the contents' page.
    for (const char* name : {"Ads", "Skins", "Daily Game Type", "Localization", "Post Processing", "Last"}) {
        panel.AddOption(DebugAction(name, fmt::format("Reset {}", name), [] {}));
    }
    panel.Initialize(*screen);
    panel.Show();
    for (bool more = true; more; more = TapControl("panel.next")) {
        RunFor(0.5);
        Widget* frame = nullptr;
        screen->ForEach<Button>([&](Button& button) {
            if (button.name == "panel.close") {
                frame = static_cast<Widget*>(button.Parent());
            }
        });
        ASSERT_NE(frame, nullptr);
        const Rect outer = frame->ScreenBounds();
        // Turns the margin from the frame's own units into screen units: a frame 600 wide that
        // takes up 300 on the screen gives an inset of 30.
        const float inset = margin * (outer.max.x - outer.min.x) / frame->Size().x;
        int rows = 0;
        // Checks the left, right and bottom margins but not the top. An inactive row is neither
        // checked nor counted.
        const auto check = [&](const Widget& row, const std::string& what) {
            if (!row.IsActive()) {
                return;
            }
            ++rows;
            const Rect bounds = row.ScreenBounds();
            EXPECT_GE(bounds.min.x - outer.min.x, inset) << what;
            EXPECT_GE(outer.max.x - bounds.max.x, inset) << what;
            EXPECT_GE(bounds.min.y - outer.min.y, inset) << what;
        };
        frame->ForEach<Widget>([&](const Widget& widget) {
            const auto* button = dynamic_cast<const Button*>(&widget);
            // The prefix alone would also match the plus and minus controls, so an option's button
            // counts as a row only if it is wider than 300. Other rows are panels, known by their
            // place two levels below the frame.
            if (button != nullptr && (button->name.starts_with("panel.category.") ||
                                      (button->name.starts_with("panel.option.") && button->Size().x > 300))) {
                check(widget, button->name);
            } else if (dynamic_cast<const Panel*>(&widget) != nullptr && &widget != frame &&
                       widget.Parent()->Parent() == frame) {
                check(widget, "a row");
            }
        });
        // Without this a page on which no row was recognised would pass with nothing measured.
        EXPECT_GT(rows, 0);
    }
}

TEST_F(DebugPanel, APageOfFewRowsShortensThePanelBelowThemAndKeepsItsTopInPlace) {
    panel.Initialize(*screen);
    panel.Show();
    std::optional<float> top;
    for (bool more = true; more; more = TapControl("panel.next")) {
        RunFor(0.5);
        Widget* frame = nullptr;
        float lowest = 0;
        screen->ForEach<Button>([&](Button& button) {
            if (button.name == "panel.close") {
                frame = static_cast<Widget*>(button.Parent());
            }
        });
        ASSERT_NE(frame, nullptr);
        const Rect outer = frame->ScreenBounds();
        // Starts at the frame's top and moves down to the bottom edge of the lowest row. A page
        // with no row found would therefore measure as empty over its whole height.
        lowest = outer.max.y;
        frame->ForEach<Widget>([&](const Widget& widget) {
            const auto* button = dynamic_cast<const Button*>(&widget);
            // A row, or a section's heading.
            const bool isRow = (button != nullptr && button->name.starts_with("panel.")) ||
                               (dynamic_cast<const Panel*>(&widget) != nullptr && &widget != frame) ||
                               (dynamic_cast<const Label*>(&widget) != nullptr &&
                                dynamic_cast<const StackLayout*>(widget.Parent()) != nullptr);
            if (isRow && widget.IsEnabled()) {
                lowest = std::min(lowest, widget.ScreenBounds().min.y);
            }
        });
        // No more below the last row than the rim that every page keeps.
        const float unit = outer.Width() / frame->Size().x;
        EXPECT_LE(lowest - outer.min.y, 120 * unit) << dynamic_cast<const Label*>(canvas.Find("panel.page"))->Text();
        // The first page has no earlier top and is compared with its own. Each later page is
        // compared with the one before it.
        EXPECT_NEAR(outer.max.y, top.value_or(outer.max.y), 0.5f) << "the arrows stay where they were";
        top = outer.max.y;
    }
}

}  // namespace
}  // namespace PL
