/*
 * Checks the coins, names, pictures and profile taps of the match summary. Records start from
 * RunningMatch, are adjusted by Scores and Ended or field by field, and go through Fill; texts,
 * images and buttons are then read back from the screens. The tap tests attach their Recorders
 * before tapping and also check that the summary gives way to the profile. The last test builds a
 * presenter of its own and never fills it, to reach the state before any match.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Utilities/RandomEnumerable.h"
#include "Match/Delivery/MatchScreensFixture.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Match::Testing {
namespace {

using Korvane::Testing::Recorder;

// Leaves the turn and the status of RunningMatch alone, so without Ended the record counts as an
// ongoing match.
MatchFetched::Fields Scores(std::vector<std::string> player, std::vector<std::string> opponent) {
    auto f = RunningMatch();
    f.PlayerScores = std::move(player);
    f.OpponentScores = std::move(opponent);
    return f;
}

// An empty reason means that the match was played to its end. The winner flag is separate from the
// status, so a draw is "DRAW" with winner false.
MatchFetched::Fields Ended(MatchFetched::Fields f, std::string reason, std::string status, bool winner) {
    f.GameStatus = "ENDED";
    f.EndedReason = std::move(reason);
    f.EndedStatus = std::move(status);
    f.IsPlayerWinner = winner;
    return f;
}

// A round won brings 15, and the winner's 20 come on top only once the match has ended: 2 * 15 +
// 20 = 50 against 15 for a win by 2 to 1, and 3 * 15 + 20 = 65 for winning every round. When one
// side resigns, the other gets the 20, even where the record has winner false, so one round won
// gives 15 + 20 = 35. A rejected match pays nothing, not even for a round already won.
TEST_F(SummaryScreenTest, TheRewardIsFifteenARoundWonAndTwentyForTheWinner) {
    struct Case {
        const char* name;
        MatchFetched::Fields match;
        std::string player, opponent;
        // Expected when an ended match brought the player no coins. Rejected and ongoing matches
        // keep another chest although the player's total is 0 there too.
        bool emptyChest;
    };
    // A round counts only when both sides have a score, so a "*" or a missing entry on one side
    // gives nothing to the other. Text that is no number still counts as played: "x1" is taken as
    // 0 and loses to 3.
    const Case cases[] = {
        {"won 2 to 1, all played, winner", Ended(Scores({"50", "40", "10"}, {"20", "30", "60"}), "", "WON", true), "50",
         "15", false},
        {"lost every round and the match", Ended(Scores({"1", "2", "3"}, {"4", "5", "6"}), "", "LOST", false), "0",
         "65", true},
        {"won 1 to 1 with a tied round, all played, lost on points",
         Ended(Scores({"50", "10", "30"}, {"20", "60", "30"}), "", "LOST", false), "15", "35", false},
        {"a tied match, all played, has no winner's coins",
         Ended(Scores({"50", "40", "30"}, {"20", "70", "30"}), "", "DRAW", false), "15", "15", false},
        {"every round tied", Ended(Scores({"30", "30", "30"}, {"30", "30", "30"}), "", "DRAW", false), "0", "0", true},
        {"a tie counts for nobody", Scores({"30", "*", "*"}, {"30", "*", "*"}), "0", "0", false},
        {"rejected", Ended(Scores({"50", "*", "*"}, {"20", "*", "*"}), "REJECTED", "", false), "0", "0", false},
        {"opponent resigned after a round the player won",
         Ended(Scores({"50", "*", "*"}, {"20", "*", "*"}), "RESIGNED", "NO_RESULT", false), "35", "0", false},
        {"player resigned after one round each",
         Ended(Scores({"50", "10", "*"}, {"20", "30", "*"}), "RESIGNED", "LOST", false), "0", "35", true},
        {"ongoing, one round won by the opponent", Scores({"10", "*", "*"}, {"20", "*", "*"}), "0", "15", false},
        {"ongoing, a round only the opponent played counts for nobody", Scores({"10", "*", "*"}, {"5", "9", "*"}), "15",
         "0", false},
        {"short lists", Scores({"10"}, {}), "0", "0", false},
        {"a score that is no number counts 0", Scores({"x1", "*", "*"}, {"3", "*", "*"}), "0", "15", false},
    };
    const auto settings = Delivery::Engine::MatchSummarySettings::Load(shipped);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.match);
        EXPECT_EQ(screens.Reward->PlayerTotalCoins->GetText(), c.player);
        EXPECT_EQ(screens.Reward->OpponentTotalCoins->GetText(), c.opponent);
        EXPECT_EQ(screens.Switcher->Chest->SpriteName() == settings.ChestEmpty, c.emptyChest);
    }
}

// A name that is too long is cut to nine characters plus three dots, and a name of exactly twelve
// characters is already cut: "Twelve chars" becomes "Twelve ch...". The showing flags choose
// between username and Facebook name, so the player's long Facebook name must not appear.
TEST_F(SummaryScreenTest, TheHeaderShowsNamesCutAvatarsOrDefaultPicturesStableById) {
    const auto& header = *screens.SummaryProfiles;
    auto match = RunningMatch();
    match.Player.Username = "averyveryverylongname";
    match.Player.FacebookName = "Facebook Name Long";
    match.Player.IsShowingFacebookName = false;
    match.Player.FacebookAvatar = PngBytes();
    match.Player.IsShowingFacebookAvatar = true;
    match.Opponent.Username = "rival";
    match.Opponent.FacebookName = "Twelve chars";
    match.Opponent.IsShowingFacebookName = true;
    match.Opponent.FacebookAvatar = {1, 2, 3};  // not an image
    match.Opponent.IsShowingFacebookAvatar = true;
    Fill(match);
    EXPECT_EQ(header.Player->GetText(), "averyvery...");
    EXPECT_EQ(header.Opponent->GetText(), "Twelve ch...");
    EXPECT_TRUE(header.PlayerAvatar->Enabled());
    EXPECT_EQ(header.PlayerAvatar->Texture()->Width(), 64);
    EXPECT_FALSE(header.OpponentAvatar->Enabled()) << "bytes that do not decode show the default picture";
    // Requires exactly one active picture, and the very one that PickOne gives for this id, then
    // returns its name so that a later fill can be compared with it.
    const auto picked = [](const std::vector<std::shared_ptr<Engine::GameObject>>& pictures, std::int64_t id) {
        std::vector<std::string> shown;
        for (const auto& picture : pictures) {
            if (picture->ActiveSelf()) shown.push_back(picture->Name());
        }
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front(), Generic::RandomEnumerable::PickOne(pictures, id)->Name());
        return shown.front();
    };
    const auto player = picked(header.UserDefaultImages, 7);
    const auto opponent = picked(header.OpponentDefaultImages, 42);
    EXPECT_FALSE(header.RandomOpponentImage->ActiveSelf());
    EXPECT_TRUE(header.OpponentProfile->Interactable());
    // Fills the same record again, since a choice that varied from fill to fill would change the
    // face of a player while the screen is in use.
    Fill(match);
    EXPECT_EQ(picked(header.UserDefaultImages, 7), player) << "the same id, the same picture";
    EXPECT_EQ(picked(header.OpponentDefaultImages, 42), opponent);

    // Without an assigned opponent there is no id to choose a picture by and no profile to open.
    // This fill follows one with an avatar and a default picture, so it also has to switch those
    // off.
    auto random = RunningMatch();
    random.HasOpponentAssigned = false;
    random.Opponent = User{.Id = 0, .Username = "Random opponent", .JoinDate = {}, .ExpirationTime = {}};
    Fill(random);
    EXPECT_TRUE(header.RandomOpponentImage->ActiveSelf());
    for (const auto& picture : header.OpponentDefaultImages) EXPECT_FALSE(picture->ActiveSelf());
    EXPECT_FALSE(header.OpponentProfile->Interactable());
    EXPECT_FALSE(header.PlayerAvatar->Enabled()) << "no bytes";
}

// The opponent's tap carries the id to open, while the player's tap carries no value because there
// is only one own profile.
TEST_F(SummaryScreenTest, TappingAnAvatarHidesTheSummaryAndAsksForThatProfile) {
    Recorder<std::int64_t> opponent(profiles.OnOpponentProfile());
    Recorder<Rx::Unit> player(profiles.OnPlayerProfile());
    Fill(RunningMatch());
    Tap(screens.SummaryProfiles->OpponentProfile);
    EXPECT_EQ(opponent.Values(), std::vector<std::int64_t>{42});
    EXPECT_FALSE(screens.Summary->IsActive());
    EXPECT_EQ(sounds->StandardButton->Starts(), 1);
    // The first tap hid the summary, so it is presented again before its other avatar can be
    // tapped.
    summary.Present();
    Tap(screens.SummaryProfiles->Profile);
    EXPECT_EQ(player.Values().size(), 1u);
    EXPECT_FALSE(screens.Summary->IsActive());
    EXPECT_EQ(sounds->StandardButton->Starts(), 2);
}

// With no match filled there is no opponent id to send. The tap must then leave the summary open
// as well, or the player would end up with neither screen.
TEST_F(MatchScreensTest, AnAvatarTapBeforeAnyMatchAsksForNothing) {
    Delivery::Presentation::SummaryProfilesPresenter profiles(screens.SummaryProfiles, screens.Summary, sounds);
    Recorder<std::int64_t> opponent(profiles.OnOpponentProfile());
    screens.Summary->Present();
    host.RunFrame(0.0f);
    Tap(screens.SummaryProfiles->OpponentProfile);
    EXPECT_TRUE(opponent.Values().empty());
    EXPECT_TRUE(screens.Summary->IsActive());
}

}  // namespace
}  // namespace Korvane::Tallorin::Match::Testing
