/*
 * Drives the end view of a quest and reports how the quest ended. The constructor ties the view's
 * two back streams to sounds, and own_ holds those subscriptions until the destructor disposes
 * them. Title and rewards are passed straight to the view, while ShowWin and ShowLose send the
 * metrics event before opening their panel.
 */
#include "SinglePlayerGame/Delivery/Presentation/FinishPresenter.h"

namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation {
namespace {

using Stories::Dtos::ResourceType;

// Uses find, since the map is const and a missing kind must give 0 without being inserted.
std::int32_t AmountOf(const std::map<ResourceType, std::int32_t>& rewards, ResourceType kind) {
    const auto found = rewards.find(kind);
    return found == rewards.end() ? 0 : found->second;
}

}  // namespace

FinishPresenter::FinishPresenter(std::shared_ptr<Stories::Delivery::QuestEndView> questEndView,
                                 std::shared_ptr<Stories::Infrastructure::StoryMetrics> storyMetrics,
                                 std::shared_ptr<Shell::Audio::SFXManager> soundEffects)
    : questEndView_(std::move(questEndView)), storyMetrics_(std::move(storyMetrics)) {
    // Listened to once: each shown panel's back button plays its sound once per click.
    own_.Add(questEndView_->OnBackWin().Subscribe([sounds = soundEffects] {
        if (sounds) sounds->PlayStandard();
    }));
    own_.Add(questEndView_->OnBackLose().Subscribe([sounds = soundEffects] {
        if (sounds) sounds->PlayBack();
    }));
}

FinishPresenter::~FinishPresenter() {
    own_.Dispose();
}

void FinishPresenter::PopulateEndQuestScreen(const std::string& questTitle) {
    questEndView_->PopulateEndQuestScreen(questTitle);
}

// All five amounts are set on every call, so a kind missing from this quest's rewards is set to 0
// and does not keep an earlier quest's number.
void FinishPresenter::SetQuestRewards(const std::map<ResourceType, std::int32_t>& rewards) {
    auto& view = *questEndView_;
    view.MarkWordReward(AmountOf(rewards, ResourceType::MarkWord));
    view.DoubleScoreReward(AmountOf(rewards, ResourceType::DoubleScore));
    view.SuggestWordsRewards(AmountOf(rewards, ResourceType::SuggestWords));
    view.TimeFreezeReward(AmountOf(rewards, ResourceType::TimeFreeze));
    view.GrantWordsReward(AmountOf(rewards, ResourceType::GrantWords));
}

void FinishPresenter::ShowWin(const Stories::Dtos::Quest& quest) {
    // A quest without a tag is reported with an empty one. Each call sends an event, so call this
    // once per finished quest.
    storyMetrics_->OnQuestEnded(quest.Tag.Or(std::string()), quest.EventId, quest.Goal, true);
    questEndView_->ShowWin();
}

void FinishPresenter::ShowLose(const Stories::Dtos::Quest& quest) {
    storyMetrics_->OnQuestEnded(quest.Tag.Or(std::string()), quest.EventId, 0, false);
    questEndView_->ShowLose();
}

}  // namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation
