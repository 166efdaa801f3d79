/*
 * Checks the presenters that put a round's words, scores and time on the screen. Values go
 * straight into a presenter's methods, without a round core, and the tests read the text, colour,
 * fill and sound log that result. Tables of cases cover the verdicts and the score ranges, and
 * their loops clear the shared sound log before each case, so that what is read belongs to that
 * case. Frames are run only where an effect comes later, such as the clearing of a word or the
 * filling of the bar.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Delivery/GameScreenFixture.h"
#include "Game/Delivery/Presentation/FeedbackScore.h"
#include "Game/Delivery/Presentation/GameScorePresenter.h"
#include "Game/Delivery/Presentation/SinglePlayerScorePresenter.h"
#include "Game/Delivery/Presentation/TimePresenter.h"
#include "Game/Delivery/Presentation/WordPresenter.h"
#include "Game/Domain/GameConfiguration.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {
namespace {

using Domain::WordSubmitted;
using Domain::WordUpdated;

class WordPresenterTest : public Testing::GameScreenFixture {
protected:
    Engine::Word& word() const { return *screen.WordView; }
    WordPresenter presenter{screen.WordView, screen.SoundEffects};
};

// A valid word has a colour but no cue, because another presenter plays the sound for its score.
// None takes the colour of a repeated word and stays silent too.
TEST_F(WordPresenterTest, AVerdictTakesItsColourAndOnlyARefusedWordPlaysACue) {
    struct Case {
        WordSubmitted verdict;
        const char* cue;
        // A pointer to a member, so the table names a colour and the loop reads its value from the
        // live view.
        Ui::Color Engine::Word::*colour;
    };
    const Case cases[] = {{WordSubmitted::Valid, nullptr, &Engine::Word::Valid},
                          {WordSubmitted::Invalid, "invalid_word", &Engine::Word::Invalid},
                          {WordSubmitted::Repeated, "repeated_word", &Engine::Word::Repeated},
                          {WordSubmitted::None, nullptr, &Engine::Word::Repeated}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.verdict));
        auto& sounds = *screen.SoundEffects->SubmitWord;
        sounds.ClearLog();
        // Puts a word on view before each verdict, so that no case starts from the one before.
        presenter.UpdateWord(WordUpdated("cat", 5));
        presenter.SubmitFeedback(c.verdict);
        EXPECT_EQ(word().CurrentWord->GetColor(), word().*c.colour);
        EXPECT_EQ(sounds.Log().empty(), c.cue == nullptr);
        if (c.cue) {
            EXPECT_EQ(sounds.Log().back().clip, c.cue);
        }
    }
}

// The clearing is due 0.5 s after the empty update: at 0.25 s CAT still stands, at 0.25 + 0.375 =
// 0.625 s it is gone and the colour is back.
TEST_F(WordPresenterTest, AnEmptiedWordGoesHalfASecondLaterUnlessANewLetterComesFirst) {
    presenter.UpdateWord(WordUpdated("cat", 5));
    EXPECT_EQ(word().CurrentWord->GetText(), "CAT");
    EXPECT_EQ(word().CurrentWordScore->GetText(), "5");
    presenter.SubmitFeedback(WordSubmitted::Valid);
    presenter.UpdateWord(WordUpdated("", 0));
    Frames(0.25);
    EXPECT_EQ(word().CurrentWord->GetText(), "CAT") << "the verdict stays visible";
    Frames(0.375);
    EXPECT_EQ(word().CurrentWord->GetText(), "");
    EXPECT_EQ(word().CurrentWord->GetColor(), word().Unsubmited);

    presenter.UpdateWord(WordUpdated("", 0));
    Frames(0.25);
    // Arrives 0.25 s into the second wait. The check comes 0.75 s after the empty update, so a
    // clearing that was still pending would have wiped the D by then.
    presenter.UpdateWord(WordUpdated("d", 1));
    Frames(0.5);
    EXPECT_EQ(word().CurrentWord->GetText(), "D");
    EXPECT_EQ(word().CurrentWord->GetColor(), word().Unsubmited);
}

// All of the feedback is switched on first, so that each check sees a change made by the one call
// to hide it.
TEST_F(WordPresenterTest, HidingThePowerUpsFeedbackTakesTheBadgesAndTheSuggestionAway) {
    word().ShowDoubleScoreFeedback();
    word().ShowSuggestedWordFeedback();
    word().UpdateSuggestedWord("DOG");
    word().ShowSuggestedWord();
    presenter.HidePowerUpsFeedback();
    EXPECT_FALSE(word().DoubleScoreFeedback->DoubleScoreIntro->Enabled());
    EXPECT_FALSE(word().SuggestWordFeedback->Object().ActiveSelf());
    EXPECT_FALSE(word().SuggestedWord->Enabled());
    EXPECT_EQ(word().SuggestedWord->GetText(), "");
}

class FeedbackScoreTest : public Testing::GameScreenFixture {
protected:
    FeedbackScore presenter{screen.FeedbackScoreView, screen.SoundEffects};
};

// The scores lie on both edges of the ranges: 1 to 5, 6 to 13, 14 to 21, 22 to 29, and 30 upwards.
// So 13 is still Nice and 14 is already Very good. A negative score has no praise and no
// animation, yet it plays the lowest cue.
TEST_F(FeedbackScoreTest, TheValueChoosesThePraiseAndTheTieredCue) {
    using Range = FeedbackScore::ScoreRange;
    struct Case {
        int score;
        Range range;
        const char* praise;
        const char* cue;
    };
    const Case cases[] = {
        {1, Range::Ok, "OK", "tier1_word"},
        {5, Range::Ok, "OK", "tier1_word"},
        {6, Range::Nice, "Nice!", "tier2_word"},
        {13, Range::Nice, "Nice!", "tier2_word"},
        {14, Range::VeryGood, "Very good!", "tier3_word"},
        {21, Range::VeryGood, "Very good!", "tier3_word"},
        {22, Range::Perfect, "Perfect!", "tier4_word"},
        {29, Range::Perfect, "Perfect!", "tier4_word"},
        {30, Range::Excellent, "Excellent!", "tier5_word"},
        {250, Range::Excellent, "Excellent!", "tier5_word"},
        {-3, Range::None, nullptr, "tier1_word"},
    };
    auto& sounds = *screen.SoundEffects->SubmitWord;
    auto& text = *screen.FeedbackScoreView->ScoreFeedbackText;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(FeedbackScore::GetScoreRange(c.score), c.range);
        // Emptied so that a case without praise is not judged by the text of the case before.
        text.SetText("");
        sounds.ClearLog();
        // The animator keeps a running total, so each case compares with the count just before its
        // call.
        const int shown = screen.FeedbackScoreView->ScoreFeedbackAnimator->TriggerCount("WordFeedback");
        presenter.SubmitScoreFeedback(c.score);
        EXPECT_EQ(text.GetText(), c.praise ? c.praise : "");
        EXPECT_EQ(screen.FeedbackScoreView->ScoreFeedbackAnimator->TriggerCount("WordFeedback"),
                  shown + (c.praise ? 1 : 0));
        ASSERT_FALSE(sounds.Log().empty());
        EXPECT_EQ(sounds.Log().back().clip, c.cue);

        // A granted word's own score: the same praise, no cue.
        text.SetText("");
        sounds.ClearLog();
        presenter.SubmitGrantWordScoreFeedback(c.score);
        EXPECT_EQ(text.GetText(), c.praise ? c.praise : "");
        EXPECT_TRUE(sounds.Log().empty());
    }
}

// Zero is a case of its own: a negative score still plays a cue, while zero gives no text, no
// sound and no animation by either method.
TEST_F(FeedbackScoreTest, AScoreOfZeroShowsAndPlaysNothing) {
    presenter.SubmitScoreFeedback(0);
    presenter.SubmitGrantWordScoreFeedback(0);
    EXPECT_EQ(screen.FeedbackScoreView->ScoreFeedbackText->GetText(), "");
    EXPECT_TRUE(screen.SoundEffects->SubmitWord->Log().empty());
    EXPECT_EQ(screen.FeedbackScoreView->ScoreFeedbackAnimator->TriggerCount("WordFeedback"), 0);
}

// Only the mode and the objective vary between tests. The constructor takes the objective first,
// the reverse of this helper's order.
Domain::GameConfiguration Configuration(Domain::GameMode mode, int objective) {
    return Domain::GameConfiguration(objective, mode, 90, 10, 3, 5, 10, 5, 3, 5, 10, 15);
}

class ScorePresentersTest : public Testing::GameScreenFixture {
protected:
    bool Shown(const Engine::HeaderView& header) const { return header.Object().ActiveSelf(); }

    // Built on the host's timeline, so that running frames moves the presenter's clock too;
    // declared before the presenter, which takes it.
    std::shared_ptr<Shell::Registry::TimeService> time =
        std::make_shared<Shell::Registry::TimeService>(host.Timeline());
    GameScorePresenter presenter{screen.ScoreView, screen.ScoreBarView, screen.HeaderView, screen.ScoreHeaderView,
                                 time};
};

// The mode decides where a score goes. Before a configuration it goes nowhere, in Time mode to the
// counter, in Score mode to the bar: 30 of 40 gives 0.75. Each load also swaps the headers and the
// score views, so a presenter can change mode without being rebuilt.
TEST_F(ScorePresentersTest, AMatchCountsTheScoreAndAGoalFillsTheBarTowardIt) {
    presenter.UpdateScore(12);
    EXPECT_EQ(screen.ScoreView->Display->GetText(), "0") << "no mode before the round's settings";

    presenter.LoadGameConfiguration(Configuration(Domain::GameMode::Time, 0));
    EXPECT_TRUE(screen.ScoreView->Object().ActiveSelf());
    EXPECT_TRUE(Shown(*screen.HeaderView));
    EXPECT_FALSE(screen.ScoreBarView->Object().ActiveSelf());
    EXPECT_FALSE(Shown(*screen.ScoreHeaderView));
    presenter.UpdateScore(12);
    EXPECT_EQ(screen.ScoreView->Display->GetText(), "12");

    presenter.LoadGameConfiguration(Configuration(Domain::GameMode::Score, 40));
    EXPECT_FALSE(screen.ScoreView->Object().ActiveSelf());
    EXPECT_FALSE(Shown(*screen.HeaderView));
    EXPECT_TRUE(screen.ScoreBarView->Object().ActiveSelf());
    EXPECT_TRUE(Shown(*screen.ScoreHeaderView));
    presenter.UpdateScore(30);
    EXPECT_FLOAT_EQ(screen.ScoreBarView->FillObjective(), 0.75f);
    // The target of the fill is set at once, but the bar itself moves over time; ten seconds let
    // it arrive.
    Frames(10.0);
    EXPECT_FLOAT_EQ(screen.ScoreBarView->Bar->FillAmount(), 0.75f);
    EXPECT_EQ(screen.ScoreView->Display->GetText(), "12") << "the counter is not the goal's";
}

// The goal is set before the score, since the fill is the score divided by it: 50 / 200 = 0.25.
TEST_F(ScorePresentersTest, AQuestFillsTheBarTowardItsGoal) {
    SinglePlayerScorePresenter quest(screen.ScoreBarView, screen.ScoreHeaderView, time);
    quest.Show();
    quest.SetQuestGoal(200);
    quest.UpdateScore(50);
    EXPECT_TRUE(screen.ScoreBarView->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(screen.ScoreBarView->FillObjective(), 0.25f);
}

TEST_F(ScorePresentersTest, TheClockViewStartsAtTheLimitAndGrowsByTheContinuesWholeSeconds) {
    // Leaves the view in its warning state, so that the check below proves that constructing the
    // presenter clears it.
    screen.Timer->UpdateTimer(85.0f);  // a previous round's warning
    TimePresenter clock(screen.Timer, 90.0f);
    EXPECT_EQ(screen.Timer->TimeLimit(), 90.0f);
    EXPECT_FALSE(screen.Timer->CountdownTriggered());
    // The value is the time elapsed, not the time left: 90 - 30 = 60 s, shown as 1:00.
    clock.UpdateTimer(30.0f);
    EXPECT_EQ(screen.Timer->Display->GetText(), "1:00");
    clock.Reset();
    // The seconds are added to the limit and do not replace it: 90 + 15 = 105, and 105 - 30 = 75
    // s, shown as 1:15.
    clock.SetTimeLimit(15);
    clock.UpdateTimer(30.0f);
    EXPECT_EQ(screen.Timer->Display->GetText(), "1:15");
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
