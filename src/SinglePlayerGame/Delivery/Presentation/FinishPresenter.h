#pragma once

#include <map>
#include <memory>
#include <string>

#include "Platform/Rx/Rx.h"
#include "Shell/Audio/SFXManager.h"
#include "Stories/Delivery/QuestEndView.h"
#include "Stories/Dtos/Quest.h"
#include "Stories/Infrastructure/StoryMetrics.h"

namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation {

// The end screen of a quest game: the quest's picture and power-up rewards, the win or the lose panel, and the
// finished-quest event.
class FinishPresenter {
public:
    FinishPresenter(std::shared_ptr<Stories::Delivery::QuestEndView> questEndView,
                    std::shared_ptr<Stories::Infrastructure::StoryMetrics> storyMetrics,
                    std::shared_ptr<Shell::Audio::SFXManager> soundEffects);
    ~FinishPresenter();
    FinishPresenter(const FinishPresenter&) = delete;
    FinishPresenter& operator=(const FinishPresenter&) = delete;

    void PopulateEndQuestScreen(const std::string& questTitle);
    // The five power-ups' amounts, 0 for a kind the rewards lack; coins and badges are not shown here.
    void SetQuestRewards(const std::map<Stories::Dtos::ResourceType, std::int32_t>& rewards);
    // Reports the quest won with its goal as the score.
    void ShowWin(const Stories::Dtos::Quest& quest);
    // Reports the quest lost with no score.
    void ShowLose(const Stories::Dtos::Quest& quest);

private:
    std::shared_ptr<Stories::Delivery::QuestEndView> questEndView_;
    std::shared_ptr<Stories::Infrastructure::StoryMetrics> storyMetrics_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation
