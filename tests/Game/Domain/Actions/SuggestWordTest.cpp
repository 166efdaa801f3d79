/*
 * Tests the suggestion of unfound words: a use picks a candidate of the allowed length and shows
 * it, finding that word brings the next, and this goes on until the time is up or an error says
 * that no candidate is left. Time, found words and the picker are under the test's control, so the
 * expected words and end signals are exact. A last test checks the candidate filter on its own.
 */
#include "Game/Domain/Actions/SuggestWord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Domain/Actions/Candidates.h"
#include "Game/Domain/RoundFakes.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Domain::Actions {
namespace {

using namespace Domain::Testing;
using Korvane::Testing::Recorder;
using Guesses = std::vector<GuessSummary>;
using Words = std::vector<std::string>;

// Suggestions of 3 or 4 letters for 8 s, observed in the order in which the power-up's presenter listens.
struct Suggesting : FrameClock {
    // AT with 2 letters and COATS with 5 lie outside the 3 to 4 passed below, so neither may be
    // suggested.
    explicit Suggesting(Words words = {"CAT", "CATS", "CORE", "DOG", "RAT", "NEW", "ODE", "AT", "COATS"},
                        Guesses initial = {})
        : action(uses.AsObservable(), found.AsObservable(), timer->GameTimeline(), errors.AsObserver(), initial,
                 std::move(words), picker, 8, 3, 4) {}

    void Use() { uses.OnNext(Rx::unit); }
    void Find(const std::string& word) {
        // Grows the list and sends it whole; words passed as initial are not part of it.
        accepted.push_back(GuessSummary(word, 1));
        found.OnNext(accepted);
    }

    Rx::Subject<Rx::Unit> uses;
    Rx::Subject<Guesses> found;
    Rx::Subject<PowerUpsError> errors;
    std::shared_ptr<ScriptedPicker> picker = std::make_shared<ScriptedPicker>();
    Guesses accepted;
    SuggestWord action;
    Recorder<float> cooldown{action.OnCooldown()};
    Recorder<std::string> suggested{action.OnWordSuggested()};
    Recorder<Rx::Unit> finished{action.OnFinished()};
    Recorder<PowerUpsError> failures{errors.AsObservable()};
};

TEST(SuggestWordTest, SuggestsAnUnfoundWordOfTheLengthRange) {
    Suggesting s;
    s.Find("CAT");
    s.Use();
    EXPECT_EQ(s.suggested.Values(), Words{"CATS"});
    ASSERT_EQ(s.picker->asked.size(), 1u);
    // The picker sees what is left after removing the found CAT and the two words out of range, in
    // list order.
    EXPECT_EQ(s.picker->asked[0], (Words{"CATS", "CORE", "DOG", "RAT", "NEW", "ODE"}));
}

TEST(SuggestWordTest, FindingTheSuggestedWordBringsANewOneAndOtherWordsDoNot) {
    Suggesting s;
    s.Use();
    ASSERT_EQ(s.suggested.Values(), Words{"CAT"});
    s.Find("DOG");
    EXPECT_EQ(s.suggested.Values(), Words{"CAT"});
    s.Find("CAT");
    EXPECT_EQ(s.suggested.Values(), (Words{"CAT", "CATS"}));
    // Until the duration has passed; then finding the shown word brings nothing.
    s.Frames(9);
    EXPECT_EQ(s.finished.Values().size(), 1u);
    s.Find("CATS");
    EXPECT_EQ(s.suggested.Values(), (Words{"CAT", "CATS"}));
}

TEST(SuggestWordTest, WithNoWordLeftReportsOnceAndSuggestsNothing) {
    Suggesting s({"CAT", "AT", "COATS"});
    s.Find("CAT");
    s.Use();
    EXPECT_TRUE(s.suggested.Values().empty());
    EXPECT_EQ(s.failures.Values(), std::vector<PowerUpsError>{PowerUpsError::SuggestWords});
    // No word is on show, so a further find must not report a second time.
    s.Find("ODE");
    EXPECT_EQ(s.failures.Values().size(), 1u);
    EXPECT_FALSE(s.suggested.Failed());
}

TEST(SuggestWordTest, TheLastWordSuggestedRunsOutWithTheLastCandidate) {
    Suggesting s({"CAT", "DOG"});
    s.Use();
    s.Find("CAT");
    EXPECT_EQ(s.suggested.Values(), (Words{"CAT", "DOG"}));
    // The error comes with the find; no further use is needed.
    s.Find("DOG");
    EXPECT_EQ(s.failures.Values(), std::vector<PowerUpsError>{PowerUpsError::SuggestWords});
}

TEST(SuggestWordTest, UsesTheInitialWordsUntilTheListChanges) {
    Suggesting s({"CAT", "DOG"}, {GuessSummary("CAT", 5)});
    s.Use();
    // Nothing has been sent on found, so it is the initial list that rules CAT out.
    EXPECT_EQ(s.suggested.Values(), Words{"DOG"});
}

TEST(SuggestWordTest, TheEndSignalRepeatsAndTheCooldownRunsToItsEnd) {
    Suggesting s;
    s.Use();
    s.Frames(27);
    // End signals come at 8, 16 and 24 s of the 27, while the countdown stops at 8 and does not
    // start again.
    EXPECT_EQ(s.finished.Values().size(), 3u);
    EXPECT_EQ(s.cooldown.Values(), (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(s.failures.Values().empty());
}

// Lengths count characters as the player's platform does, not tiles and not bytes.
TEST(SuggestWordTest, CandidatesAreCountedInCharacters) {
    // In UTF-8, Ñ and É take two bytes: a byte count would make ÑU 3 long and let it in, and AÑOS
    // 5 long and drop it.
    const Words words = {"QUIT", "QUE", "ÑU", "AÑO", "AÑOS", "CAFÉS", ""};
    EXPECT_EQ(Candidates::UnfoundWordsWithin(words, {}, 3, 4), (Words{"QUIT", "QUE", "AÑO", "AÑOS"}));
    // QUE is removed as found, and QUIT is too long for 2 to 3.
    EXPECT_EQ(Candidates::UnfoundWordsWithin(words, {GuessSummary("QUE", 6)}, 2, 3), (Words{"ÑU", "AÑO"}));
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain::Actions
