#pragma once

#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/panel.h"

namespace PL {

/// One row of the leaderboard: the place on its plate, the name, the points and, on a paid place, its gift. Shared by
/// the standings popup and the finish screen, which also animates a row from its old values to its new ones.
class LeaderboardEntryView final : public Widget {
public:
    /// How far the middle of the place's plate stands from the row's left edge.
    static constexpr float plateX = 62;

    /// One look of a row, by place and by whether it is the player's.
    struct Style {
        float height = 112;
        Color shapeColor = Theme::cream;
        Color positionPlateTintColor = Theme::lavender;
        Color playerNameLabelColor = Theme::ink;
        float positionFontSize = 44;
        Color ratingNumberColor = Theme::white;
        float pointsFontSize = 44;
        Color frameColor = Theme::violet;
        bool withFrame = false;
        bool isFadeEnabledOnShape = false;
        Color fadeColor = Theme::night.WithAlpha(0.08f);
        /// The jagged plate of a paid place, with the gift beside the points.
        bool isRewardPlate = false;
    };

    struct Configuration {
        std::string playerName;
        int playerPoints = 0;
        /// The place, from 1.
        int ratingNumber = 0;
        Style style;
        /// Empty for a place that wins nothing.
        std::string rewardIcon;
    };

    LeaderboardEntryView(Node& parent, float width);

    void SetData(const Configuration& configuration);
    /// Swells the row while its place and points count to the new ones, then takes on the new look.
    void SetDataWithAnimation(const Configuration& configuration);
    /// The content as a whole; the row keeps its place in the list.
    void Show() { dummy.SetActive(true); }
    void Hide() { dummy.SetActive(false); }
    bool IsShown() const { return dummy.IsActive(); }

    int RatingNumber() const { return ratingNumberValue; }
    void SetRatingNumber(int value);
    int PlayerPoints() const { return playerPointsValue; }
    void SetPlayerPoints(int value);

    float animationDuration = 1;

private:
    void ApplyRewardIcon(const Configuration& configuration, bool shown);
    void ApplyPlates(const Style& style);

    Widget& dummy;
    Panel& shape;
    Image& shapeFade;
    Panel& shapeFrame;
    Image& defaultPlate;
    Image& rewardPlate;
    Label& ratingNumber;
    Label& playerName;
    Image& starsIcon;
    Label& playerPoints;
    Image& rewardIcon;
    Image& shine;
    int ratingNumberValue = 0;
    int playerPointsValue = 0;
    Tween animation;
};

/// The looks of the rows and the gifts of the paid places.
struct LeaderboardStylesSettings {
    struct RewardPositionConfiguration {
        std::string rewardSprite;
        int giftedPosition = 0;
    };

    static LeaderboardStylesSettings Default();

    const LeaderboardEntryView::Style& GetStyleByPosition(int position, bool isSelectedStyle) const;
    /// Empty for a place without a row.
    static std::string GetRewardIcon(const std::vector<RewardPositionConfiguration>& rows, int position);
    std::string GetRewardDefaultIcon(int position) const { return GetRewardIcon(rewardPositions, position); }
    float GetSmallestEntryHeight() const { return defaultStyle.height; }

    LeaderboardEntryView::Style defaultStyle;
    LeaderboardEntryView::Style selectedStyleForDefault;
    LeaderboardEntryView::Style firstPlaceEntryStyle;
    LeaderboardEntryView::Style selectedStyleForFirstPlace;
    LeaderboardEntryView::Style secondPlaceEntryStyle;
    LeaderboardEntryView::Style selectedStyleForSecondPlace;
    LeaderboardEntryView::Style thirdPlaceEntryStyle;
    LeaderboardEntryView::Style selectedStyleForThirdPlace;
    std::vector<RewardPositionConfiguration> rewardPositions;
};

}  // namespace PL
