/*
 * Checks the views that show the traced, suggested and granted words, the double score look, the
 * score feedback, the score counter and the score bar. Tests call the views directly and read
 * text, colour and active flags. Delayed changes are checked just before and just after they fall
 * due, and a newer word must cancel or postpone a change that an older one left pending. The score
 * bar moves by frames, so its tests count frames instead of seconds.
 */
#include "Game/Delivery/Engine/Word.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Delivery/Engine/FeedbackScore.h"
#include "Game/Delivery/Engine/Score.h"
#include "Game/Delivery/Engine/ScoreBar.h"
#include "Game/Delivery/GameScreenFixture.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {
namespace {

using Domain::WordSubmitted;
using Domain::WordUpdated;
using Korvane::Engine::Color;

class WordViewTest : public Testing::GameScreenFixture {
protected:
    Word& word() const { return *screen.WordView; }
    const Ui::Text& current() const { return *word().CurrentWord; }
    // True only when all three parts show. A false result could hide one part left on, so the test
    // checks each part separately once they should be gone.
    bool GrantedWordShown() const {
        return word().GrantedWord->Object().ActiveSelf() && word().GrantedWordScore->Object().ActiveSelf() &&
               word().GrantWordsFeedback->Object().ActiveSelf();
    }
};

TEST_F(WordViewTest, ATracedWordShowsUpperCasedInTheNotSubmittedColourAndItsScoreOnlyWhenGiven) {
    word().UpdateWordScore(12);
    // Sets a verdict colour first, so the next call has to put the neutral one back.
    word().SetWordColor(WordSubmitted::Invalid);
    // The accented letters must be upper-cased too. The 7 carried by the word is not shown: the
    // score stays at 12 until UpdateWordScore is called.
    word().ShowWordAsUnSubmitted(WordUpdated("quiñón", 7));
    EXPECT_EQ(current().GetText(), "QUIÑÓN");
    EXPECT_EQ(current().GetColor(), word().Unsubmited);
    EXPECT_EQ(word().CurrentWordScore->GetText(), "12");
}

TEST_F(WordViewTest, TheVerdictColoursTheWordAndAnyOtherVerdictTakesTheRepeatedColour) {
    const std::pair<WordSubmitted, Color> cases[] = {
        {WordSubmitted::Valid, {0, 1, 0, 1}},
        {WordSubmitted::Invalid, {1, 0, 0, 1}},
        {WordSubmitted::Repeated, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
        {WordSubmitted::None, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
    };
    word().ShowWordAsUnSubmitted(WordUpdated("cat", 5));
    for (const auto& [verdict, colour] : cases) {
        SCOPED_TRACE(static_cast<int>(verdict));
        word().SetWordColor(verdict);
        EXPECT_EQ(current().GetColor(), colour);
    }
}

TEST_F(WordViewTest, TheDelayedClearEmptiesTheWordHalfASecondLaterUnlessANewWordComesFirst) {
    word().ShowWordAsUnSubmitted(WordUpdated("cat", 5));
    word().UpdateWordScore(5);
    word().SetWordColor(WordSubmitted::Valid);
    word().ResetWithDelay();
    Frames(0.375);
    // Arrives an eighth of a second before the clear is due and has to cancel it, or the new word
    // would vanish while being traced.
    word().ShowWordAsUnSubmitted(WordUpdated("d", 2));
    Frames(1.0);
    EXPECT_EQ(current().GetText(), "D");

    word().SetWordColor(WordSubmitted::Valid);
    word().ResetWithDelay();
    Frames(0.375);
    EXPECT_EQ(current().GetText(), "D");
    EXPECT_EQ(current().GetColor(), word().Valid);
    Frames(0.125);
    EXPECT_EQ(current().GetText(), "");
    EXPECT_EQ(current().GetColor(), word().Unsubmited);
    // The delayed clear removes the word and its colour but leaves the score; Reset below empties
    // both.
    EXPECT_EQ(word().CurrentWordScore->GetText(), "5");

    word().ShowWordAsUnSubmitted(WordUpdated("e", 1));
    word().Reset();
    EXPECT_EQ(current().GetText(), "");
    EXPECT_EQ(word().CurrentWordScore->GetText(), "");
}

TEST_F(WordViewTest, ASecondGrantedWordKeepsTheGrantedLookUntilASecondAfterIt) {
    word().UpdateGrantedWord("zebra", 21);
    word().ShowGrantedWord();
    EXPECT_TRUE(GrantedWordShown());
    EXPECT_EQ(word().GrantedWord->GetText(), "zebra");
    EXPECT_EQ(word().GrantedWordScore->GetText(), "21");
    EXPECT_TRUE(word().GrantWordsFeedback->ScoreSmoke->ActiveSelf());
    EXPECT_EQ(word().GrantWordsFeedback->WordSmoke->PoseAnimation(), "smoke");
    // The first word would be hidden at 1.0 s. The second one, shown at 0.75 s, moves that to 1.75
    // s, so the look must still be there at 1.625 s.
    Frames(0.75);
    word().UpdateGrantedWord("yak", 9);
    word().ShowGrantedWord();
    Frames(0.875);
    EXPECT_TRUE(GrantedWordShown());
    EXPECT_EQ(word().GrantedWord->GetText(), "yak");
    Frames(0.125);
    EXPECT_FALSE(word().GrantedWord->Object().ActiveSelf());
    EXPECT_FALSE(word().GrantedWordScore->Object().ActiveSelf());
    EXPECT_FALSE(word().GrantWordsFeedback->Object().ActiveSelf());
    EXPECT_FALSE(word().GrantWordsFeedback->ScoreSmoke->ActiveSelf());
}

TEST_F(WordViewTest, TheSuggestedWordComesBackSixTenthsOfASecondAfterASubmit) {
    word().ShowSuggestedWordFeedback();
    EXPECT_TRUE(word().SuggestWordFeedback->Object().ActiveSelf());
    word().UpdateSuggestedWord("Zebra");
    word().ShowSuggestedWord();
    EXPECT_TRUE(word().SuggestedWord->Enabled());
    word().HideSuggestedWord();
    EXPECT_FALSE(word().SuggestedWord->Enabled());
    // Hiding keeps the text, which is why the word can come back later without being set again.
    EXPECT_EQ(word().SuggestedWord->GetText(), "Zebra");

    word().ShowSuggestedWordWithDelay();
    Frames(0.5);
    EXPECT_FALSE(word().SuggestedWord->Enabled());
    Frames(0.125);
    EXPECT_TRUE(word().SuggestedWord->Enabled());

    word().ClearSuggestedWord();
    word().HideSuggestedWordFeedback();
    EXPECT_EQ(word().SuggestedWord->GetText(), "");
    EXPECT_FALSE(word().SuggestWordFeedback->Object().ActiveSelf());
}

TEST_F(WordViewTest, TheDoubleScoreLookColoursTheScoreAndRestartsItsAnimations) {
    auto& panel = *word().DoubleScoreFeedback;
    EXPECT_FALSE(panel.Animator->Enabled());
    // Puts a different, looping animation on the track, so the check of the pose proves that
    // showing the look restarts the intro, this time without looping.
    panel.DoubleScoreIntro->AnimationState().SetAnimation(0, "something else", true);
    word().ShowDoubleScoreFeedback();
    EXPECT_EQ(word().CurrentWordScore->GetColor(), settings.DoubleScoreActive);
    EXPECT_TRUE(panel.Animator->Enabled());
    EXPECT_TRUE(panel.DoubleScoreIntro->Enabled());
    EXPECT_TRUE(panel.DoubleScoreLoop->Enabled());
    EXPECT_EQ(panel.Animator->TriggerCount("ResetAnimator"), 1);
    EXPECT_EQ(panel.DoubleScoreIntro->PoseAnimation(), "double_score_intro");
    EXPECT_FALSE(panel.DoubleScoreIntro->AnimationState().GetCurrent(0)->loop);

    word().HideDoubleScoreFeedback();
    EXPECT_EQ(word().CurrentWordScore->GetColor(), settings.DoubleScoreDeactive);
    EXPECT_FALSE(panel.Animator->Enabled());
    EXPECT_FALSE(panel.DoubleScoreLoop->Enabled());
}

TEST_F(WordViewTest, TheScoreFeedbackShowsItsTextWhenEnabled) {
    auto& feedback = *screen.FeedbackScoreView;
    // Setting the text alone starts nothing; the animation is triggered by EnableScoreFeedback.
    feedback.SetText("Perfect!");
    EXPECT_EQ(feedback.ScoreFeedbackAnimator->TriggerCount("WordFeedback"), 0);
    feedback.EnableScoreFeedback();
    EXPECT_EQ(feedback.ScoreFeedbackText->GetText(), "Perfect!");
    EXPECT_EQ(feedback.ScoreFeedbackAnimator->TriggerCount("WordFeedback"), 1);
}

TEST_F(WordViewTest, TheScoreCounterResetsToZeroAndShowsWithItsContainer) {
    auto& score = *screen.ScoreView;
    score.UpdateScore(42);
    EXPECT_EQ(score.Display->GetText(), "42");
    score.Reset();
    EXPECT_EQ(score.Display->GetText(), "0");
    score.Hide();
    EXPECT_FALSE(score.Object().ActiveSelf());
    EXPECT_FALSE(score.Container->ActiveSelf());
    score.Show();
    EXPECT_TRUE(score.Object().ActiveSelf());
    EXPECT_TRUE(score.Container->ActiveSelf());

    score.Container->SetActive(false);
    // The container was switched off on its own first, so only the counter being enabled again can
    // bring it back.
    score.Object().SetActive(false);
    score.Object().SetActive(true);  // enabling the counter brings its container back
    EXPECT_TRUE(score.Container->ActiveSelf());
}

class ScoreBarTest : public Testing::GameScreenFixture {
protected:
    ScoreBar& bar() const { return *screen.ScoreBarView; }
    float Fill() const { return bar().Bar->FillAmount(); }
};

TEST_F(ScoreBarTest, TheBarCoversAQuarterOfTheRemainingDistanceEachFrame) {
    bar().Show();
    bar().UpdateBar(host.Timeline(), 0.5f);
    std::vector<float> fills;
    for (int i = 0; i < 3; ++i) {
        Frame(0.016f);
        fills.push_back(Fill());
    }
    // Each frame adds a quarter of what is left: 0.5 / 4 = 0.125, then 0.375 / 4 more gives
    // 0.21875, then 0.28125 / 4 more gives 0.2890625. These values are exact in binary, so the
    // floats can be compared directly. The frame's length plays no part.
    EXPECT_EQ(fills, (std::vector<float>{0.125f, 0.21875f, 0.2890625f}));
    // Quarter steps alone would only approach the objective, so the exact match needs the final
    // jump onto it.
    for (int i = 0; i < 60; ++i) Frame(0.016f);
    EXPECT_EQ(Fill(), 0.5f);  // the last step closes the gap
}

TEST_F(ScoreBarTest, AnObjectiveAboveOneFillsTheBarAndEndsThere) {
    bar().UpdateBar(host.Timeline(), 1.5f);
    // Four frames are just enough: 0.375, 0.65625, 0.8671875, and then 1.0254, which is held at 1.
    for (int i = 0; i < 4; ++i) Frame(0.016f);
    EXPECT_EQ(Fill(), 1.0f);
    // Moves the bar by hand, because an update still running would pull it up from here on the
    // next frame.
    bar().Bar->SetFillAmount(0.5f);
    Frame(0.016f);
    EXPECT_EQ(Fill(), 0.5f);  // nothing moves the bar any more

    bar().Reset();
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(bar().FillObjective(), 0.0f);
    bar().Hide();
    EXPECT_FALSE(bar().Object().ActiveSelf());
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Delivery::Engine
