/*
 * Puts the round's words and scores into scene texts and switches the effects around them. Two
 * texts go away by themselves, by different means: the current word is cleared by a routine that
 * the next word stops, and the granted word is hidden by a timer that the next show replaces. The
 * other effects stay until their Hide method is called. The feedback objects are optional, so each
 * is tested before use.
 */
#include "Game/Delivery/Engine/Word.h"

#include <fmt/format.h>

#include "Game/Delivery/Engine/SceneObjects.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Host.h"
#include "Platform/Text/Case.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {
using SceneObjects::SetColor;
using SceneObjects::SetText;

Word::Word() {
    // Ties the timer slot to the component's lifetime, so a hide still waiting ends with it.
    Lifetime().Add(pendingHide_);
}

void Word::ShowWordAsUnSubmitted(const Domain::WordUpdated& word) {
    // Comes first, since a clear still waiting from ResetWithDelay would blank the new word when
    // its half second ran out.
    StopAllRoutines();
    SetColor(CurrentWord, Unsubmited);
    SetText(CurrentWord, Text::ToUpper(word.Read()));
}

void Word::UpdateWordScore(int score) {
    SetText(CurrentWordScore, std::to_string(score));
}

void Word::SetWordColor(Domain::WordSubmitted wordSubmitted) {
    switch (wordSubmitted) {
        case Domain::WordSubmitted::Valid:
            SetColor(CurrentWord, Valid);
            break;
        case Domain::WordSubmitted::Invalid:
            SetColor(CurrentWord, Invalid);
            break;
        default:
            SetColor(CurrentWord, Repeated);
            break;
    }
}

void Word::ResetWithDelay() {
    StartRoutine(ClearAfter(ClearDelay));
}

Korvane::Engine::Routine Word::ClearAfter(double seconds) {
    co_await Korvane::Engine::WaitSeconds{seconds};
    SetColor(CurrentWord, Unsubmited);
    SetText(CurrentWord, "");
}

// Clears both texts at once but leaves their colours alone, whereas ClearAfter restores the word's
// colour and keeps the score.
void Word::Reset() {
    SetText(CurrentWord, "");
    SetText(CurrentWordScore, "");
}

void Word::ShowDoubleScoreFeedback() {
    SetColor(CurrentWordScore, DoubleScoreActive);
    if (DoubleScoreFeedback) DoubleScoreFeedback->Show();
}

void Word::HideDoubleScoreFeedback() {
    SetColor(CurrentWordScore, DoubleScoreDeactive);
    if (DoubleScoreFeedback) DoubleScoreFeedback->Hide();
}

void Word::ShowSuggestedWordFeedback() {
    if (SuggestWordFeedback) SuggestWordFeedback->Show();
}

void Word::HideSuggestedWordFeedback() {
    if (SuggestWordFeedback) SuggestWordFeedback->Hide();
}

void Word::UpdateSuggestedWord(const std::string& suggestedWord) {
    SetText(SuggestedWord, suggestedWord);
}

void Word::ShowSuggestedWord() {
    SceneObjects::SetEnabled(SuggestedWord, true);
}

void Word::HideSuggestedWord() {
    SceneObjects::SetEnabled(SuggestedWord, false);
}

void Word::ShowSuggestedWordWithDelay() {
    // Held weakly, so the waiting call does not keep the component alive; if it is gone after 0.6
    // seconds, nothing is shown.
    std::weak_ptr<Word> weak = WeakFromThis<Word>();
    Invoke(SuggestedWordDelay, [weak] {
        if (auto self = weak.lock()) self->ShowSuggestedWord();
    });
}

void Word::ClearSuggestedWord() {
    SetText(SuggestedWord, "");
}

void Word::UpdateGrantedWord(const std::string& word, int score) {
    SetText(GrantedWord, word);
    SetText(GrantedWordScore, fmt::format("{0}", score));
}

void Word::ShowGrantedWord() {
    // Must fire before the new timer subscribes, or TakeUntil would end that one too. With shows
    // at 0 and 0.6 seconds the first timer ends here and the only hide comes at 1.6.
    cancelHide_.OnNext(Rx::unit);
    if (GrantWordsFeedback) GrantWordsFeedback->Show();
    SceneObjects::SetObjectActive(GrantedWord, true);
    SceneObjects::SetObjectActive(GrantedWordScore, true);
    std::weak_ptr<Word> weak = WeakFromThis<Word>();
    pendingHide_.Set(Rx::Observable<std::int64_t>::Timer(GrantedWordTime, Host().Scheduler())
                         .TakeUntil(cancelHide_.AsObservable())
                         .Subscribe([weak](std::int64_t) {
                             if (auto self = weak.lock()) self->HideGrantedWord();
                         }));
}

void Word::HideGrantedWord() {
    SceneObjects::SetObjectActive(GrantedWord, false);
    SceneObjects::SetObjectActive(GrantedWordScore, false);
    if (GrantWordsFeedback) GrantWordsFeedback->Hide();
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
