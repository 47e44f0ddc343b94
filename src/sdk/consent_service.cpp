/*
 * Decides whether the player must be asked about personalised ads, shows the form and keeps the
 * answer. Update has to run first: it sets mustAsk, without which Status is Unknown and
 * LoadAndShowConsentFormIfRequired returns an error. That method opens a ConsentForm if an answer
 * is due, waits for it and stores it. Status and CanRequestAds read the store on each call, so a
 * new answer or a Reset counts at once.
 */
#include "sdk/consent_service.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/tap_guard.h"
#include "engine/services/preference_store.h"
#include "sdk/system_dialog.h"

namespace PL {
namespace {

constexpr char answerKey[] = "consent_form_answer";

/// Asks about personalised ads. The two answers look alike, so that neither is the easy one.
class ConsentForm final : public SystemDialog {
public:
    ConsentForm(Node& parent, std::function<void()> openPrivacyPolicy)
        : SystemDialog(parent, {.titleKey = "consent.title", .isOpaque = true}) {
        content.Add<Image>({.image = "welcome/shield"});
        content.Add<Label>(
            {.text = Localize("consent.question"), .width = contentWidth, .style = TextStyle::Heading, .fontSize = 56});
        auto& details = content.Add<Label>(
            {.name = "consent", .text = Localize("consent.details"), .width = contentWidth, .fontSize = 44});
        Listen(details.linkClicked, std::move(openPrivacyPolicy));

        auto& answers = content.Add<StackLayout>({.spacing = 36, .padding = {0, 10}});
        // The labels share one size group, so that a longer word does not make one answer look
        // smaller than the other.
        TextSizeGroup::Of(
            {&AddAnswer(answers, "consent.decline", false).label, &AddAnswer(answers, "consent.accept", true).label});
        // The second half of a double tap on the terms' button must not count as an answer.
        IgnoreTaps(*this);
    }

    Completion<bool> answer;

private:
    Button& AddAnswer(Widget& row, const char* name, bool accepts) {
        // The form is closed before the answer is set, so whoever waits for it goes on after Close
        // has been called.
        const auto onClick = [this, accepts] {
            Close();
            answer.Set(accepts);
        };
        return row.Add<Button>(
            {.name = name, .size = {380, 140}, .color = ButtonColor::Blue, .text = Localize(name), .onClick = onClick});
    }
};

}  // namespace

// The scheduler is taken from this->setup because the parameter has been moved from, so setup must
// stay declared before scope.
LocalConsentService::LocalConsentService(Setup setup)
    : setup(std::move(setup)), scope(this->setup.formParent.scheduler) {}

void LocalConsentService::Reset() {
    setup.store.DeleteKey(answerKey);
}

Task<std::optional<FormError>> LocalConsentService::Update(ConsentRequestParameters parameters) {
    co_await scope.NextFrame();
    const bool isTested = parameters.debugGeography == DebugGeography::EuropeanEconomicArea &&
                          std::ranges::count(parameters.testDeviceIds, setup.deviceId) > 0;
    // The under-age tag outweighs both reasons to ask: with isRequired and the tag both true,
    // mustAsk is false and the status becomes NotRequired, unless an answer is stored.
    mustAsk = (setup.isRequired || isTested) && !parameters.tagForUnderAgeOfConsent;
    co_return std::nullopt;
}

Task<std::optional<FormError>> LocalConsentService::LoadAndShowConsentFormIfRequired() {
    co_await scope.NextFrame();
    if (Status() == ConsentRequirement::Unknown) {
        co_return FormError{1, "The consent information has not been updated"};
    }
    if (Status() == ConsentRequirement::Required) {
        // Copies the completion out of the form, so that the wait does not lean on a form that
        // closes itself.
        const auto answer = setup.formParent.Add<ConsentForm>(setup.openPrivacyPolicy).answer;
        const bool accepted = co_await answer;
        setup.store.SetInt(answerKey, accepted ? 1 : 0);
    }
    co_return std::nullopt;
}

// Checks for an update first, so even a stored answer reads as Unknown until Update has run.
ConsentRequirement LocalConsentService::Status() const {
    if (!mustAsk) {
        return ConsentRequirement::Unknown;
    }
    if (Answer()) {
        return ConsentRequirement::Obtained;
    }
    return *mustAsk ? ConsentRequirement::Required : ConsentRequirement::NotRequired;
}

bool LocalConsentService::CanRequestAds() const {
    // A stored answer decides alone, even before an update: 1 allows ads and 0 forbids them.
    // Without one, only NotRequired allows them.
    return Answer().value_or(Status() == ConsentRequirement::NotRequired);
}

std::optional<bool> LocalConsentService::Answer() const {
    // The default of -1 stands for no answer, and so does any stored number other than 0 and 1.
    const int stored = setup.store.GetInt(answerKey, -1);
    return stored == 0 || stored == 1 ? std::optional(stored == 1) : std::nullopt;
}

}  // namespace PL
