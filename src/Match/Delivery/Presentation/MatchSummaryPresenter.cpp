/*
 * Wires one match's summary screen and its popups to streams that outside code subscribes to, and
 * fills the screen from a match. The constructor connects buttons, popups, sounds and the device
 * back key once; Populate can then run for one match after another on the same views. Populate
 * also picks the entry sound that Present plays, so it has to come first. The choices to resume,
 * resign, reject, discard or ask for a rematch are only published here, and carrying them out is
 * left to the subscribers.
 */
#include "Match/Delivery/Presentation/MatchSummaryPresenter.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_map>

#include "Foundation/Utilities/Configuration.h"
#include "Match/Domain/Services/GameStatus.h"
#include "Platform/Clock/LocalClock.h"
#include "Platform/Text/Utf8.h"

namespace Korvane::Tallorin::Match::Delivery::Presentation {
namespace {

namespace Status = Domain::Services::GameStatus;
using Engine::MatchStatus;
using Services::Dtos::MatchFetched;

// The scores of a side's words; a word listed twice keeps its first score.
std::unordered_map<std::string, int> ScoresByWord(const std::vector<Game::Domain::GuessSummary>& words) {
    std::unordered_map<std::string, int> scores;
    for (const auto& word : words) scores.emplace(word.Word(), word.Score());
    return scores;
}

// A word the side did not find gives 0, which the sort in RoundWords and the word rows both read
// as not found.
int ScoreOf(const std::unordered_map<std::string, int>& scores, const std::string& word) {
    const auto found = scores.find(word);
    return found == scores.end() ? 0 : found->second;
}

// The bound is inclusive: with a setting of 3 days, a wait of exactly 3 days already counts as
// passed.
bool CancellationPeriodPassed(const MatchFetched& match) {
    const auto waited = LocalClock::Today() - match.CreateDate();
    return waited >= std::chrono::days(Tallorin::Configuration::DaysBeforeMatchCancellation);
}

}  // namespace

MatchSummaryPresenter::MatchSummaryPresenter(
    std::shared_ptr<Korvane::Engine::GameObject> root, std::shared_ptr<Engine::MatchSummaryView> matchSummaryView,
    std::shared_ptr<Engine::MatchSummarySwitcher> matchSummarySwitcher,
    std::shared_ptr<Engine::RoundWordsView> roundWordsView, std::shared_ptr<Engine::ResignPopUpView> resignPopUpView,
    std::shared_ptr<Engine::RejectPopUpView> rejectPopUpView,
    std::shared_ptr<Engine::DiscardPopupView> discardPopupView, Korvane::Engine::Prefab wordRow,
    std::shared_ptr<Shell::Audio::SFXManager> soundEffects,
    std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService,
    std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService,
    std::shared_ptr<Services::Infrastructure::AdsServices> adsServices)
    : root_(std::move(root)),
      view_(std::move(matchSummaryView)),
      switcher_(std::move(matchSummarySwitcher)),
      roundWords_(std::move(roundWordsView)),
      resignPopup_(std::move(resignPopUpView)),
      soundEffects_(std::move(soundEffects)),
      popups_(std::move(popupPresenterService)),
      ads_(std::move(adsServices)) {
    // The handlers below capture these copies instead of the presenter, so a stream that a
    // subscriber still holds never reaches into a destroyed object.
    const auto sounds = soundEffects_;
    const auto popups = popups_;

    // Built from the members, because the constructor parameters they came from have been moved
    // from. The pool reaches the view here, before PresentRoundSummary can open it.
    wordPool_ =
        std::make_shared<Generic::GameObjectPool>(std::move(wordRow), roundWords_->Content, WordLinesMadeAtOnce);
    roundWords_->SetPool(wordPool_);

    view_->Initialize();
    onRoundSelected_ = view_->OnRoundSummary().Do([sounds](std::int32_t) { sounds->PlayStandard(); });
    // Do runs once per subscription, so Share is what keeps one press to one sound when several
    // listeners subscribe.
    onResume_ = view_->OnPlay().Do([sounds](Rx::Unit) { sounds->PlayNewGame(); }).Share();
    onResign_ = resignPopup_->OnResign();
    onReject_ = rejectPopUpView->OnReject();
    onDiscard_ = discardPopupView->OnDiscard();
    // Weak, so that the back stream does not keep the view alive; once the view is gone, a device
    // press is dropped.
    std::weak_ptr<Engine::MatchSummaryView> weakView = view_;
    // The activity test comes before ProcessBack, so a press meant for another screen does not
    // touch the popups. The view's own close button is merged in afterwards and skips both steps.
    const auto backKey = deviceBackService->OnBack()
                             .Where([weakView](Rx::Unit) {
                                 const auto view = weakView.lock();
                                 return view && view->IsActive();
                             })
                             .SelectMany([popups](Rx::Unit) { return popups->ProcessBack(); });
    // Shared: with one popup check per press, a press that closes a popup is not also a back for a later
    // subscriber (the route back to the matches and the dashboard's reload both listen).
    onBack_ = view_->OnClose().Merge(backKey).Do([sounds](Rx::Unit) { sounds->PlayBack(); }).Share();

    const auto hidePopup = [sounds, popups](Rx::Unit) {
        sounds->PlayBack();
        popups->HidePopup();
    };
    // Only the sound and the closing of the popup happen here; the decision itself travels
    // separately through onResign_, onReject_ and onDiscard_.
    const auto confirm = [sounds, popups](Rx::Unit) {
        sounds->PlayStandard();
        popups->HidePopup();
    };
    // Makes a click handler bound to one popup. The handler holds the popup by shared pointer,
    // which matters for the reject and discard popups, as the presenter has no member for them.
    const auto present = [sounds, popups](std::shared_ptr<Shell::Navigation::Popup> popup) {
        return [sounds, popups, popup](Rx::Unit) {
            sounds->PlayStandard();
            popups->PresentPopup(popup);
        };
    };
    subscriptions_.Add(roundWords_->OnClosePopup().Subscribe(hidePopup));
    subscriptions_.Add(view_->OnResign().Subscribe(present(resignPopup_)));
    subscriptions_.Add(view_->OnReject().Subscribe(present(rejectPopUpView)));
    subscriptions_.Add(view_->OnDiscard().Subscribe(present(discardPopupView)));
    subscriptions_.Add(resignPopup_->OnCancel().Subscribe(hidePopup));
    subscriptions_.Add(rejectPopUpView->OnCancel().Subscribe(hidePopup));
    subscriptions_.Add(discardPopupView->OnCancel().Subscribe(hidePopup));
    subscriptions_.Add(resignPopup_->OnResign().Subscribe(confirm));
    subscriptions_.Add(rejectPopUpView->OnReject().Subscribe(confirm));
    subscriptions_.Add(discardPopupView->OnDiscard().Subscribe(confirm));
    // Rematch goes through its own subject, so the sound belongs to this single subscription and
    // plays once per press, with or without outside listeners.
    subscriptions_.Add(view_->OnRematch().Subscribe([sounds, rematch = onRematch_](Rx::Unit) {
        sounds->PlayStandard();
        rematch.OnNext(Rx::unit);
    }));
}

// The views and popups are shared and may outlive the presenter; without this their buttons could
// go on playing sounds and opening popups.
MatchSummaryPresenter::~MatchSummaryPresenter() {
    subscriptions_.Dispose();
}

bool MatchSummaryPresenter::HasPlayerWon(const MatchFetched& match) {
    // A resignation without a result counts as the opponent's, so it is a win even when
    // IsPlayerWinner is false. RoundSummaryPresenter::ShowResigned reads the same pair of values
    // the same way, and the two must stay in step.
    const bool opponentResigned = match.EndedStatus() == Status::NoResult && match.EndedReason() == Status::Resigned;
    return opponentResigned || match.IsPlayerWinner();
}

MatchStatus MatchSummaryPresenter::GetMatchStatus(const MatchFetched& match) {
    if (match.GameStatus() != Status::Ended) return MatchStatus::ACTIVE;
    // Tested before the winner, so a rejected match is never shown as won or lost.
    if (match.EndedReason() == Status::Rejected) return MatchStatus::REJECTED;
    // There is no state for a draw: an ended match that the player did not win is LOST.
    return HasPlayerWon(match) ? MatchStatus::WON : MatchStatus::LOST;
}

void MatchSummaryPresenter::Populate(const MatchFetched& match) {
    match_ = match;
    const auto status = GetMatchStatus(match);
    // The view is reused, so confetti from an earlier match must not stay over this one.
    if (view_->ConfettiView) view_->ConfettiView->Hide();
    view_->Show(match.PlayerScores(), match.OpponentScores(), match.IsPlayerWinner(), match.GameStatus(),
                match.Language(), match.Turn());
    // The screen has three score slots. With two scores in the list, rounds 0 and 1 are set and
    // slot 2 is not touched by this loop; scores past the third are ignored.
    for (std::size_t round = 0; round < 3; ++round) {
        if (round < match.PlayerScores().size()) view_->SetPlayerScore(round, match.PlayerScores()[round]);
        if (round < match.OpponentScores().size()) view_->SetOpponentScore(round, match.OpponentScores()[round]);
    }
    switcher_->Initialize();
    switcher_->SetLook(status);
    // Only chosen here and played by Present. An active or rejected match has no sound, and the
    // null also clears the one chosen for the previous match.
    entrySound_ = status == MatchStatus::WON    ? soundEffects_->Won
                  : status == MatchStatus::LOST ? soundEffects_->Lost
                                                : nullptr;
    ShowMatchButtons(match);
    if (match.HasOpponentAssigned()) resignPopup_->Resign();
    ads_->HideBanner();
    // Emitted last, so a subscriber that answers by calling Present finds the screen filled and
    // the sound chosen.
    onReady_.OnNext(Rx::unit);
}

void MatchSummaryPresenter::ShowMatchButtons(const MatchFetched& match) {
    // All three are hidden first, because the code below turns on at most one and a button from
    // the previous match would otherwise remain.
    view_->ShowResign(false);
    view_->ShowReject(false);
    view_->ShowDiscard(false);
    if (match.GameEnded()) {
        view_->ShowRematch(true);
        view_->ShowDisabledPlay(false);
        return;
    }
    view_->ShowPlay(match.PlayersTurn());
    view_->ShowDisabledPlay(!match.PlayersTurn());
    ShowEndMatchButton(match);
}

// At most one button appears. A match waiting for the player's answer offers reject, whether or
// not an opponent is assigned; one without an opponent offers discard, and nothing until the
// cancellation period has passed; the others offer resign.
void MatchSummaryPresenter::ShowEndMatchButton(const MatchFetched& match) {
    if (match.GameStatus() == Status::PendingMine) {
        view_->ShowReject(true);
    } else if (!match.HasOpponentAssigned()) {
        if (CancellationPeriodPassed(match)) view_->ShowDiscard(true);
    } else {
        view_->ShowResign(true);
    }
}

void MatchSummaryPresenter::Present() {
    // Repeated from Populate, since a banner may have been shown between the two calls.
    ads_->HideBanner();
    root_->SetActive(true);
    view_->Present();
    // The sound is kept after playing, so presenting the same match again plays it again.
    if (entrySound_) entrySound_->Play();
}

void MatchSummaryPresenter::Close() {
    root_->SetActive(false);
}

// AllWords decides which rows exist: a scored word missing from it gets no row. For CAT (0, 5),
// HOUSE (0, 0), DOG (3, 0) and TREE (4, 4), given as player and opponent scores, the result is
// TREE, DOG, CAT, HOUSE.
std::vector<Engine::WordEntry> MatchSummaryPresenter::RoundWords(const Services::Dtos::RoundFetched& round) {
    const auto player = ScoresByWord(round.PlayerWords);
    const auto opponent = ScoresByWord(round.OpponentWords);
    std::vector<Engine::WordEntry> words;
    words.reserve(round.AllWords.size());
    for (const auto& word : round.AllWords) words.push_back({word, ScoreOf(player, word), ScoreOf(opponent, word)});
    // A word both sides found ranks as the player's, because the player's score is tested first.
    const auto priority = [](const Engine::WordEntry& entry) {
        return entry.PlayerScore > 0 ? 2 : entry.OpponentScore > 0 ? 1 : 0;
    };
    std::stable_sort(words.begin(), words.end(), [&priority](const auto& a, const auto& b) {
        if (priority(a) != priority(b)) return priority(a) > priority(b);
        // Length is counted in UTF-16 units, not bytes: ÉTÉ with precomposed letters is 3 units
        // but 5 bytes, so counting bytes would put it ahead of the longer MARE.
        return Text::Utf16Length(a.Word) > Text::Utf16Length(b.Word);
    });
    return words;
}

void MatchSummaryPresenter::PresentRoundSummary(const Services::Dtos::RoundFetched& round) {
    popups_->PresentPopup(roundWords_);
    roundWords_->Open(RoundWords(round));
}

}  // namespace Korvane::Tallorin::Match::Delivery::Presentation
