/*
 * Draws one mission on a card and turns presses of its claim button into claim requests. Populate
 * remembers the mission's id and title and switches the card's parts by status; the stream from
 * OnClaimMission later reads those two values at the moment of the press. SetClaimedState gives
 * the same look as a claimed mission without needing one, so it serves both a press and a card
 * with no mission.
 */
#include "Dashboard/Delivery/Engine/MissionCardView.h"

#include <fmt/format.h>

#include "Dashboard/Delivery/Engine/DisplayTexts.h"
#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

namespace {

// The kinds Populate goes through. A new kind must be added here as well as in RewardName and
// RewardOf, or its slot is never updated.
constexpr ResourceType kRewardKinds[] = {ResourceType::MarkWord,   ResourceType::DoubleScore,
                                         ResourceType::SuggestWords, ResourceType::TimeFreeze,
                                         ResourceType::GrantWords, ResourceType::Coins};

void SetText(const std::shared_ptr<Ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

using DisplayTexts::Translate;

}  // namespace

// These strings are the keys looked up in a mission's rewards, so they must match the data exactly
// and are not display texts.
const char* RewardName(ResourceType type) {
    switch (type) {
        case ResourceType::MarkWord:
            return "mark word";
        case ResourceType::DoubleScore:
            return "double score";
        case ResourceType::SuggestWords:
            return "suggest words";
        case ResourceType::TimeFreeze:
            return "time freeze";
        case ResourceType::GrantWords:
            return "grant words";
        case ResourceType::Coins:
            return "coins";
    }
    // Reached only by a value outside the enum.
    return "";
}

const MissionCardView::Reward& MissionCardView::RewardOf(ResourceType type) const {
    switch (type) {
        case ResourceType::MarkWord:
            return MarkWord;
        case ResourceType::DoubleScore:
            return DoubleScore;
        case ResourceType::SuggestWords:
            return SuggestWords;
        case ResourceType::TimeFreeze:
            return TimeFreeze;
        case ResourceType::GrantWords:
            return GrantWords;
        case ResourceType::Coins:
            // Coins shares the final return, which also gives a value outside the enum a valid
            // reference.
            break;
    }
    return Coins;
}

void MissionCardView::Populate(const Stories::Dtos::MissionData& mission) {
    // Kept for OnClaimMission. The title is stored as the untranslated id.
    id_ = mission.Id;
    title_ = mission.Title;
    const bool completed = mission.IsCompleted();
    const bool claimed = mission.IsClaimed();
    if (Card) Card->SetColor(claimed ? Blue : Cream);
    SetText(Title, Translate(mission.Title));
    SetText(Description, Translate(mission.Description));
    SetActive(Title ? Title->ObjectPtr() : nullptr, !claimed);
    SetActive(Description ? Description->ObjectPtr() : nullptr, !claimed);
    SetActive(Claim ? Claim->ObjectPtr() : nullptr, completed);
    if (Claim) Claim->SetInteractable(completed);
    SetActive(Claimed, completed);
    // The bar belongs to a mission still in progress; a completed one shows the claim button and
    // the Claimed mark in its place.
    SetActive(ProgressBarContainer, !completed && !claimed);
    SetActive(NextAvailableMissionTimer, claimed);
    SetActive(PowerupsContainer, !claimed);

    SetText(Progress, fmt::format("{}/{}", mission.Progress, mission.Quantity));
    // A mission of no quantity has nothing to fill.
    if (ProgressBar) {
        // The casts keep the fraction: 3 of 4 fills 0.75, where integer division would give 0. The
        // ratio is not capped here, so 5 of 4 passes 1.25.
        ProgressBar->SetFillAmount(mission.Quantity > 0 ? static_cast<float>(mission.Progress) /
                                                              static_cast<float>(mission.Quantity)
                                                        : 0.0f);
    }
    // Every slot is set, not just those with a reward, because the card may still show the rewards
    // of an earlier mission. A reward whose name matches no kind is not shown.
    for (const auto kind : kRewardKinds) {
        const auto& reward = RewardOf(kind);
        const auto found = mission.Rewards.find(RewardName(kind));
        SetActive(reward.Container, found != mission.Rewards.end());
        SetText(reward.Amount, found != mission.Rewards.end() ? std::to_string(found->second) : "0");
    }
}

// Leaves id_ and title_ alone, so a claim built right after it still names the mission last shown.
void MissionCardView::SetClaimedState() {
    if (Card) Card->SetColor(Blue);
    SetActive(NextAvailableMissionTimer, true);
    SetActive(Claimed, false);
    SetActive(Claim ? Claim->ObjectPtr() : nullptr, false);
    SetActive(PowerupsContainer, false);
    SetActive(ProgressBarContainer, false);
    SetActive(Title ? Title->ObjectPtr() : nullptr, false);
    SetActive(Description ? Description->ObjectPtr() : nullptr, false);
}

Rx::Observable<Missions::MissionToClaim> MissionCardView::OnClaimMission() {
    if (!Claim) return Rx::Observable<Missions::MissionToClaim>::Never();
    auto self = WeakFromThis<MissionCardView>();
    // Select uses the locked card without a null check, so the expiry filter must stay in front of
    // it.
    return Claim->OnClickAsObservable()
        .Where([self](Rx::Unit) { return !self.expired(); })
        .Select([self](Rx::Unit) {
            const auto card = self.lock();
            // Runs before the request is passed on, so the claim button is already gone when
            // subscribers react.
            card->SetClaimedState();
            return Missions::MissionToClaim{card->id_, card->title_};
        });
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
