/*
 * Draws the panel of the day's goals: a countdown, a row for each goal and the gift.
 * `ShowIfActivated` enables the panel, sets up the timer and fills the content; after that, goal
 * updates and timer ticks lead back to `RefreshContent`, which rebuilds the rows and then the gift
 * from the services. Each row compares the goal's count with the one kept in the service's
 * completion history and counts up the difference. A row that moved sets `isAnyProgressChanged`,
 * which makes the refresh end with a shine over the background.
 */
#include "daily/goals/view/daily_goals_widget.h"

#include <algorithm>

#include <fmt/format.h>

#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"
#include "base/text.h"
#include "core/dev_log.h"
#include "core/utils/rect_transform_extensions.h"
#include "daily/goals/daily_goals_analytics.h"
#include "engine/canvas/panel.h"
#include "ui/controls/timer.h"

namespace PL {
namespace {

constexpr Vec2 panelSize{900, 470};
constexpr Vec2 rowSize{670, 96};
// Shifts the rows left to make room for the gift. They span -440 to 230 across the panel, and the
// gift, 200 wide around 332, begins at 232.
constexpr float rowsX = -105;
// The number of entries is the number of goals the panel can show. The rows stand 104 apart and
// are 96 high, which leaves a gap of 8.
constexpr std::array rowsY{82.0f, -22.0f, -126.0f};
constexpr Color rowColor = Theme::white.WithAlpha(0.08f);
constexpr Color fillBlack{0, 0, 0, 1};
/// Black would vanish on the dark panel, so the locked gift is drawn in pale shades of itself.
constexpr Color lockedTint = Theme::lavender.WithAlpha(0.6f);

}  // namespace

void GoalInfoAnimator::PlayUpdateInfoAnimation(int fromValue, int toValue, std::function<void(int)> changeValue,
                                               float delay) {
    // The old number is set at once, so it stands through the delay. This call must also come
    // before `changeValue` is moved into the last callback.
    changeValue(fromValue);
    NewSequence()
        .AppendInterval(delay)
        .AppendCallback([this] {
            soundService.Play(Sound::IncreaseCounter);
            feedbackService.CustomVibrate(FeedbackType::LightImpact);
        })
        .Append(Punch(progressLabel.scale, Vec3(config.punchFactor), config.updateInfoDuration, 0, 0))
        .InsertCallback(delay + config.updateInfoDuration * config.changeValueDelay,
                        [toValue, changeValue = std::move(changeValue)] { changeValue(toValue); });
}

// The count and the check mark share one spot, so only one of them may be active at a time.
// `progressLabel` has to be declared before `animator` in the class, because the animator is built
// with a reference to it.
GoalInfoWidget::GoalInfoWidget(Node& parent, ISoundService& soundService, IFeedbackService& feedbackService)
    : Widget(parent, {.size = rowSize}),
      descriptionLabel(Add<Label>({.at = {-rowSize.x / 2 + 30, 0},
                                   .size = {470, 88},
                                   .pivot = {0, 0.5f},
                                   .style = TextStyle::Light,
                                   .fontSize = 40,
                                   .color = Theme::white,
                                   .align = TextAlign::Left})),
      progressLabel(Add<Label>({.at = {rowSize.x / 2 - 85, 0},
                                .size = {150, 80},
                                .style = TextStyle::Title,
                                .fontSize = 46,
                                .color = Theme::gold,
                                .wrap = false})),
      checkMark(Add<Image>({.image = "ui/badge_check", .at = {rowSize.x / 2 - 85, 0}, .size = Vec2(70)})),
      animator(Add<GoalInfoAnimator>(progressLabel, soundService, feedbackService)) {
    // The card is added after the texts, so it is moved to the first place among the siblings to
    // lie behind them.
    Add<Panel>({.size = rowSize, .style = PanelStyle::Card, .color = rowColor, .radius = 30}).SetSiblingIndex(0);
}

void GoalInfoWidget::Setup(const Configuration& configuration) {
    if (configuration.state == State::Completed) {
        SetupAsCompleted(configuration);
    } else {
        SetupAsInProcess(configuration);
    }
}

// A completed row shows no count, so it does not count up either, even if the last steps were made
// since the panel was last seen.
void GoalInfoWidget::SetupAsCompleted(const Configuration& configuration) {
    checkMark.SetActive(true);
    progressLabel.SetActive(false);
    descriptionLabel.SetText(configuration.description);
}

void GoalInfoWidget::SetupAsInProcess(const Configuration& configuration) {
    checkMark.SetActive(false);
    progressLabel.SetActive(true);
    SetProgressInfo(configuration.completedCount, configuration.targetCount);
    descriptionLabel.SetText(configuration.description);
    // The count set above is already the final one; the animator puts the earlier one back and
    // then counts up. With 2 shown before, 5 done and a target of 10, the label goes from 2/10 to
    // 5/10.
    if (configuration.IsProgressChanged()) {
        // Copied, because the callback runs after the caller's configuration is gone.
        const int target = configuration.targetCount;
        animator.PlayUpdateInfoAnimation(
            configuration.prevCompletedCount, configuration.completedCount,
            [this, target](int value) { SetProgressInfo(value, target); }, configuration.animationDelay);
    }
}

void GoalInfoWidget::SetProgressInfo(int completedCount, int targetCount) {
    progressLabel.SetText(fmt::format("{}<color=#ffffff>/{}</color>", completedCount, targetCount));
}

// `dummy` is `rewardPoint` under a second name. The reward point is added first, so the lock and
// the check mark lie over the gift, and they are its siblings, so they do not scale with it.
RewardGiftDecorator::RewardGiftDecorator(Node& parent)
    : Widget(parent, {.size = Vec2(200)}),
      rewardPoint(Add<Widget>({.size = Vec2(200)})),
      dummy(rewardPoint),
      lockIcon(Add<Image>({.image = "ui/icon_lock", .at = {0, -20}, .size = Vec2(64), .color = Theme::white})),
      checkMarkIcon(Add<Image>({.at = {62, -62}, .size = Vec2(76)})),
      trophyBadge(checkMarkIcon.Add<GiftDailyTrophyBadge>(checkMarkIcon)) {
    trophyBadge.SetSprite("ui/badge_check");
}

// Runs at every refresh of the panel, so the gift of the last run is destroyed before `reward`
// makes a new one under `rewardPoint`. The configured animation matters only when the gift is
// ready to claim.
void RewardGiftDecorator::Setup(const Configuration& configuration) {
    for (const auto& child : rewardPoint.Children()) {
        child->Destroy();
    }
    preview = configuration.reward(rewardPoint);
    switch (configuration.state) {
    case RewardClaimStatus::Unavailable:
        SetupForLockedState();
        return;
    case RewardClaimStatus::Claimed:
        // A gift that is found claimed already is just drawn so; the punch is kept for the moment
        // of the claim.
        PlayClaimedAnimation(false);
        return;
    case RewardClaimStatus::ReadyToClaim:
        break;
    }
    if (configuration.animation == AnimationType::Punch) {
        SetupForReadyToClaimState();
        PlayPunchAnimation(0);
    } else if (configuration.animation == AnimationType::Unlock) {
        PlayUnlockAnimation();
    }
}

// Puts the gift back to the middle of `rewardPoint` at full size, so that each state starts from
// the same pose. `Setup` must have run before this or any method that calls it, since the preview
// is null until then.
void RewardGiftDecorator::MoveRewardToTarget() {
    preview->SetParent(rewardPoint, false);
    preview->position = Vec3(0);
    preview->scale = Vec3(1);
}

void RewardGiftDecorator::SetupForLockedState() {
    lockIcon.SetActive(true);
    // The unlock animation fades the lock to 0, so a gift that is locked again needs it opaque
    // once more.
    lockIcon.opacity = 1;
    checkMarkIcon.SetActive(false);
    MoveRewardToTarget();
    preview->PreviewImage().color = lockedTint;
    preview->ShadowImage().color = fillBlack.WithAlpha(0);
    // The factor is 1 for a locked gift and 0 for one ready to claim; `PlayUnlockAnimation` runs
    // it from one to the other. A claimed gift has 1 as well, but with the gradient on.
    preview->Effect().colorFactor = 1;
    preview->Effect().gradientEnabled = false;
}

// Leaves the colour of the preview image alone, so a locked tint would stay. `Setup` calls it on a
// preview that was just made.
void RewardGiftDecorator::SetupForReadyToClaimState() {
    lockIcon.SetActive(false);
    checkMarkIcon.SetActive(false);
    MoveRewardToTarget();
    preview->Effect().colorFactor = 0;
}

void RewardGiftDecorator::PlayClaimedAnimation(bool withPunch) {
    lockIcon.SetActive(false);
    checkMarkIcon.SetActive(true);
    MoveRewardToTarget();
    preview->ShadowImage().color = fillBlack;
    preview->Effect().colorFactor = 1;
    preview->Effect().gradientEnabled = true;
    if (withPunch) {
        PlayPunchAnimation(0);
    }
}

void RewardGiftDecorator::PlayPunchAnimation(float delay) {
    Widget& target = preview->RewardTransform();
    // What is punched is the scale of `dummy`, so the whole reward point swells with the gift in
    // it, while the lock and the check mark keep their size.
    target.Punch(dummy.scale, Vec3(animationParams.punchFactor), animationParams.duration, 0, 0)
        .SetDelay(delay)
        .SetEase(animationParams.ease);
}

// Starts from the locked look and ends in the open one. With the default times the lock fades from
// 0 to 0.7 seconds, while the tint, the colour factor and the punch run together from 0.5 to 1.2,
// so the gift begins to light up before the lock is quite gone.
void RewardGiftDecorator::PlayUnlockAnimation() {
    SetupForLockedState();
    const AnimationParams& params = animationParams;
    GiftPreview& picture = *preview;
    Widget& target = picture.RewardTransform();
    // Read after the locked state is set, so the tween starts from the factor 1.
    const float factor = picture.Effect().colorFactor;
    target.NewSequence()
        .Insert(0, lockIcon.FadeTo(0, params.duration).SetEase(params.ease))
        .Insert(params.delayBeforePunch,
                target
                    .TweenValue(factor, 0.0f, params.duration,
                                [&picture](float value) { picture.Effect().colorFactor = value; })
                    .SetEase(params.ease))
        .Insert(params.delayBeforePunch,
                target.TweenTo(picture.PreviewImage().color, Theme::white, params.duration).SetEase(params.ease))
        .Insert(params.delayBeforePunch,
                target.Punch(target.scale, Vec3(params.punchFactor), params.duration, 0, 0).SetEase(params.ease));
}

DailyGoalsWidget::DailyGoalsWidget(Node& parent, const Services& services,
                                   AnimationConfiguration animationConfiguration)
    : Widget(parent, {.size = panelSize}),
      services(services),
      animationConfiguration(animationConfiguration),
      widgetContainer(Add<Widget>({.size = panelSize})),
      background(widgetContainer.Add<Panel>(
          {.size = panelSize, .style = PanelStyle::Card, .color = Theme::night.WithAlpha(0.88f), .radius = 44})),
      header(widgetContainer.Add<Label>({.text = Localize("daily.goals.title"),
                                         .at = {-panelSize.x / 2 + 36, 180},
                                         .size = {420, 70},
                                         .pivot = {0, 0.5f},
                                         .style = TextStyle::Title,
                                         .fontSize = 48,
                                         .align = TextAlign::Left,
                                         .wrap = false})),
      timer(widgetContainer.Add<UITimer>(Label::Props{.at = {panelSize.x / 2 - 270, 180},
                                                      .size = {240, 60},
                                                      .pivot = {0, 0.5f},
                                                      .style = TextStyle::Light,
                                                      .fontSize = 40,
                                                      .align = TextAlign::Left,
                                                      .wrap = false},
                                         services.clock)),
      bonusLabel(widgetContainer.Add<Panel>({.at = {-panelSize.x / 2 + 36, 180},
                                             .size = {140, 56},
                                             .pivot = {0, 0.5f},
                                             .style = PanelStyle::Card,
                                             .color = Theme::gold,
                                             .radius = 28})),
      rewardGiftDecorator(widgetContainer.Add<RewardGiftDecorator>()) {
    bonusLabel.Add<Label>({.text = Localize("daily.goals.bonus"),
                           .size = {124, 50},
                           .style = TextStyle::Heading,
                           .fontSize = 34,
                           .wrap = false});
    bonusLabel.SetActive(false);
    // The clock stands before the text, which grows to the right as the language needs.
    timer.Add<Image>(
        {.image = "ui/icon_clock", .at = {-32, 0}, .size = Vec2(46), .anchor = Anchor::left, .color = Theme::lavender});
    // The red clock has the same place and size as the pale one, so it covers it when the timer
    // runs out of time. It is handed to the timer as its accent badge.
    auto& accent = timer.Add<Image>(
        {.image = "ui/icon_clock", .at = {-32, 0}, .size = Vec2(46), .anchor = Anchor::left, .color = Theme::red});
    timer.accentBadge = accent;
    for (const float y : rowsY) {
        goalContainers.push_back(&widgetContainer.Add<Widget>({.at = {rowsX, y}, .size = rowSize}));
    }
    rewardGiftDecorator.SetAt({panelSize.x / 2 - 118, -22});
    // Kept as the fixed base for `ActivateBonusLabel`, so that repeated calls do not push the
    // header further each time.
    headerInitialXPosition = header.At().x;
    // The panel stays hidden until `ShowIfActivated` finds the goals active.
    SetActive(false);
}

void DailyGoalsWidget::OnEnable() {
    WhileEnabled().Listen(services.dailyGoalsService.onGoalsUpdated, [this] { RefreshContent(); });
    WhileEnabled().Listen(timer.onTick, [this] { CheckIfGoalsInActivePeriod(); });
}

void DailyGoalsWidget::ShowIfActivated() {
    if (!services.dailyGoalsService.IsActive()) {
        return;
    }
    // Enabling comes first, so the listeners of `OnEnable` are in place before the timer is set up
    // and the goals are read.
    SetActive(true);
    Initialize();
    RefreshContent();
}

void DailyGoalsWidget::Hide() {
    SetActive(false);
}

// No warning once all goals are done, however little time is left. The limit itself counts: 7200
// seconds make 120 minutes and warn, 7260 make 121 and do not.
bool DailyGoalsWidget::IsRunningOut() {
    DailyGoalsService& goals = services.dailyGoalsService;
    return !goals.AllGoalsCompleted() &&
           goals.DurationToEndOfDailyGoals().TotalSeconds() / 60 <= minutesThresholdToAlert;
}

void DailyGoalsWidget::Initialize() {
    DailyGoalsService& goals = services.dailyGoalsService;
    // The tick that shows a day's end before the next pack arrives must not count on into the past.
    timer.Setup([&goals] { return std::max(goals.DurationToEndOfDailyGoals(), TimeSpan()); }, IsRunningOut());
}

// Runs at every tick of the timer and does nothing while the goals' period lasts. The refresh
// comes before the accent badge is set, so the warning is worked out from the goals and the time
// left after it.
void DailyGoalsWidget::CheckIfGoalsInActivePeriod() {
    if (!services.dailyGoalsService.ActivePeriodInRange()) {
        RefreshContent();
        // A screen left open past midnight would otherwise warn of the whole new day as of the old one's last minutes.
        timer.accentBadge->SetActive(IsRunningOut());
    }
}

void DailyGoalsWidget::RefreshContent() {
    // The read of the goals may bring a new day's pack, whose announcement would rebuild the rows inside this rebuild.
    if (isRefreshing) {
        return;
    }
    isRefreshing = true;
    // The rows come first, because reading the goals may bring a new pack, and the gift's status
    // should be asked for after that.
    RebuildGoals();
    CreateReward();
    isRefreshing = false;
    // The flag is cleared as it is read, so progress found by one refresh shines once and not
    // again at the next.
    if (std::exchange(isAnyProgressChanged, false)) {
        PlayAccentAnimation();
    }
}

void DailyGoalsWidget::PlayAccentAnimation() {
    // Waits as long as the rows do before they count up, so that the shine and the numbers start
    // together.
    PlayShine(animationConfiguration.delayForUpdateGoalsInfoAnimation, animTime);
}

void DailyGoalsWidget::PlayShine(float delay, float seconds) {
    // Two running shines would both write `background.shine`, so the earlier one is stopped. The
    // value sweeps from -1 to 1 and is reset at the end, which leaves the background without a
    // shine.
    shine.Kill();
    shine = background.NewSequence()
                .AppendInterval(delay)
                .Append(background.TweenValue(-1.0f, 1.0f, seconds, [this](float at) { background.shine = at; }))
                .OnComplete([this] { background.shine.reset(); })
                .SetUnscaled();
}

void DailyGoalsWidget::RebuildGoals() {
    const GoalsList goals = services.dailyGoalsService.CurrentGoals();
    if (goalContainers.empty()) {
        DevLog::Error("DailyGoalsWidget.ClearGoalsContainersContent: goalContainers is null or empty!");
        return;
    }
    for (Widget* container : goalContainers) {
        for (const auto& child : container->Children()) {
            child->Destroy();
        }
    }
    rows.clear();
    // The rows that go keep the old group until they are gone, so the new ones take their size among themselves.
    descriptions = std::make_shared<TextSizeGroup>();
    // Stops at the shorter of the two lists: with two goals the third container stays empty, and a
    // fourth goal would not be shown.
    for (size_t i = 0; i < goals.size() && i < goalContainers.size(); ++i) {
        AddGoalRow(*goalContainers[i], *goals[i]);
    }
}

// A row starts from the count that it showed last time, so that only what was done since then moves.
void DailyGoalsWidget::AddGoalRow(Widget& container, const IGoal& goal) {
    auto& history = services.dailyGoalsService.GoalsCompletionHistory();
    const int done = goal.DoneRetries();
    const auto shown = history.find(goal.Definition().Id());
    // A goal that was not shown before has no history, so it starts at its present count and does
    // not move.
    const int prev = shown == history.end() ? done : shown->second;
    // Written as soon as the row is built, after the old value was taken. With 2 in the history
    // and 5 done, this row counts from 2 to 5, and the next refresh finds 5 and stands still.
    history[goal.Definition().Id()] = done;
    // Doubled braces that are left once the placeholder is filled are narrowed to single ones
    // below.
    const std::string text =
        FillPlaceholders(Localize(goal.Definition().DescriptionKey()), std::vector{goal.AdditionalDescriptionParam()});
    const GoalInfoWidget::Configuration configuration{
        .completedCount = done,
        .targetCount = goal.Definition().targetRetries,
        .prevCompletedCount = prev,
        .description = ReplaceAll(ReplaceAll(text, "{{", "{"), "}}", "}"),
        .state = goal.IsReached() ? GoalInfoWidget::State::Completed : GoalInfoWidget::State::InProcess,
        .animationDelay = animationConfiguration.delayForUpdateGoalsInfoAnimation};
    // Keeps a change found in an earlier row. Goals that are reached do not count, since their row
    // shows a check mark and has no number to move.
    isAnyProgressChanged = isAnyProgressChanged || (prev != done && !goal.IsReached());
    auto& row = container.Add<GoalInfoWidget>(services.soundService, services.feedbackService);
    row.Setup(configuration);
    row.descriptionLabel.JoinGroup(descriptions);
    rows.emplace_back(row);
    // Runs at every rebuild, so the same goal is passed on each time the panel refreshes; nothing
    // here holds repeats back.
    services.dailyGoalsAnalytics.TryTrackDailyGoalStart(goal);
    if (goal.IsReached()) {
        services.dailyGoalsAnalytics.TryTrackDailyGoalComplete(goal);
    }
}

// Without `animated` the decorator gets no animation at all. The gift is passed as a function that
// makes it, so it is created only after `Setup` has cleared the old one.
void DailyGoalsWidget::CreateReward() {
    rewardGiftDecorator.Setup({.state = services.giftSource.GetRewardStatus(),
                               .reward = [](Node& parent) -> GiftPreview& { return parent.Add<GiftPreview>(); },
                               .animation = animationConfiguration.animated
                                                ? std::optional(animationConfiguration.animation)
                                                : std::nullopt});
    if (GiftPreview* preview = rewardGiftDecorator.Preview()) {
        StretchToParent(preview->RewardTransform());
    }
}

// The bonus label and the header start at the same x, -414. The label is 140 wide and ends at
// -274, and the indent of 160 moves the header to -254, which leaves a gap of 20.
void DailyGoalsWidget::ActivateBonusLabel(bool isBonusGoalsPack) {
    bonusLabel.SetActive(isBonusGoalsPack);
    header.SetAt({headerInitialXPosition + (isBonusGoalsPack ? bonusLabelIndent : 0), header.At().y});
}

void DailyGoalsWidget::PlayClaimAnimation() {
    // Changes the look only, and needs a gift that an earlier refresh has made.
    rewardGiftDecorator.PlayClaimedAnimation(true);
}

// Scales the inner container and not the widget itself, whose own scale the finish screen's
// entrance animates. By default it grows to 1.05 in 0.375 seconds and returns in another 0.375,
// and the shine lasts for both halves.
void DailyGoalsWidget::PlayAccentScaleAnimation() {
    const float half = animationConfiguration.scaleDuration / 2;
    widgetContainer.NewSequence()
        .AppendCallback([this] {
            PlayShine(0, animationConfiguration.scaleDuration);
            services.soundService.Play(Sound::ScaleAccentWithShine);
        })
        .Append(widgetContainer.ScaleTo(animationConfiguration.scale, half).SetEase(Ease::OutSine))
        .Append(widgetContainer.ScaleTo(1, half).SetEase(Ease::OutBack));
}

}  // namespace PL
