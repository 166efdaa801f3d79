/*
 * Routes amounts and feedback requests to the resource they belong to. FeedbackOf maps a type to
 * its animation object, and the bought and reward calls go through it, while the two coin calls
 * use CoinsFeedback directly. SetCoinsBoughtAmount writes the text and ShowBoughtCoinFeedback
 * plays it, so the amount has to be set first.
 */
#include "Metagame/Delivery/Engine/ShopResourcesView.h"

#include <string>

namespace Korvane::Tallorin::Metagame::Delivery::Engine {
namespace {

void Show(const std::shared_ptr<Ui::Text>& text, std::int32_t amount) {
    if (text) text->SetText(std::to_string(amount));
}

// Lowering clears the override and also resets the order to the one passed, so both are written
// each time.
void Raise(const std::shared_ptr<Ui::Canvas>& canvas, bool raised, int order) {
    if (!canvas) return;
    canvas->SetOverrideSorting(raised);
    canvas->SetSortingOrder(order);
}

}  // namespace

ShopFeedbackAnimations* ShopResourcesView::FeedbackOf(ResourceType type) const {
    switch (type) {
        case ResourceType::MarkWord: return MarkWordFeedback.get();
        case ResourceType::DoubleScore: return DoubleScoreFeedback.get();
        case ResourceType::SuggestWords: return SuggestWordFeedback.get();
        case ResourceType::TimeFreeze: return TimeFreezeFeedback.get();
        case ResourceType::GrantWords: return GrantWordsFeedback.get();
        case ResourceType::Coins: return CoinsFeedback.get();
    }
    // Reached only by a value outside the enumerators above; the callers then show nothing.
    return nullptr;
}

void ShopResourcesView::UpdateResources(const Domain::Services::Dto::UserResources& resources) {
    Show(MarkWordAmount, resources.MarkWord);
    Show(DoubleScoreAmount, resources.DoubleScore);
    Show(SuggestWordAmount, resources.SuggestWords);
    Show(TimeFreezeAmount, resources.TimeFreeze);
    Show(GrantWordsAmount, resources.GrantWords);
}

void ShopResourcesView::ShowBoughtFeedBackAnimation(const Domain::Services::Dto::ResourceAcquired& acquired) {
    if (auto* feedback = FeedbackOf(acquired.Type)) feedback->ShowBoughtAnimation(acquired.Amount);
}

void ShopResourcesView::ShowRewardFeedBackAnimation(const Domain::Services::Dto::ResourceAcquired& acquired) {
    if (auto* feedback = FeedbackOf(acquired.Type)) feedback->ShowRewardAnimation(acquired.Amount);
}

void ShopResourcesView::SetCoinsBoughtAmount(std::int32_t amount) {
    if (CoinsFeedback) CoinsFeedback->SetCoinsBought(amount);
}

void ShopResourcesView::ShowBoughtCoinFeedback() {
    if (CoinsFeedback) CoinsFeedback->ShowBoughtCoins();
}

void ShopResourcesView::ShowRewardCanvas() {
    // Order 2 stays under the purchase confirmation, which ShopScene.cpp sorts at 3.
    Raise(rewardCanvas, true, 2);
}

void ShopResourcesView::HideRewardCanvas() {
    Raise(rewardCanvas, false, 0);
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
