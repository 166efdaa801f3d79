/*
 * Checks the random word picker: a lone candidate comes back every time, three candidates come up
 * about equally often, and an empty list throws.
 */
#include "Game/Infrastructure/EnginePicker.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Foundation/Utilities/MathHelper.h"
#include "Support/SeededRandom.h"

namespace Korvane::Tallorin::Game::Infrastructure {
namespace {

class EnginePickerTest : public Korvane::Testing::SeededRandom {};

TEST_F(EnginePickerTest, ASingleCandidateIsAlwaysChosen) {
    EnginePicker picker;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(picker.GetAWordFrom({"CASA"}), "CASA");
}

TEST_F(EnginePickerTest, ChoosesEachOfThreeCandidatesAboutAThirdOfTheTime) {
    EnginePicker picker;
    const std::vector<std::string> words = {"SOL", "MAR", "PAN"};
    std::map<std::string, int> counts;
    for (int i = 0; i < 30000; ++i) ++counts[picker.GetAWordFrom(words)];
    // A word that was never picked has no entry, and the loop below would not notice it.
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [word, count] : counts) {
        SCOPED_TRACE(word);
        // For an even pick the standard deviation is about 82, so a margin of 1000 practically
        // rules out a chance failure.
        EXPECT_NEAR(count, 10000, 1000);
    }
}

TEST_F(EnginePickerTest, NoCandidateFailsInsteadOfChoosing) {
    EnginePicker picker;
    EXPECT_THROW(picker.GetAWordFrom({}), Generic::EmptySequenceError);
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Infrastructure
