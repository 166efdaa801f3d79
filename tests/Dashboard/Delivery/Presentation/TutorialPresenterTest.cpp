/*
 * Drives a TutorialPresenter over a view hierarchy built in a test host, with fakes for the popup
 * presenter and the tutorial flags and a recording metrics service behind the navigation. The
 * fixture fills the view, builds the presenter and attaches a recorder to three close streams. A
 * test pushes a round into Round() and calls Present(), or calls the rewards or quest method, then
 * clicks buttons and reads the recorders, the fakes and the start count of the back sound.
 * Recorders and fakes keep counting for the whole test, so tests that loop over cases mostly
 * compare with counts taken at the start of the pass.
 */
#include "Dashboard/Delivery/Presentation/TutorialPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Host.h"
#include "Support/Recorder.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {
namespace {

using Korvane::Engine::GameObject;

// The tutorials' popup as a scene holds it: the panel, and per tutorial a page that is its own background
// button with a close button on it.
class TutorialPresenterTest : public ::testing::Test {
protected:
    // Fills the view and gives the back sound its clip before the presenter is made from them. The
    // recorders come last because the streams they listen to belong to the presenter.
    TutorialPresenterTest() {
        auto root = host.CreateObject("RoundTutorials");
        view = root->AddComponent<Engine::TutorialView>();
        // The round test later runs a frame of 0.5 s, which is longer than this closing time.
        view->CloseAnimationDuration = 0.25f;
        view->TutorialPanel = root->CreateChild("TutorialPanel");
        // While the panel is inactive, a page under it does not count as shown, even if the page
        // itself is active.
        view->TutorialPanel->SetActive(false);
        // Builds one page and writes its two buttons and its animator straight into the view's
        // fields through the references. The page object is returned, so the same call also sets
        // the fourth field. The background button sits on the page itself, the close button on a
        // child of it.
        const auto page = [&](const char* name, std::shared_ptr<Ui::Button>& background,
                              std::shared_ptr<Ui::Button>& close, std::shared_ptr<Ui::Animator>& animator) {
            auto object = view->TutorialPanel->CreateChild(name);
            background = object->AddComponent<Ui::Button>();
            close = object->CreateChild("Close")->AddComponent<Ui::Button>();
            animator = object->AddComponent<Ui::Animator>();
            return object;
        };
        view->GameplayTutorial = page("Gameplay", view->GameplayTutorialBackgroundInput, view->CloseGameplayTutorial,
                                      view->GameplayTutorialAnimator);
        view->DoubleBonusTutorial = page("DoubleBonus", view->DoubleBonusTutorialBackgroundInput,
                                         view->CloseDoubleBonusTutorial, view->DoubleBonusTutorialAnimator);
        view->TripleBonusTutorial = page("TripleBonus", view->TripleBonusTutorialBackgroundInput,
                                         view->CloseTripleBonusTutorial, view->TripleBonusTutorialAnimator);
        view->RewardsTutorial = page("Rewards", view->RewardsTutorialBackgroundInput, view->CloseRewardsTutorial,
                                     view->RewardsTutorialAnimator);
        view->QuestTutorial =
            page("Quest", view->QuestTutorialBackgroundInput, view->CloseQuestTutorial, view->QuestTutorialAnimator);
        sounds = host.CreateObject("Sounds")->AddComponent<Game::Delivery::Engine::SoundEffects>();
        sounds->BackButton = sounds->Object().AddComponent<Audio::AudioSource>();
        sounds->BackButton->SetClip(std::make_shared<Audio::AudioClip>("back_button", 1.0f));
        presenter = std::make_unique<TutorialPresenter>(view, popups, tutorials, navigation, sounds);
        closes.Attach(presenter->OnCloseGameplayTutorial());
        rewardsCloses.Attach(presenter->OnCloseRewardsTutorial());
        questCloses.Attach(presenter->OnCloseQuestTutorial());
    }

    // How many times each close stream fired: gameplay, rewards, quest.
    std::vector<std::size_t> Closes() const {
        // The order is fixed, so an expected {0, 1, 0} says that the rewards stream fired once and
        // the other two stayed silent.
        return {closes.Values().size(), rewardsCloses.Values().size(), questCloses.Values().size()};
    }

    // Counts starts since the fixture was made and does not fall back, so a test with several
    // closes takes the count first and expects one more.
    int BackCues() const { return sounds->BackButton->Starts(); }
    // Asks about the page and its parents together, so it turns false as soon as the panel above
    // the page is inactive.
    bool Shown(const std::shared_ptr<GameObject>& panel) const { return panel->ActiveInHierarchy(); }

    // Members are destroyed in reverse order: the recorders go first, then the presenter, and the
    // host that made the scene objects goes last.
    Korvane::Engine::Host host;
    std::shared_ptr<Engine::TutorialView> view;
    std::shared_ptr<Game::Delivery::Engine::SoundEffects> sounds;
    std::shared_ptr<Tallorin::Testing::FakePopupPresenter> popups =
        std::make_shared<Tallorin::Testing::FakePopupPresenter>();
    std::shared_ptr<Tallorin::Testing::FakeTutorialService> tutorials =
        std::make_shared<Tallorin::Testing::FakeTutorialService>();
    // Must stay above navigation, whose initializer takes this pointer.
    std::shared_ptr<Tallorin::Testing::RecordingMetricsService> metrics =
        std::make_shared<Tallorin::Testing::RecordingMetricsService>();
    std::shared_ptr<Shell::Navigation::NavigationMetrics> navigation =
        std::make_shared<Shell::Navigation::NavigationMetrics>(metrics);
    std::unique_ptr<TutorialPresenter> presenter;
    // Belongs to the gameplay close stream, which also carries the closes of the double and triple
    // bonus tutorials.
    Korvane::Testing::Recorder<Rx::Unit> closes;
    Korvane::Testing::Recorder<Rx::Unit> rewardsCloses;
    Korvane::Testing::Recorder<Rx::Unit> questCloses;
};

// Takes one presenter through rounds 1 to 3. In each pass the first Present() shows the tutorial
// and waits for the click, and the second finds the flag set and lets the round go on by itself.
// The close stream thus grows by two per pass, from 0 to 6 over the three rounds.
TEST_F(TutorialPresenterTest, EachRoundShowsItsOwnTutorialOnceAndItsCloseLetsTheRoundGoOn) {
    struct Case {
        int round;
        const char* metric;
        const char* flag;
        // Pointers to members let one loop body pick the page and the button of a case. Round 2
        // closes through the page's background and the other rounds through the close button, so
        // both kinds of button are tried.
        std::shared_ptr<GameObject> Engine::TutorialView::*panel;
        std::shared_ptr<Ui::Button> Engine::TutorialView::*close;
    };
    const Case cases[] = {
        {1, "nav_tutorial_classic_gameplay", "gameplay", &Engine::TutorialView::GameplayTutorial,
         &Engine::TutorialView::CloseGameplayTutorial},
        {2, "nav_tutorial_classic_double", "double", &Engine::TutorialView::DoubleBonusTutorial,
         &Engine::TutorialView::DoubleBonusTutorialBackgroundInput},
        {3, "nav_tutorial_classic_triple", "triple", &Engine::TutorialView::TripleBonusTutorial,
         &Engine::TutorialView::CloseTripleBonusTutorial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.round);
        const auto closed = closes.Values().size();
        const int cues = BackCues();
        presenter->Round().OnNext(c.round);
        presenter->Present();
        EXPECT_EQ(metrics->Count(c.metric), 1);
        EXPECT_EQ(tutorials->recorded.back(), c.flag);
        EXPECT_EQ(popups->current, view);
        EXPECT_TRUE(Shown((*view).*c.panel));
        // Goes over the addresses of the three page fields and skips the one under test. A page
        // left open from an earlier round would be found here.
        for (const auto* other : {&view->GameplayTutorial, &view->DoubleBonusTutorial, &view->TripleBonusTutorial}) {
            if (*other != (*view).*c.panel) {
                EXPECT_FALSE(Shown(*other));
            }
        }
        EXPECT_EQ(closes.Values().size(), closed) << "the round waits";

        ((*view).*c.close)->Click();
        EXPECT_EQ(popups->current, nullptr);
        EXPECT_EQ(closes.Values().size(), closed + 1);
        EXPECT_EQ(BackCues(), cues + 1);
        // The popup is already gone right after the click, but the view is asked only after a
        // frame of 0.5 s has outlasted its 0.25 s closing time.
        host.RunFrame(0.5f);
        EXPECT_FALSE(view->IsShown());

        // Seen now: the same round goes on at once.
        presenter->Present();
        EXPECT_EQ(closes.Values().size(), closed + 2);
        // Still the one from the first Present(), so skipping a seen tutorial sends no metric.
        EXPECT_EQ(metrics->Count(c.metric), 1);
    }
}

// When nothing is due, the close stream fires inside Present() itself and the back cue plays as it
// would for a click, so whoever waits for the round needs no second path.
TEST_F(TutorialPresenterTest, WithNoTutorialDueTheRoundGoesOnAtOnceWithTheBackCue) {
    struct Case {
        const char* name;
        int round;
        bool gameplaySeen;
        bool doubleBonusSeen;
    };
    // The third case has the gameplay flag unset and the double bonus flag set. Round 2 still
    // shows nothing, which proves that a round looks at its own flag and does not catch up on an
    // earlier one.
    const Case cases[] = {{"before any round", 0, false, false},
                          {"first round seen", 1, true, false},
                          {"second round, only the first unseen", 2, false, true},
                          {"no fourth tutorial", 4, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tutorials->gameplaySeen = c.gameplaySeen;
        tutorials->doubleBonusSeen = c.doubleBonusSeen;
        const auto closed = closes.Values().size();
        const int cues = BackCues();
        // Round 0 stands for no push at all. That case has to stay first, since the presenter
        // keeps the last round it was given and would otherwise still hold one from an earlier
        // pass.
        if (c.round != 0) presenter->Round().OnNext(c.round);
        presenter->Present();
        EXPECT_EQ(closes.Values().size(), closed + 1);
        EXPECT_EQ(BackCues(), cues + 1);
        // Nothing may be presented or measured in the whole loop, so these two compare with zero
        // and need no count from before.
        EXPECT_EQ(popups->presented, 0);
        EXPECT_TRUE(metrics->events.empty());
    }
}

// With failRecords set, the attempt still appears in `recorded` while the seen flag stays false.
// The page must be open all the same, so showing it cannot depend on the flag being stored.
TEST_F(TutorialPresenterTest, AFlagTheBackendRefusedStillShowsTheTutorialAndIsReportedNowhere) {
    tutorials->failRecords = true;
    presenter->Round().OnNext(1);
    presenter->Present();
    EXPECT_TRUE(Shown(view->GameplayTutorial));
    EXPECT_EQ(tutorials->recorded, std::vector<std::string>{"gameplay"});
    EXPECT_FALSE(tutorials->gameplaySeen);
}

TEST_F(TutorialPresenterTest, TheRewardsAndQuestTutorialsShowMetricPanelFlagThenPopupAndCloseOnlyThemselves) {
    struct Case {
        const char* name;
        void (TutorialPresenter::*present)();
        const char* metric;
        const char* flag;
        std::shared_ptr<GameObject> Engine::TutorialView::*panel;
        std::shared_ptr<Ui::Button> Engine::TutorialView::*close;
        // The counts add up over the loop because both cases share one fixture: rewards gives {0,
        // 1, 0}, and quest then gives {0, 1, 1}.
        std::vector<std::size_t> closedAfter;  // gameplay, rewards, quest
    };
    const Case cases[] = {
        {"rewards",
         &TutorialPresenter::PresentRewardsTutorial,
         "nav_tutorial_classic_coins",
         "rewards",
         &Engine::TutorialView::RewardsTutorial,
         &Engine::TutorialView::CloseRewardsTutorial,
         {0, 1, 0}},
        {"quest",
         &TutorialPresenter::PresentQuestTutorial,
         "nav_tutorial_stories",
         "quest",
         &Engine::TutorialView::QuestTutorial,
         &Engine::TutorialView::QuestTutorialBackgroundInput,
         {0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int presented = popups->presented;
        // Starts false, so the check also fails if the flag is not recorded at all.
        bool inOrder = false;
        // Runs in the middle of the presenter's call, at the moment the flag is recorded, which is
        // the one place where the order of the steps can be seen. It refers to locals of this
        // pass, so each pass installs its own before it presents.
        tutorials->onRecord = [&](const std::string&) {
            // ActiveSelf asks about the page alone, so the state of the panel above it does not
            // matter at this moment.
            inOrder =
                metrics->Count(c.metric) == 1 && ((*view).*c.panel)->ActiveSelf() && popups->presented == presented;
        };
        ((*presenter).*c.present)();
        EXPECT_TRUE(inOrder) << "the metric and the panel before the flag, the popup after it";
        EXPECT_EQ(tutorials->recorded.back(), c.flag);
        EXPECT_EQ(popups->current, view);
        EXPECT_EQ(popups->presented, presented + 1);
        ((*view).*c.close)->Click();
        EXPECT_EQ(popups->current, nullptr);
        EXPECT_EQ(Closes(), c.closedAfter);
    }
    EXPECT_EQ(BackCues(), 0) << "only the round tutorials' closes play the back cue";
}

// Both streams fire during the calls themselves, with no click. A skipped tutorial must leave no
// popup, no metric and no newly recorded flag behind.
TEST_F(TutorialPresenterTest, ASeenRewardsOrQuestTutorialLetsTheFlowGoOnAtOnce) {
    tutorials->rewardsSeen = true;
    tutorials->questSeen = true;
    presenter->PresentRewardsTutorial();
    EXPECT_EQ(Closes(), (std::vector<std::size_t>{0, 1, 0}));
    presenter->PresentQuestTutorial();
    EXPECT_EQ(Closes(), (std::vector<std::size_t>{0, 1, 1}));
    EXPECT_EQ(popups->presented, 0);
    EXPECT_TRUE(metrics->events.empty());
    EXPECT_TRUE(tutorials->recorded.empty());
}

// Uses the background button, the other way to close the gameplay page than the one the round test
// takes.
TEST_F(TutorialPresenterTest, ClosingARoundTutorialFiresNoOtherClose) {
    presenter->Round().OnNext(1);
    presenter->Present();
    view->GameplayTutorialBackgroundInput->Click();
    EXPECT_EQ(Closes(), (std::vector<std::size_t>{1, 0, 0}));
}

// Takes three popups away in three ways: hidden, sent back, and replaced by another popup. Each
// way meets a different tutorial, so {0, 0, 0} covers all three close streams. A close means that
// the player pressed one of the page's own buttons.
TEST_F(TutorialPresenterTest, HidingThePopupAnyOtherWayEmitsNothing) {
    presenter->Round().OnNext(1);
    presenter->Present();
    popups->HidePopup();
    presenter->PresentRewardsTutorial();
    popups->ProcessBack().Subscribe([](Rx::Unit) {});
    presenter->PresentQuestTutorial();
    // Does nothing when shown or hidden, so being replaced is all that happens to the quest
    // tutorial.
    struct OtherPopup final : Shell::Navigation::Popup {
        void Show() override {}
        void Hide() override {}
    };
    popups->PresentPopup(std::make_shared<OtherPopup>());
    EXPECT_EQ(Closes(), (std::vector<std::size_t>{0, 0, 0}));
}

// The seen flags are left as in the tests where the tutorials do appear, so `received` alone makes
// the difference. Each flow still goes on once, and no flag is recorded before the settings are
// known.
TEST_F(TutorialPresenterTest, BeforeTheAccountSettingsArrivedNoTutorialIsDue) {
    tutorials->received = false;
    presenter->Round().OnNext(1);
    presenter->Present();
    presenter->PresentRewardsTutorial();
    presenter->PresentQuestTutorial();
    EXPECT_EQ(Closes(), (std::vector<std::size_t>{1, 1, 1}));
    EXPECT_EQ(popups->presented, 0);
    EXPECT_TRUE(tutorials->recorded.empty());
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
