#pragma once

#include <memory>
#include <string>

#include "Game/Delivery/Engine/DoubleScore.h"
#include "Game/Delivery/Engine/GrantWords.h"
#include "Game/Delivery/Engine/SuggestWord.h"
#include "Game/Domain/WordSubmitted.h"
#include "Game/Domain/WordUpdated.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The word being traced with its score, coloured by the verdict on it, and the power-ups' looks around it:
// the suggested word, the granted word and the double score.
class Word final : public Korvane::Engine::Component {
public:
    static constexpr double ClearDelay = 0.5;
    static constexpr double SuggestedWordDelay = 0.6;
    static constexpr double GrantedWordTime = 1.0;

    // Scene settings.
    std::shared_ptr<Ui::Text> CurrentWord;
    std::shared_ptr<Ui::Text> CurrentWordScore;
    std::shared_ptr<Ui::Text> SuggestedWord;
    std::shared_ptr<Ui::Text> GrantedWord;
    std::shared_ptr<Ui::Text> GrantedWordScore;
    std::shared_ptr<DoubleScore> DoubleScoreFeedback;
    std::shared_ptr<SuggestWord> SuggestWordFeedback;
    std::shared_ptr<GrantWords> GrantWordsFeedback;
    Ui::Color Unsubmited{0.0f, 0.0f, 0.0f, 1.0f};
    Ui::Color Valid{0.0f, 1.0f, 0.0f, 1.0f};
    Ui::Color Invalid{1.0f, 0.0f, 0.0f, 1.0f};
    Ui::Color Repeated{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    Ui::Color DoubleScoreActive;
    Ui::Color DoubleScoreDeactive;

    Word();

    // Cancels a pending delayed clear and shows the word upper-cased, not yet submitted.
    void ShowWordAsUnSubmitted(const Domain::WordUpdated& word);
    void UpdateWordScore(int score);
    void SetWordColor(Domain::WordSubmitted wordSubmitted);
    // Half a second later the word goes and its colour is back to not submitted; the score stays.
    void ResetWithDelay();
    void Reset();
    void ShowDoubleScoreFeedback();
    void HideDoubleScoreFeedback();
    void ShowSuggestedWordFeedback();
    void HideSuggestedWordFeedback();
    void UpdateSuggestedWord(const std::string& suggestedWord);
    void ShowSuggestedWord();
    void HideSuggestedWord();
    void ShowSuggestedWordWithDelay();
    void ClearSuggestedWord();
    void UpdateGrantedWord(const std::string& word, int score);
    // Shows the granted word and its score for a second; a later show keeps them a second from then.
    void ShowGrantedWord();
    void HideGrantedWord();

private:
    Korvane::Engine::Routine ClearAfter(double seconds);

    Rx::Subject<Rx::Unit> cancelHide_;
    Rx::SerialDisposable pendingHide_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
