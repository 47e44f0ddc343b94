#pragma once

#include <functional>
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
/// of contents to jump from.
class UIDebugOptionsView final : public Widget {
public:
    UIDebugOptionsView(Node& parent, DebugOptionsPanel& panel);

    void ShowPage(int index);

private:
    /// One screenful of the panel: the contents, some rows of a category, or the facts.
    struct Page {
        enum class Kind { Contents, Options, Facts };

        Kind kind;
        std::string title;
        std::vector<const DebugOption*> rows;
    };

    void BuildPages();
    void AddContents(StackLayout& body, const Page& page);
    void AddFacts(StackLayout& body);
    void AddRow(StackLayout& body, const DebugOption& option);
    void AddValue(Widget& row, const DebugOption& option, const std::string& id);
    void AddReadOnly(Widget& row, std::string text, const std::string& id);
    void AddChoice(Widget& row, const DebugChoice& choice, const std::string& id);
    void AddNumber(Widget& row, const DebugValue<int>& value, const std::string& id);
    void AddTextField(Widget& row, std::function<void(std::string)> commit, const std::string& text,
                      const std::string& id, Vec2 at, float width);
    /// What the value's control takes of the right of its row.
    float ControlWidth(const DebugOption& option) const;
    /// After a change, as one setter may change what others show.
    void Refresh() { ShowPage(currentPage); }

    DebugOptionsPanel& panel;
    UIDialogFrame& frame;
    Label& caption;
    Button& previous;
    Button& next;
    Widget* body = nullptr;
    std::vector<Page> pages;
    int currentPage = 0;
    float rowWidth;
};

}  // namespace PL
