#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "api/device/service_menu.h"
#include "engine/canvas/widget.h"

namespace PL {

class UIDebugOptionsView;

/// The name of an option's control: "Frame Rate 30" is "frame_rate_30" and "OnDemand Rendering" "on_demand_rendering".
std::string DebugOptionId(std::string_view name);

/// The testers' panel of the service menu: the options that features offer, by category, and a page of facts about
/// the application. It keeps whatever it is given from the start of the run, and shows once it has been initialised
/// on a layer of the screen. Every getter is asked again whenever a page is drawn, so a row never shows a stale value.
class DebugOptionsPanel final : public IDebugOptionsPanel {
public:
    struct Category {
        std::string name;
        std::vector<const DebugOption*> options;
    };

    struct InfoLine {
        std::string section;
        std::string name;
        std::string text;
    };

    static constexpr std::string_view infoTitle = "Application";

    DebugOptionsPanel() = default;
    DebugOptionsPanel(const DebugOptionsPanel&) = delete;
    DebugOptionsPanel& operator=(const DebugOptionsPanel&) = delete;
    ~DebugOptionsPanel() override;

    void AddOption(DebugOption option) override;
    void AddInfo(std::string section, std::string name, std::string text) override;
    bool IsInitialized() const override { return layer != nullptr; }

    /// `layer` covers the screen and outlives the panel.
    void Initialize(Widget& layer);
    /// Both do nothing before `Initialize`, or when the panel is already as asked.
    void Show();
    void Hide();
    bool IsVisible() const;

    /// In the order of their first option; the options of one by sort priority, then in the order they came.
    const std::vector<Category>& Categories() const { return categories; }
    const std::vector<InfoLine>& Infos() const { return infos; }
    /// The option whose control has that name, or null.
    const DebugOption* FindOption(std::string_view id) const;

private:
    /// Where the options stay put, as the open page points at them.
    std::deque<DebugOption> options;
    std::vector<Category> categories;
    std::vector<InfoLine> infos;
    Widget* layer = nullptr;
    Handle<UIDebugOptionsView> view;
};

}  // namespace PL
