#include "Game/Domain/Actions/GrantWord.h"

#include <algorithm>
#include <unordered_map>

#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"
#include "Game/Domain/Actions/Candidates.h"
#include "Game/Domain/Actions/Countdown.h"
#include "Game/Domain/Guess.h"
#include "Game/Domain/Word.h"
#include "Platform/Maybe.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

namespace {

using Guesses = std::vector<GuessSummary>;
using Letters = std::vector<Letter>;

struct Granting {
    std::vector<std::string> words;
    std::shared_ptr<Services::Picker> picker;
    std::shared_ptr<const BoardPathFinder> pathFinder;
    Rx::Observer<PowerUpsError> onError;
    int minimumLength = 0;
    int maximumLength = 0;
    std::unordered_map<std::string, Letters> paths;
    // The word on offer: the latest one granted.
    Maybe<Letters> onOffer;

    const Letters& PathOf(const std::string& word) {
        auto found = paths.find(word);
        if (found == paths.end()) found = paths.emplace(word, pathFinder->FindWordLetters(word)).first;
        return found->second;
    }

    Maybe<Letters> Grant(const Guesses& accepted) {
        auto candidates =
            Candidates::UnfoundWordsWithin(words, accepted, minimumLength, maximumLength,
                                           [this](const std::string& word) { return !PathOf(word).empty(); });
        return Candidates::PickOrReport(candidates, *picker, onError, PowerUpsError::GrantWords)
            .Select([this](const std::string& word) { return PathOf(word); });
    }
};

// A word the player took: the accepted words with it appended, and the word on offer at that moment, which is
// the one scored.
struct Taken {
    Guesses accepted;
    Maybe<Word> offered;
};

bool IsAccepted(const Word& word, const Guesses& accepted) {
    return std::any_of(accepted.begin(), accepted.end(),
                       [&word](const GuessSummary& summary) { return summary.Word() == word.Read(); });
}

}  // namespace

GrantWord::GrantWord(Rx::Observable<Guesses> grantWords, Rx::Observable<GrantedWordWithState> submitGrantedWord,
                     Rx::Observable<float> timeLine, Rx::Observer<PowerUpsError> onError,
                     std::vector<std::string> words, std::shared_ptr<Services::Picker> picker,
                     std::shared_ptr<const BoardPathFinder> boardPathFinder, float timeLimit,
                     std::shared_ptr<Domain::Score> score, int minimumLength, int maximumLength) {
    namespace Extensions = Generic::PlindraxLanguage::ObservableExtensions;
    auto state = std::make_shared<Granting>();
    state->words = std::move(words);
    state->picker = std::move(picker);
    state->pathFinder = std::move(boardPathFinder);
    state->onError = std::move(onError);
    state->minimumLength = minimumLength;
    state->maximumLength = maximumLength;
    auto uses = grantWords.AsUnit();
    onFinish_ = Countdown::EndPerUse(uses, timeLine, timeLimit).Share();
    onCoolDown_ =
        uses.SelectMany([run = Countdown::Run(timeLine, timeLimit).TakeUntil(onFinish_)](Rx::Unit) { return run; })
            .Share();

    // Words are taken while a use runs; a later use takes over from an earlier one, so that a word taken while
    // two uses overlap still counts once.
    auto claims =
        grantWords
            .Select([whileRunning = submitGrantedWord.TakeUntil(onFinish_)](const Guesses&) { return whileRunning; })
            .Switch();
    auto taken = Extensions::SelectMany(claims, [state](const GrantedWordWithState& claim) -> Maybe<Taken> {
                     Word word(claim.Word);
                     // Taking a word that already counts again would count it twice.
                     if (IsAccepted(word, claim.CurrentGuesses)) return {};
                     Guesses accepted = Guess::AddToGuessSummary(claim.CurrentGuesses, word.ToGuessSummary());
                     return Taken{std::move(accepted), state->onOffer.Select([](const Letters& l) { return Word(l); })};
                 }).Share();
    // Not shared again: every listener hangs on the one share above, so all of them hear a taken word in the
    // order in which they came, and the next word is offered after the word taken was scored.
    onSubmittedGrantedWord_ = taken.Select([](const Taken& t) { return t.accepted; });

    auto finish = onFinish_;
    auto submitted = onSubmittedGrantedWord_;
    onWordGranted_ = grantWords
                         .Select([state, finish, submitted](const Guesses& atUse) {
                             return submitted.StartWith(atUse)
                                 .Select([state](const Guesses& accepted) { return state->Grant(accepted); })
                                 .TakeWhile([](const Maybe<Letters>& letters) { return letters.IsPresent(); })
                                 .Select([](const Maybe<Letters>& letters) { return letters.Value(); })
                                 .TakeUntil(finish);
                         })
                         .Switch()
                         .Do([state](const Letters& letters) { state->onOffer = letters; })
                         .Share();

    auto scored = Extensions::SelectMany(taken, [](const Taken& t) { return t.offered; }).Share();
    onScoreUpdated_ = scored.Select([score = std::move(score)](const Word& word) { return score->Add(word); }).Share();
    onLastWordScore_ = scored.Select([](const Word& word) { return word.Score(); }).Share();
}

}  // namespace Korvane::Tallorin::Game::Domain::Actions
