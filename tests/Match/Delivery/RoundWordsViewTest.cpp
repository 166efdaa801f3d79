/*
 * Drives the popup with a round's words frame by frame and checks how its list fills, closes and
 * is reused. Open presents the popup and gives it a word list; from then on only RunFrame and
 * Frames move time forward, and the lines arrive in pages of ten. Three counts are kept apart: the
 * lines of the current list, the children that exist under Content, and the children whose word is
 * visible. The last test enters through the summary instead, which also puts the order and the
 * spelling of the words under test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Game/Domain/LanguageDistributions.h"
#include "Match/Delivery/MatchScreensFixture.h"

namespace Korvane::Tallorin::Match::Testing {
namespace {

using Delivery::Engine::WordEntry;
using Game::Domain::GuessSummary;
using Services::Dtos::RoundFetched;

// Derives both scores from the index. Entry 4 is "w4" with 4 % 3 = 1 for the player and 4 % 2 = 0
// for the opponent, which gives the paging test a word found by one side only.
std::vector<WordEntry> Words(int count) {
    std::vector<WordEntry> words;
    for (int i = 0; i < count; ++i) words.push_back({"w" + std::to_string(i), i % 3, i % 2});
    return words;
}

class RoundWordsTest : public SummaryScreenTest {
protected:
    const Delivery::Engine::RoundWordsView& view() const { return *screens.RoundWords; }
    // Counts children whether in use or not, so it shows when new lines are created rather than
    // how many are displayed.
    std::size_t LinesMade() const { return view().Content->Children().size(); }
    // The lines of the content that show a word.
    std::size_t LinesShowing() const {
        std::size_t showing = 0;
        for (const auto& line : view().Content->Children()) {
            showing += line->GetComponent<Delivery::Engine::WordScoreItem>()->Word->Object().ActiveSelf() ? 1 : 0;
        }
        return showing;
    }
    void Open(int count) {
        popups->PresentPopup(screens.RoundWords);
        screens.RoundWords->Open(Words(count));
    }
    // A quarter of a second is enough for the closing clip to end, after which the view is hidden
    // and its lines are free again.
    void Close() {
        Tap(view().ClosePopup);
        Frames(0.25f);
    }
};

TEST_F(RoundWordsTest, PagesOfTenFollowEachOther16MsApart) {
    Open(25);
    EXPECT_EQ(view().Animator->TriggerCount("FadeIn"), 1);
    // Each pair is a time step and the number of lines after it. The steps add up to 15, 17, 30,
    // 34, 50 and 150 ms, so they fall on either side of the pages due at 16, 32 and 48 ms; the
    // last page brings only five lines.
    const std::vector<std::pair<float, std::size_t>> timeline = {{0.015f, 0u},  {0.002f, 10u}, {0.013f, 10u},
                                                                 {0.004f, 20u}, {0.016f, 25u}, {0.1f, 25u}};
    for (const auto& [step, lines] : timeline) {
        host.RunFrame(step);
        EXPECT_EQ(view().Lines().size(), lines);
    }
    EXPECT_EQ(LinesMade(), 100u) << "nothing made beyond the pool";
    const auto& first = *view().Lines()[4];
    EXPECT_EQ(first.Word->GetText(), "w4");
    EXPECT_EQ(first.PlayerScore->GetText(), "1");
    EXPECT_TRUE(first.PlayerFoundIt->ActiveSelf());
    EXPECT_EQ(first.OpponentScore->GetText(), "") << "not found by the opponent";
    EXPECT_FALSE(first.OpponentFoundIt->ActiveSelf());
}

// Taps the button itself instead of using Close, because the state between the tap and the end of
// the clip is checked as well.
TEST_F(RoundWordsTest, ClosingStopsTheFeedAndReturnsTheLinesToThePool) {
    Open(25);
    // 17 ms is just past the first page, so the popup is closed with 15 of the 25 words still to
    // come.
    host.RunFrame(0.017f);
    ASSERT_EQ(view().Lines().size(), 10u);
    Tap(view().ClosePopup);
    EXPECT_EQ(sounds->BackButton->Starts(), 1);
    EXPECT_EQ(view().Animator->TriggerCount("FadeOut"), 1);
    EXPECT_TRUE(view().IsShown()) << "the closing clip plays";
    Frames(0.25f);
    EXPECT_FALSE(view().IsShown());
    EXPECT_TRUE(view().Lines().empty());
    EXPECT_EQ(LinesShowing(), 0u);
    EXPECT_FALSE(view().BackgroundInput->ActiveSelf());
    EXPECT_FALSE(view().CanvasGroup->Enabled());
    Frames(0.1f);
    EXPECT_EQ(LinesShowing(), 0u) << "no page after the close";

    // The same lines serve the next opening.
    const auto firstLine = view().Content->Children().front();
    Open(3);
    host.RunFrame(0.017f);
    ASSERT_EQ(view().Lines().size(), 3u);
    // Compares addresses: the first child made must be the one that serves the first word again.
    EXPECT_EQ(&view().Lines().front()->Object(), firstLine.get());
}

TEST_F(RoundWordsTest, TheBackgroundClosesTooAndNoPageFollowsTheClose) {
    // 300 words take 30 pages, or 480 ms. The close is over long before that, so a feed that kept
    // running would still be adding lines.
    Open(300);
    host.RunFrame(0.017f);
    TapOutside();
    EXPECT_EQ(sounds->BackButton->Starts(), 1);
    Frames(0.25f);
    EXPECT_FALSE(view().IsShown());
    const auto made = LinesMade();
    EXPECT_LT(made, 300u) << "the feed ended with the close";
    Frames(0.5f);
    EXPECT_EQ(LinesShowing(), 0u);
    EXPECT_EQ(LinesMade(), made);
}

// 105 words need five lines more than the 100 of the pool, and the eleventh page is due at 176 ms,
// inside the 200 ms given. The second opening must find those five again instead of making more.
TEST_F(RoundWordsTest, LinesBeyondThePoolAreMadeOnceAndReused) {
    Open(105);
    Frames(0.2f);
    EXPECT_EQ(view().Lines().size(), 105u);
    EXPECT_EQ(LinesMade(), 105u);
    Close();
    Open(105);
    Frames(0.2f);
    EXPECT_EQ(LinesMade(), 105u);
    // A line handed out twice would make this set smaller than the list.
    std::set<const Engine::GameObject*> distinct;
    for (const auto& line : view().Lines()) distinct.insert(&line->Object());
    EXPECT_EQ(distinct.size(), 105u);
}

// The second list is opened before the first close has run out. The 0.3 s then pass the moment
// when that close would have finished, which must neither hide the popup nor take away the two new
// lines.
TEST_F(RoundWordsTest, AnOpeningDuringTheCloseKeepsTheNewList) {
    Open(5);
    host.RunFrame(0.017f);
    popups->HidePopup();
    Open(2);
    Frames(0.3f);
    EXPECT_TRUE(view().IsShown());
    EXPECT_EQ(view().Lines().size(), 2u);
    EXPECT_EQ(LinesShowing(), 2u);
}

// Takes the first entry of the replacement table, so the test does not depend on a particular
// character. The guessed "sol" is given second but listed first, ahead of the word nobody guessed.
TEST_F(RoundWordsTest, TheSummaryOpensTheWordsOfARoundWithTheirSpecialCharactersReplaced) {
    const auto& replacements = Game::Domain::LanguageDistributions::SpecialCharacterReplacements();
    ASSERT_FALSE(replacements.empty());
    const auto& [escaped, letter] = replacements.front();
    const std::string word = "a" + escaped + "o";
    summary.PresentRoundSummary(RoundFetched(1, {word, "sol"}, {GuessSummary("sol", 3)}, {}, 3, 0));
    EXPECT_TRUE(popups->IsPopupActive());
    host.RunFrame(0.017f);
    ASSERT_EQ(view().Lines().size(), 2u);
    EXPECT_EQ(view().Lines()[0]->Word->GetText(), "sol");
    EXPECT_EQ(view().Lines()[1]->Word->GetText(), "a" + letter + "o");
}

}  // namespace
}  // namespace Korvane::Tallorin::Match::Testing
