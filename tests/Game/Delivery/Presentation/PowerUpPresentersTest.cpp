/*
 * Checks how the power-up presenters turn a round's signals into changes on the game screen:
 * markers, badges, fills, overlays, button states and sound cues. A round core runs on the
 * screen's frame timeline, so a test taps a button or traces tiles, lets frames pass and reads the
 * view. Five of the presenters are subscribed to that core through Wire, while the tutorial
 * presenter works from taps and its own inputs. The fixture keeps the selection and the found
 * words the core last published and feeds them back with the next move or submit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/Delivery/GameScreenFixture.h"
#include "Game/Delivery/Presentation/Board.h"
#include "Game/Delivery/Presentation/DoubleScorePresenter.h"
#include "Game/Delivery/Presentation/GrantedWordsPresenter.h"
#include "Game/Delivery/Presentation/MarkWordsPresenter.h"
#include "Game/Delivery/Presentation/PowerUpsTutorialPresenter.h"
#include "Game/Delivery/Presentation/SuggestWordsPresenter.h"
#include "Game/Delivery/Presentation/TimeFreezePresenter.h"
#include "Game/Delivery/ScreenServices.h"
#include "Game/Domain/Core.h"
#include "Game/Domain/RoundFakes.h"
#include "Support/Recorder.h"
#include "Support/SeededRandom.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {
namespace {

using Delivery::Testing::PowerUp;
using Domain::Move;
using Domain::Dtos::Tile;
using Tiles = std::vector<Tile>;
namespace Round = Domain::Testing;

// A round's core over the game screen's frame timeline and board, with the power-up bar stocked. The tests
// wire the presenters they look at, the way the game context wires them.
class PowerUpPresentersTest : public Testing::GameScreenFixture {
protected:
    // The timer and the core are built in the body, once the members with default initializers
    // exist, because the core takes the picker, the ads and the free continues. Derived fixtures
    // construct their presenters after this has run, so they find a core to subscribe to and a bar
    // that is stocked and initialized.
    PowerUpPresentersTest() {
        timer = std::make_shared<Domain::Actions::Timer>(host.Timeline(), roundSettings.timeLimit);
        core = std::make_unique<Domain::Core>(board, Tiles{}, Domain::Core::Guesses{}, picker, ads, freeContinues,
                                              timer, roundSettings.Make());
        // A move carries the tiles chosen before it, so the last published selection is kept for
        // Select to send back.
        subscriptions.Add(core->OnTilesSelected().Subscribe([this](const Tiles& tiles) { selection = tiles; }));
        subscriptions.Add(
            core->OnGuessSummary().Subscribe([this](const Domain::Core::Guesses& words) { found = words; }));
        // Three uses of each power-up let a test press the same button twice, as the second freeze
        // does.
        screen.PowerUpsView->UpdatePowerUps(Testing::PowerUpStock::Each(3));
        screen.PowerUpsView->Initialize();
        Frame();
    }
    // The constructor's subscriptions capture this, so they are cut while the members they write
    // to still exist.
    ~PowerUpPresentersTest() override { subscriptions.Dispose(); }

    // Hands a presenter's subscriptions to the fixture, whose destructor disposes them together
    // with its own.
    void Wire(std::vector<Rx::Disposable> presenterSubscriptions) {
        for (const auto& subscription : presenterSubscriptions) subscriptions.Add(subscription);
    }
    // Builds a move from the new tile and the tiles the core last reported. For D, O, G the third
    // move is G with D and O before it, so the calls have to follow the order of the path.
    void Select(const Tile& tile) { core->SelectTile().OnNext(Move::Create(tile, selection)); }
    // The submit passes the words found so far, and the core's summary then replaces that list, so
    // words traced one after another build on each other's result.
    void TraceAndSubmit(const std::string& word) {
        for (const auto& tile : Round::TilesOf(word, board)) Select(tile);
        core->Submit().OnNext(found);
    }
    // The views lie in one list, four to each value of X: tile (1,1) is at 4 * 1 + 1 = 5. An index
    // past the end throws.
    Engine::Tile& TileView(const Tile& tile) const {
        return *screen.BoardView->TileViews().at(static_cast<std::size_t>(4 * tile.X + tile.Y));
    }
    // A count and not a flag, so a cue played twice fails a test that expects one.
    int PowerUpCues(const std::string& clip) const { return screen.SoundEffects->PowerupsSfx->Starts(clip); }

    Domain::Dtos::Board board = Round::RoundBoard();
    Round::RoundSettings roundSettings;
    // A test that needs a certain word puts it in preferred before the tap; the mark-words tests
    // leave it alone and expect CATS.
    std::shared_ptr<Round::ScriptedPicker> picker = std::make_shared<Round::ScriptedPicker>();
    std::shared_ptr<Round::FakeAdsDisabler> ads = std::make_shared<Round::FakeAdsDisabler>();
    std::shared_ptr<Round::FakeFreeContinueService> freeContinues = std::make_shared<Round::FakeFreeContinueService>();
    // Tiles on the board view.
    Board boardPresenter{screen.BoardView, screen.TileConnectors, screen.MarkedTileConnectors, board.BoardLetters(),
                         screen.SoundEffects};
    std::shared_ptr<Domain::Actions::Timer> timer;
    std::unique_ptr<Domain::Core> core;
    Rx::CompositeDisposable subscriptions;
    // Written only by the constructor's subscriptions, as found is; the tests read both but never
    // set them.
    Tiles selection;
    Domain::Core::Guesses found;
};

class MarkWordsPresenterTest : public PowerUpPresentersTest {
protected:
    // The presenter member is complete before this body runs, and the base has already built the
    // core it subscribes to.
    MarkWordsPresenterTest() { Wire(presenter.DoSubscriptions(*core)); }
    MarkWordsPresenter presenter{screen.BoardView, screen.PowerUpsView, screen.SoundEffects};
};

// The word's start carries another marker than the rest, so the loop begins at 1 and also checks
// that the start marker has not spread along the path.
TEST_F(MarkWordsPresenterTest, TheMarkedWordIsMarkedUntilItIsFound) {
    Tap(screen.PowerUpsView->MarkWord);
    const auto path = Round::TilesOf("CATS", board);
    EXPECT_TRUE(TileView(path[0]).FirstTileMarker->ActiveSelf());
    for (std::size_t k = 1; k < path.size(); ++k) {
        EXPECT_TRUE(TileView(path[k]).TileMarker->ActiveSelf());
        EXPECT_FALSE(TileView(path[k]).FirstTileMarker->ActiveSelf());
    }
    EXPECT_FALSE(screen.PowerUpsView->MarkWord->Interactable());
    EXPECT_EQ(PowerUpCues("mark_words"), 1);
    // The loop is due at 0.5 s; waiting 0.625 s leaves an eighth of a second for the frame steps.
    Frames(0.625);
    EXPECT_TRUE(screen.SoundEffects->MarkWordsLoop->IsPlaying()) << "the loop starts half a second later";

    // No frames are run between the submit and the checks: finding the word has to end the mark by
    // itself, not a time limit running out.
    TraceAndSubmit("CATS");
    EXPECT_TRUE(screen.PowerUpsView->MarkWord->Interactable());
    EXPECT_FALSE(screen.SoundEffects->MarkWordsLoop->IsPlaying());
}

// Moves go straight into the presenter and not through the core, so each case stands alone: the
// tile just chosen and the tiles before it. After C the A at index 1 gets the marker, after C and
// A the T at index 2. A start elsewhere, a step off the word or its last tile leaves nothing to
// point at.
TEST_F(MarkWordsPresenterTest, AMoveAlongThePathShowsWhereToGoNext) {
    Tap(screen.PowerUpsView->MarkWord);
    const auto path = Round::TilesOf("CATS", board);  // C(0,0) A(0,1) T(0,2) S(0,3)
    struct Case {
        const char* name;
        Move move;
        int marksNext;  // index in the path, or -1
    };
    const Case cases[] = {
        {"first tile", Move::Create(path[0], {}), 1},
        {"second tile", Move::Create(path[1], {path[0]}), 2},
        {"another first tile", Move::Create(Tile::Create(1, 0), {}), -1},
        {"off the path", Move::Create(Tile::Create(1, 1), {path[0]}), -1},
        {"the whole path", Move::Create(path[3], {path[0], path[1], path[2]}), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker lit by the case before would still be on. Index 0 is left out, since that tile
        // wears this marker from the moment the word is marked.
        for (std::size_t k = 1; k < path.size(); ++k) TileView(path[k]).FirstTileMarker->SetActive(false);
        presenter.SelectedTiles().OnNext(c.move);
        for (std::size_t k = 1; k < path.size(); ++k) {
            EXPECT_EQ(TileView(path[k]).FirstTileMarker->ActiveSelf(), static_cast<int>(k) == c.marksNext) << k;
        }
    }
}

// Tile (0,0) is the C that starts CATS, so only the missing tap on the button keeps the next tile
// unlit.
TEST_F(MarkWordsPresenterTest, NoGuidanceWithoutAMarkedWord) {
    presenter.SelectedTiles().OnNext(Move::Create(Tile::Create(0, 0), {}));
    for (const auto& tile : screen.BoardView->TileViews()) EXPECT_FALSE(tile->FirstTileMarker->ActiveSelf());
}

TEST_F(PowerUpPresentersTest, DoubleScoreShowsItsBadgeAndFillWhileItRuns) {
    DoubleScorePresenter presenter(screen.PowerUpsView, screen.WordView, screen.SoundEffects,
                                   roundSettings.doubleScoreTimeLimit);
    Wire(presenter.DoSubscriptions(*core));
    Tap(screen.PowerUpsView->DoubleScore);
    EXPECT_TRUE(screen.WordView->DoubleScoreFeedback->DoubleScoreIntro->Enabled());
    EXPECT_EQ(PowerUpCues("double_score"), 1);
    EXPECT_FALSE(screen.PowerUpsView->DoubleScore->Interactable());
    // The two waits add up. After a quarter of the limit the fill is 1 - 1/4 = 0.75, with 0.02
    // allowed for the frame steps; a full limit more makes 1.25 limits, well past the end.
    Frames(roundSettings.doubleScoreTimeLimit / 4);
    EXPECT_NEAR(screen.PowerUpsView->DoubleScoreFill->FillAmount(), 0.75f, 0.02f);
    Frames(roundSettings.doubleScoreTimeLimit);
    EXPECT_FALSE(screen.WordView->DoubleScoreFeedback->DoubleScoreIntro->Enabled());
    EXPECT_EQ(PowerUpCues("double_score_ends"), 1);
    EXPECT_TRUE(screen.PowerUpsView->DoubleScore->Interactable());
}

TEST_F(PowerUpPresentersTest, SuggestWordsShowsItsBadgeAtThePressAndTheSuggestionBetweenWords) {
    SuggestWordsPresenter presenter(screen.WordView, screen.PowerUpsView, screen.SoundEffects,
                                    roundSettings.suggestWordTimeLimit);
    Wire(presenter.DoSubscriptions(*core));
    // The word is chosen at the press, so the preference has to be set before the tap.
    picker->preferred = {"DOG"};
    Tap(screen.PowerUpsView->SuggestWord);
    auto& word = *screen.WordView;
    EXPECT_TRUE(word.SuggestWordFeedback->Object().ActiveSelf());
    EXPECT_EQ(PowerUpCues("suggest_word"), 1);
    EXPECT_EQ(word.SuggestedWord->GetText(), "DOG");
    EXPECT_TRUE(word.SuggestedWord->Enabled());

    // One tile is enough to count as tracing. The submit ends the trace, and the suggestion
    // returns after the view's delay; the extra 0.125 s takes the wait past it.
    Select(Tile::Create(0, 0));
    EXPECT_FALSE(word.SuggestedWord->Enabled()) << "hidden while a word is traced";
    core->Submit().OnNext(found);
    Frames(Engine::Word::SuggestedWordDelay + 0.125);
    EXPECT_TRUE(word.SuggestedWord->Enabled()) << "back after the submit";

    // The waits above already used up part of the limit, so a full limit more passes the end.
    Frames(roundSettings.suggestWordTimeLimit);
    EXPECT_FALSE(word.SuggestWordFeedback->Object().ActiveSelf());
    EXPECT_EQ(word.SuggestedWord->GetText(), "");
    EXPECT_TRUE(screen.PowerUpsView->SuggestWord->Interactable());
}

class TimeFreezePresenterTest : public PowerUpPresentersTest {
protected:
    TimeFreezePresenterTest() { Wire(presenter.DoSubscriptions(*core)); }
    // Counts the animator's trigger, because the overlay's final state could not show that it was
    // faded out twice.
    int OverlayFadeOuts() const { return screen.Timer->TimeFreezeBackground->TriggerCount("FadeOut"); }
    TimeFreezePresenter presenter{screen.PowerUpsView, screen.Timer, screen.SoundEffects,
                                  roundSettings.freezeTimeLimit};
};

// The long waits let the repeated end signals arrive; the presenter has to act on the first and
// ignore the others until the button is used again. The counts are running totals, so 1 after the
// first freeze and 2 after the second mean one end each.
TEST_F(TimeFreezePresenterTest, AFreezeEndsOnceWithItsCueAndOverlayHoweverLongTheRoundGoesOn) {
    Tap(screen.PowerUpsView->TimeFreeze);
    EXPECT_EQ(PowerUpCues("time_freeze"), 1);
    EXPECT_TRUE(screen.Timer->TimeFreezeGlass->Object().ActiveSelf());
    EXPECT_FALSE(screen.PowerUpsView->TimeFreeze->Interactable());
    // The core repeats its end signal every freeze length of game time after the use.
    Frames(4 * roundSettings.freezeTimeLimit + 0.5);
    EXPECT_EQ(PowerUpCues("time_freeze_ends"), 1);
    EXPECT_EQ(OverlayFadeOuts(), 1);
    EXPECT_FALSE(screen.Timer->TimeFreezeGlass->Object().ActiveSelf());
    EXPECT_TRUE(screen.PowerUpsView->TimeFreeze->Interactable());

    // A second freeze ends once as well.
    Tap(screen.PowerUpsView->TimeFreeze);
    Frames(3 * roundSettings.freezeTimeLimit);
    EXPECT_EQ(PowerUpCues("time_freeze_ends"), 2);
    EXPECT_EQ(OverlayFadeOuts(), 2);
}

// The warning is started before the freeze so that there is something to hold; 0.25 s beyond the
// limit leaves room for the frame in which the end arrives.
TEST_F(TimeFreezePresenterTest, AFreezeHoldsTheClocksWarningSoundAndItsEndResumesIt) {
    screen.SoundEffects->PlayCountdown();
    Tap(screen.PowerUpsView->TimeFreeze);
    EXPECT_FALSE(screen.SoundEffects->IsCountdownPlaying());
    Frames(roundSettings.freezeTimeLimit + 0.25);
    EXPECT_TRUE(screen.SoundEffects->IsCountdownPlaying());
}

// Reset takes the overlay down within the call, with no frame in between. The wait after it runs
// well past the moment the freeze would have ended, so a late end signal from the core has its
// chance to play the cue or fade the overlay again, and must do neither.
TEST_F(TimeFreezePresenterTest, TimeUpTakesTheOverlayAwayWithoutACue) {
    Tap(screen.PowerUpsView->TimeFreeze);
    Frames(1.0);
    presenter.Reset();
    EXPECT_EQ(OverlayFadeOuts(), 1);
    EXPECT_FALSE(screen.Timer->TimeFreezeGlass->Object().ActiveSelf());
    Frames(2 * roundSettings.freezeTimeLimit);
    EXPECT_EQ(PowerUpCues("time_freeze_ends"), 0) << "the freeze was reset before its end";
    EXPECT_EQ(OverlayFadeOuts(), 1);
}

class GrantedWordsPresenterTest : public PowerUpPresentersTest {
protected:
    GrantedWordsPresenterTest() { Wire(presenter.DoSubscriptions(*core)); }
    GrantedWordsPresenter presenter{screen.BoardView, screen.WordView, screen.PowerUpsView, screen.SoundEffects,
                                    roundSettings.grantWordTimeLimit};
};

// Follows D, O, G without ever submitting. If the key is O, then D changes nothing, O brings the
// Valid verdict and puts DOG on the word view, and G is still selected after that. The key can be
// any of the three, so the test reads it from the lit effect and does not assume one.
TEST_F(GrantedWordsPresenterTest, AGrantedWordIsTakenTheMomentItsKeyTileJoinsTheSelection) {
    picker->preferred = {"DOG"};
    Korvane::Testing::Recorder<Domain::WordSubmitted> verdicts(core->OnSubmittedWord());
    Tap(screen.PowerUpsView->GrantWords);
    EXPECT_EQ(PowerUpCues("grant_words"), 1);
    EXPECT_FALSE(screen.PowerUpsView->GrantWords->Interactable());
    const auto path = Round::TilesOf("DOG", board);
    std::vector<Tile> lit;
    for (const auto& tile : path) {
        if (TileView(tile).GrantWordsEffect->ActiveSelf()) lit.push_back(tile);
    }
    ASSERT_EQ(lit.size(), 1u) << "one of the word's tiles is its key";
    for (const auto& tile : path) {
        // Read before the move, because the verdict arrives inside Select.
        const bool beforeKey = verdicts.Values().empty();
        Select(tile);
        if (tile == lit[0]) {
            EXPECT_TRUE(beforeKey);
            EXPECT_EQ(verdicts.Values(), std::vector<Domain::WordSubmitted>{Domain::WordSubmitted::Valid});
        }
        if (verdicts.Values().empty()) {
            EXPECT_EQ(screen.WordView->GrantedWord->GetText(), "");
        }
    }
    EXPECT_EQ(screen.WordView->GrantedWord->GetText(), "DOG");
    EXPECT_FALSE(TileView(lit[0]).GrantWordsEffect->ActiveSelf());
    EXPECT_EQ(screen.SoundEffects->GrantWordsTileSelected->Starts(), 1);
    // An assertion that stops the test, since back() needs a list that is not empty.
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.back().Word(), "DOG");
}

// The last word on offer has been taken and none is left to grant: its key tile is watched no more.
TEST_F(GrantedWordsPresenterTest, TracingTheLastGrantedWordAgainAfterItWasTakenDoesNothing) {
    // Guessing these six first leaves DOG as the last word to grant, so taking it is followed by
    // the GrantWords error.
    for (const char* word : {"CAT", "CATS", "CORE", "RAT", "NEW", "ODE"}) TraceAndSubmit(word);
    Korvane::Testing::Recorder<Domain::PowerUpsError> errors(core->OnPowerUpsError());
    Korvane::Testing::Recorder<int> scores(core->OnScoreUpdated());
    Tap(screen.PowerUpsView->GrantWords);
    const auto path = Round::TilesOf("DOG", board);
    // Ends with a submit, so that the second call starts the word anew and does not extend the
    // first trace.
    const auto traceDog = [&] {
        for (const auto& tile : path) Select(tile);
        core->Submit().OnNext(found);
    };
    traceDog();
    ASSERT_EQ(found.back().Word(), "DOG");
    EXPECT_EQ(errors.Values(), std::vector<Domain::PowerUpsError>{Domain::PowerUpsError::GrantWords});
    ASSERT_EQ(screen.SoundEffects->GrantWordsTileSelected->Starts(), 1);
    // These are copies, because each summary overwrites found and the recorder keeps adding to its
    // values.
    const auto foundAfterTaking = found;
    const auto scoresAfterTaking = scores.Values();
    // The granted word has to leave the view before the second trace, or its staying up would look
    // the same as being shown again.
    Frames(Engine::Word::GrantedWordTime + 0.25);
    ASSERT_FALSE(screen.WordView->GrantedWord->Object().ActiveSelf());

    traceDog();
    EXPECT_FALSE(screen.WordView->GrantedWord->Object().ActiveSelf());
    EXPECT_EQ(screen.SoundEffects->GrantWordsTileSelected->Starts(), 1);
    EXPECT_EQ(found.size(), foundAfterTaking.size());
    EXPECT_EQ(scores.Values(), scoresAfterTaking);
}

// Calls KeyTile 200 times with the letters of CATS. Every result has to be one of those four
// tiles, and the set keeps the distinct coordinates: a key stuck on one tile would leave its size
// at 1.
TEST_F(GrantedWordsPresenterTest, TheKeyTileIsAnyOfTheWordsTiles) {
    // A fixed seed gives the same draws on each run, so the test cannot fail by chance now and
    // then.
    Generic::Math::MathHelper::Random().seed(Korvane::Testing::kRandomSeed);
    const auto letters = Round::LettersOf("CATS", board);
    std::set<std::pair<int, int>> keys;
    for (int k = 0; k < 200; ++k) {
        const auto key = GrantedWordsPresenter::KeyTile(letters);
        ASSERT_TRUE(std::any_of(letters.begin(), letters.end(), [&](const auto& l) { return l.Tile == key; }));
        keys.insert({key.X, key.Y});
    }
    EXPECT_GT(keys.size(), 1u);
}

// Nothing is traced, so the time limit alone has to end the power-up. The whole board is searched,
// because any word on offer may have lit a key.
TEST_F(GrantedWordsPresenterTest, TheEndOfGrantWordsClearsTheKeyTilesAndGivesTheButtonBack) {
    Tap(screen.PowerUpsView->GrantWords);
    Frames(roundSettings.grantWordTimeLimit + 0.25);
    for (const auto& tile : screen.BoardView->TileViews()) EXPECT_FALSE(tile->GrantWordsEffect->ActiveSelf());
    EXPECT_TRUE(screen.PowerUpsView->GrantWords->Interactable());
}

class PowerUpsTutorialPresenterTest : public PowerUpPresentersTest {
protected:
    // The recorders are attached before a test taps or fetches, so their counts cover the test
    // from its start. No Wire call is made: this presenter is given the views and the account, not
    // the core.
    PowerUpsTutorialPresenterTest() {
        shows.Attach(presenter.OnShowTutorial());
        closes.Attach(presenter.OnCloseTutorial());
        helps.Attach(presenter.OnHelp());
    }
    bool SlidesShown() const { return screen.PowerUpsTutorial->Slides->ActiveSelf(); }

    // Declared ahead of the presenter, whose initializer takes it; members are built in the order
    // of their declaration.
    std::shared_ptr<Testing::FakeAccountService> account = std::make_shared<Testing::FakeAccountService>();
    PowerUpsTutorialPresenter presenter{screen.PowerUpsTutorial, screen.HeaderView, screen.PowerUpsView,
                                        screen.SoundEffects, account};
    Korvane::Testing::Recorder<Rx::Unit> shows;
    Korvane::Testing::Recorder<Rx::Unit> closes;
    Korvane::Testing::Recorder<Rx::Unit> helps;
};

// False in the account's answer means not yet seen. The slides open within the tap, but the event
// for the round comes only after a frame, so both moments are checked. The account is also told of
// the use, which is what its seen list records.
TEST_F(PowerUpsTutorialPresenterTest, TheFirstUseOfAPowerUpShowsItsTutorialAndLaterUsesDoNot) {
    account->tutorials[PowerUp::TimeFreeze] = false;
    presenter.FetchPowerupsTutorial().OnNext(Rx::unit);
    Tap(screen.PowerUpsView->TimeFreeze);
    EXPECT_TRUE(SlidesShown());
    EXPECT_TRUE(shows.Values().empty()) << "the round holds once the press is over";
    Frame(0.125f);
    EXPECT_EQ(shows.Values().size(), 1u);
    EXPECT_EQ(account->seen, std::vector<PowerUp>{PowerUp::TimeFreeze});

    Tap(screen.PowerUpsTutorial->CloseButton);
    EXPECT_EQ(closes.Values().size(), 1u);
    EXPECT_FALSE(SlidesShown());
    EXPECT_EQ(screen.SoundEffects->BackButton->Starts(), 1);

    // The account has not confirmed: the use is known here already.
    Tap(screen.PowerUpsView->TimeFreeze);
    // Marking words was not set to false above, so this tap may not open the slides either, and
    // the count of shows stays at 1.
    Tap(screen.PowerUpsView->MarkWord);
    Frame(0.125f);
    EXPECT_EQ(shows.Values().size(), 1u);
    EXPECT_FALSE(SlidesShown());
}

// Goes through three states: nothing fetched, so the tap shows nothing; a good fetch and then a
// failed one, so the earlier answer still holds and the tap shows the slides; and a later fetch,
// which proves that the failure did not end the stream of requests. The failed fetch counts as
// well, hence 3.
TEST_F(PowerUpsTutorialPresenterTest, NoTutorialIsShownWhileTheAccountsAnswerIsMissing) {
    account->tutorials[PowerUp::MarkWord] = false;
    Tap(screen.PowerUpsView->MarkWord);
    Frame(0.125f);
    EXPECT_TRUE(shows.Values().empty()) << "before the first fetch";

    presenter.FetchPowerupsTutorial().OnNext(Rx::unit);
    account->failFetch = true;
    presenter.FetchPowerupsTutorial().OnNext(Rx::unit);
    ASSERT_TRUE(presenter.PowerupsTutorial().IsPresent()) << "a failed fetch keeps what was known";
    Tap(screen.PowerUpsView->MarkWord);
    Frame(0.125f);
    EXPECT_EQ(shows.Values().size(), 1u);
    account->failFetch = false;
    presenter.FetchPowerupsTutorial().OnNext(Rx::unit);
    EXPECT_EQ(account->fetches, 3);
}

// No answer is fetched here, so help has to open the slides whatever the account knows. The active
// dots are the sign that they can be swiped.
TEST_F(PowerUpsTutorialPresenterTest, TheHelpButtonShowsEverySlideWithSwiping) {
    Tap(screen.HeaderView->HelpButton);
    EXPECT_EQ(helps.Values().size(), 1u);
    EXPECT_TRUE(SlidesShown());
    EXPECT_TRUE(screen.PowerUpsTutorial->SwipeNavigation->DotsContainer->ActiveSelf());
    EXPECT_EQ(screen.SoundEffects->StandardButton->Starts(), 1);
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
