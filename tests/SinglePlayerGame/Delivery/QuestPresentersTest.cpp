#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SinglePlayerGame/Delivery/Presentation/FinishPresenter.h"
#include "SinglePlayerGame/Delivery/Presentation/QuestFreeContinuePresenter.h"
#include "SinglePlayerGame/Delivery/Presentation/QuestVideoContinuePresenter.h"
#include "SinglePlayerGame/QuestGame.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation {
namespace {

using Korvane::Testing::Recorder;
using Stories::Dtos::Quest;
using Stories::Dtos::ResourceType;
// Used when a test ends a video by hand. The counted calls spell out rewarded_story instead, so a
// changed constant fails them rather than passing unnoticed.
constexpr const char* kStory = QuestVideoContinuePresenter::RewardedSpace;

// The presenters over the single-player screen's popups and the story screens' end screen.
class QuestPresentersTest : public ::testing::Test, public Testing::QuestGame {
protected:
    const std::shared_ptr<Match::Delivery::Engine::VideoContinueView>& videoView() const {
        return screen.Game.VideoContinueView;
    }
    int Back() const { return screen.Game.SoundEffects->BackButton->Starts(); }
    int Standard() const { return screen.Game.SoundEffects->StandardButton->Starts(); }

    Quest quest{.Id = "m-7",
                .EventId = "quest_KingKeyBronze",
                .Tag = std::string("StoryKingBronze"),
                .Goal = 120,
                .Title = "kv3_king_quest_1"};
    // Members are built in the order they are declared, and the recorders subscribe as they are
    // built, so the presenters must stay above them. The views and services come from the
    // QuestGame base, which is complete by then.
    QuestVideoContinuePresenter video{videoView(), screen.Game.SoundEffects, services.ads, services.adsMetrics};
    QuestFreeContinuePresenter free{screen.Game.FreeContinueView, screen.Game.SoundEffects, services.freeContinues};
    Recorder<Rx::Unit> videoCancels{video.OnCancel()}, videoContinues{video.OnContinue()};
    Recorder<Rx::Unit> freeCancels{free.OnCancel()}, freeContinues{free.OnContinue()};
};

TEST_F(QuestPresentersTest, TheFreeContinuePopupShowsTheCountHeldWhenItOpens) {
    // Set after the presenter was built, so the popup has to read the count when it opens, not at
    // construction.
    services.freeContinues->amount = 3;
    free.Present();
    EXPECT_TRUE(screen.Game.FreeContinueView->IsShown());
    EXPECT_EQ(screen.Game.FreeContinueView->RemainingAmountText->GetText(), "Free continues left: 3");
    services.freeContinues->refuse = true;
    Tap(screen.Game.FreeContinueView->Continue);
    EXPECT_EQ(services.freeContinues->consumed, 1);
    EXPECT_EQ(freeContinues.Values().size(), 1u) << "a refused spending still continues";
    EXPECT_FALSE(screen.Game.FreeContinueView->IsShown());
}

TEST_F(QuestPresentersTest, SurrenderOnEitherPopupPlaysTheBackCueOnceAndHidesIt) {
    free.Present();
    Tap(screen.Game.FreeContinueView->Surrender);
    EXPECT_EQ(freeCancels.Values().size(), 1u);
    EXPECT_FALSE(screen.Game.FreeContinueView->IsShown());
    video.Present();
    Tap(videoView()->Surrender);
    EXPECT_EQ(videoCancels.Values().size(), 1u);
    EXPECT_FALSE(videoView()->IsShown());
    // One start for each popup, 1 + 1 = 2; a second listener playing the cue on either would raise
    // the total.
    EXPECT_EQ(Back(), 2);
}

TEST_F(QuestPresentersTest, WatchingReportsTheQuestPlaysTheCueAndShowsTheStoryVideo) {
    // Handing over the quest loads the video ahead of the offer and supplies the title that the
    // metric carries after the tap.
    video.RequestVideoReward().OnNext(quest);
    EXPECT_EQ(services.ads->Count("LoadVideoReward rewarded_story"), 1);
    video.Present();
    Tap(videoView()->Continue);
    EXPECT_EQ(services.adsMetrics->calls, std::vector<std::string>{"QuestVideoReward kv3_king_quest_1"});
    EXPECT_EQ(Standard(), 1);
    EXPECT_FALSE(videoView()->IsShown());
    EXPECT_EQ(services.ads->Count("ShowVideoReward rewarded_story"), 1);
    // A video on show is not yet a reward: the continue waits for its completion.
    EXPECT_TRUE(videoContinues.Values().empty());
    services.ads->CompleteVideo(kStory);
    EXPECT_EQ(videoContinues.Values().size(), 1u);
    EXPECT_TRUE(videoCancels.Values().empty());
}

TEST_F(QuestPresentersTest, AWatchBeforeAnyQuestDoesNothing) {
    // No quest has come through RequestVideoReward(), so there is no title to report and the tap
    // must not show a video.
    video.Present();
    Tap(videoView()->Continue);
    EXPECT_TRUE(services.adsMetrics->calls.empty());
    EXPECT_EQ(services.ads->Count("ShowVideoReward rewarded_story"), 0);
}

TEST_F(QuestPresentersTest, EachWatchEndsInOneOutcomeAndAVideoNeverShownIsACancel) {
    struct Case {
        const char* name;
        std::function<void(QuestPresentersTest&)> outcome;
        std::size_t cancels;
        std::size_t continues;
    };
    // The case left showing stands last, so no later row's outcome can end its video.
    const Case cases[] = {
        {"completed", [](auto& t) { t.services.ads->CompleteVideo(kStory); }, 0, 1},
        {"cancelled by the player", [](auto& t) { t.services.ads->CancelVideo(kStory); }, 1, 0},
        {"failed to show", [](auto& t) { t.services.ads->FailVideoShow(kStory); }, 1, 0},
        {"still showing", [](auto&) {}, 0, 0},
    };
    // One request serves every round below: the presenter keeps the quest after a watch has ended.
    video.RequestVideoReward().OnNext(quest);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh recorders start each case at zero, where the fixture's own would add up over the
        // rounds.
        const Recorder<Rx::Unit> cancels(video.OnCancel()), continues(video.OnContinue());
        video.Present();
        Tap(videoView()->Continue);
        c.outcome(*this);
        EXPECT_EQ(cancels.Values().size(), c.cancels);
        EXPECT_EQ(continues.Values().size(), c.continues);
    }
    // A space with no video to show answers at once.
    const Recorder<Rx::Unit> cancels(video.OnCancel());
    // Nothing ends the video by hand after this tap, so the one cancel has to come from the
    // refused show itself.
    services.ads->videoAnswer = false;
    video.Present();
    Tap(videoView()->Continue);
    EXPECT_EQ(cancels.Values().size(), 1u);
}

TEST_F(QuestPresentersTest, TheEndScreenReportsTheQuestAndShowsItsPowerUpRewards) {
    FinishPresenter finish{stories.QuestEnd, services.storyMetrics, audio.SoundEffects};
    // The slots have a fixed order: DoubleScore lands in the second with 2, GrantWords in the
    // fifth with 1, and a slot without a reward reads 0. Coins is not a power-up, so its 90
    // appears nowhere.
    finish.SetQuestRewards({{ResourceType::DoubleScore, 2}, {ResourceType::GrantWords, 1}, {ResourceType::Coins, 90}});
    const auto& slots = stories.QuestEnd->PowerUpRewards;
    const std::string shown[] = {"0", "2", "0", "0", "1"};
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i].Amount->GetText(), shown[i]) << i;

    finish.ShowWin(quest);
    finish.ShowLose(quest);
    // Stops the test on a wrong count, since the loop below indexes both events.
    ASSERT_EQ(services.metrics->events.size(), 2u);
    using Value = Analytics::Data::PropertyValue;
    // A win is reported with the quest's goal as its score, here 120, and a loss with 0.
    for (const auto& [event, score, win] : {std::tuple{services.metrics->events[0], std::int64_t{120}, true},
                                            std::tuple{services.metrics->events[1], std::int64_t{0}, false}}) {
        EXPECT_EQ(event.name, "gmp_quest_finished");
        EXPECT_EQ(event.properties["story_name"], Value(std::string("StoryKingBronze")));
        EXPECT_EQ(event.properties["quest_name"], Value(std::string("quest_KingKeyBronze")));
        EXPECT_EQ(event.properties["score"], Value(score));
        EXPECT_EQ(event.properties["player_win"], Value(win));
    }
    // Both panels are up because ShowLose() does not take the win panel down.
    EXPECT_TRUE(stories.QuestEnd->WinPanel->ActiveSelf());
    EXPECT_TRUE(stories.QuestEnd->LosePanel->ActiveSelf());
    // The quest game's own end-screen presenter listens too: each plays its sound once a click.
    stories.QuestEnd->BackFromWin->Click();
    stories.QuestEnd->BackFromLose->Click();
    // Two presenters hearing two clicks make four starts, two of each cue.
    EXPECT_EQ(audio.SoundEffects->StandardButton->Starts(), 2);
    EXPECT_EQ(audio.SoundEffects->BackButton->Starts(), 2);
}

}  // namespace
}  // namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation
