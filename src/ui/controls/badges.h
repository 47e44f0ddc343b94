#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace PL {

class JsonFields;

/// A count on a corner of a button. With nothing left it shows a play symbol, which stands for an ad.
class UIBadge : public Widget {
public:
    explicit UIBadge(Node& parent) : UIBadge(parent, Props{}) {}
    UIBadge(Node& parent, const Props& props);

    int Value() const { return value; }
    void SetValue(int newValue);
    virtual void UpdateBadge();

    Image& background;
    Image& playIcon;
    Label& countText;

protected:
    void OnEnable() override { UpdateBadge(); }
    /// A hidden number keeps its old text.
    void ShowParts(bool showsIcon, bool showsNumber, std::string text);

private:
    int value = 0;
};

/// What an ad would give: a play symbol beside the amount.
class UILongBadge : public UIBadge {
public:
    explicit UILongBadge(Node& parent) : UILongBadge(parent, Props{}) {}
    UILongBadge(Node& parent, const Props& props);

    void UpdateBadge() override;

    std::string textFormat = "+{0}";
};

/// How many of the ads that something costs have been watched.
class UIProgressBadge final : public UIBadge {
public:
    UIProgressBadge(Node& parent, const Props& props);

    int MaxValue() const { return maxValue; }
    void SetMaxValue(int newValue);
    void UpdateBadge() override;

    Image& shortBadgeBackground;
    Image& longBadgeBackground;

private:
    int maxValue = 0;
};

/// A mark on a button that says that something behind it wants a look, or is done. It starts hidden.
class UIButtonsStateBadge final : public Image {
public:
    enum class State { None, Attention, Complete };

    struct BadgeStates {
        void MapJson(JsonFields& f);

        State state = State::None;
        std::string icon;
    };

    struct Settings {
        void MapJson(JsonFields& f);

        float alertThresholdDailyGameBtn = 60;
        float alertThresholdDailyGoalsBtn = 60;
        std::vector<BadgeStates> badgeStates;
    };

    /// On the parent's top right corner.
    UIButtonsStateBadge(Node& parent, const Settings& settings);

    /// A state without an icon changes nothing.
    void SetState(State state);

private:
    std::map<State, std::string> icons;
};

}  // namespace PL
