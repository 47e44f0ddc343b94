#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "api/device/service_menu.h"
#include "engine/canvas/widget.h"

namespace PL {

class Button;
class DebugOptionsPanel;
class Label;
class StackLayout;
class UIDialogFrame;

/// What the panel shows while it is open: one page at a time, with arrows to the next and the one before, and a page
/// of contents to jump from. Categories follow one another down the pages, so that each page is about full; one that
/// fits on a page is never split. Texts of one kind have one size everywhere.
class UIDebugOptionsView final : public Widget {
public:
    UIDebugOptionsView(Node& parent, DebugOptionsPanel& panel);

    void ShowPage(int index);

private:
    /// Rows of one category.
    struct Section {
        std::string title;
        std::vector<const DebugOption*> rows;
    };

    /// One screenful of the panel: the contents, the rows of some categories, or the facts.
    struct Page {
        enum class Kind { Contents, Options, Facts };

        Kind kind;
        std::string title;
        std::vector<Section> sections;
        /// The facts follow its rows, on the last page of options that has room for them.
        bool hasFacts = false;
    };

    /// What a page's rows may take of the panel's height.
    float PageRoom() const;
    /// Makes the panel as tall as the page that it shows needs.
    void FitPanelTo(StackLayout& page);
    void BuildPages();
    /// Where the rows of a category go, on a new page unless they fit whole after those before.
    void PlaceCategory(const std::string& name, std::span<const DebugOption* const> options, float room);
    void AddContents(StackLayout& body);
    /// Below a heading for each of their sections but `section`, which the page already shows.
    void AddFacts(StackLayout& body, std::string section);
    void AddHeading(StackLayout& body, const std::string& title);
    void AddRow(StackLayout& body, const DebugOption& option);
    void AddValue(Widget& row, const DebugOption& option, const std::string& id);
    void AddReadOnly(Widget& row, std::string text, const std::string& id);
    void AddChoice(Widget& row, const DebugChoice& choice, const std::string& id);
    void AddNumber(Widget& row, const DebugOption& option, const DebugValue<int>& value, const std::string& id);
    /// Sets the value unless it is refused, in which case the row says why.
    void SetNumber(const DebugOption& option, const DebugValue<int>& value, int number);
    void AddTextField(Widget& row, std::function<void(std::string)> commit, const std::string& text,
                      const std::string& id, Vec2 at, float width);
    /// What the value's control takes of the right of its row.
    float ControlWidth(const DebugOption& option) const;
    float NameWidth(const DebugOption& option) const;
    /// Of a value that is only shown.
    float ValueWidth() const { return rowWidth * 0.45f; }
    /// Of a text of that size that wraps within `width`.
    float TextHeight(const std::string& text, float width, float fontSize) const;
    /// Of the name and the control: more for a name or a value of several lines.
    float TopHeight(const DebugOption& option) const;
    /// With the line of its note, or of the reason why a value was refused.
    float RowHeight(const DebugOption& option) const;
    /// After a change, as one setter may change what others show.
    void Refresh() { ShowPage(currentPage); }

    DebugOptionsPanel& panel;
    UIDialogFrame& frame;
    Label& caption;
    Button& previous;
    Button& next;
    Widget* body = nullptr;
    std::vector<Page> pages;
    /// Of the last page, what its rows have left.
    float roomLeft = 0;
    int currentPage = 0;
    /// Why the last value typed into a row was refused, until one is taken.
    std::map<const DebugOption*, std::string> refusals;
    float rowWidth;
    /// Of the panel with its tallest page, at which the pages are laid out; a shorter page takes less of it.
    float fullHeight;
};

}  // namespace PL
