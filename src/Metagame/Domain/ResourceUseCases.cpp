/*
 * Builds the Rx chains that read, lower, count and overwrite the power-up stock. The constructors
 * only describe the chains; work starts when an output is subscribed. InGamePowerUps is the shared
 * state: ConsumePowerUp takes from it, UpdateResources overwrites it with the backend's amounts,
 * and CheckPowerUps reads it. SendConsumedPowerUps leaves the stock alone and counts the raw use
 * requests.
 */
#include "Metagame/Domain/ResourceUseCases.h"

#include <algorithm>

#include "Foundation/Utilities/ErrorReporter.h"

namespace Korvane::Tallorin::Metagame::Domain {

namespace Reporter = Generic::ErrorReporter;

// The stock is read when the trigger arrives, so a trigger sent after a change already shows it.
CheckPowerUps::CheckPowerUps(Rx::Observable<Rx::Unit> trigger, std::shared_ptr<InGamePowerUps> powerUps)
    : onUpdated_(trigger.Select([powerUps](const Rx::Unit&) { return powerUps->PowerUps(); }).Share()) {}

// There is no Share here, so each subscription takes items of its own: two subscribers would turn
// one use into two taken items.
ConsumePowerUp::ConsumePowerUp(Rx::Observable<PowerUp> uses, std::shared_ptr<InGamePowerUps> powerUps)
    : onConsumed_(uses.SelectMany([powerUps](PowerUp kind) {
          // Keeps the stock from going below zero. Returning Empty drops this use without ending
          // the stream for later ones.
          if (powerUps->GetAmount(kind) <= 0) return Rx::Observable<Rx::Unit>::Empty();
          powerUps->Consume(kind);
          // Signals only after the item is taken, so a listener that reads the stock in response
          // sees the lowered amount.
          return Rx::Observable<Rx::Unit>::Return(Rx::unit);
      })) {}

SendConsumedPowerUps::SendConsumedPowerUps(Rx::Observable<Rx::Unit> sendConsumedPowerUps,
                                           Rx::Observable<PowerUp> consumePowerUpInGame)
    : onSummarized_(Rx::Observable<PowerUpAmounts>::Create(
          [finished = std::move(sendConsumedPowerUps),
           uses = std::move(consumePowerUpInGame)](const Rx::Observer<PowerUpAmounts>& observer) {
              // Held by shared pointer because both callbacks below use the same window after this
              // function has returned.
              auto window = std::make_shared<PowerUpAmounts>();
              Rx::CompositeDisposable subscriptions;
              subscriptions.Add(uses.Subscribe(
                  [window](PowerUp kind) {
                      // A linear search in a list keeps the order of first use: MarkWord,
                      // TimeFreeze, MarkWord gives MarkWord 2, TimeFreeze 1.
                      auto entry = std::find_if(window->begin(), window->end(),
                                                [kind](const auto& counted) { return counted.first == kind; });
                      if (entry == window->end()) {
                          window->emplace_back(kind, 1);
                      } else {
                          ++entry->second;
                      }
                  },
                  [observer](const std::exception_ptr& e) { observer.OnError(e); }));
              subscriptions.Add(finished.Subscribe(
                  [window, observer](const Rx::Unit&) {
                      // Empties the window before publishing, so a use raised by the observer's
                      // own reaction counts towards the next game.
                      auto closed = std::exchange(*window, {});
                      if (!closed.empty()) observer.OnNext(closed);
                  },
                  [observer](const std::exception_ptr& e) { observer.OnError(e); },
                  [observer] { observer.OnCompleted(); }));
              return subscriptions.AsDisposable();
          })) {}

UpdateResources::UpdateResources(Rx::Observable<Rx::Unit> updateResources,
                                 Rx::Observable<UserResources> otherResourcesUpdates, ErrorBus errorBus,
                                 std::shared_ptr<Services::ResourcesService> resources,
                                 std::shared_ptr<Tallorin::Services::AccountService> account,
                                 std::shared_ptr<InGamePowerUps> powerUps) {
    // Errors are caught inside SelectMany, on the single fetch. Caught on the outer stream
    // instead, the first failure would end all later updates.
    auto fetched = updateResources.SelectMany([resources, errorBus](const Rx::Unit&) {
        return Reporter::ReportError(resources->FetchUserResources(), errorBus);
    });
    // The writes sit between Merge and Share: they happen once per balance, before subscribers see
    // it, and not at all while nobody subscribes.
    onUpdated_ = fetched.Merge(otherResourcesUpdates)
                     .Do([account, powerUps](const UserResources& balance) {
                         account->SetMarkWordPowerUpAmount(balance.MarkWord);
                         account->SetGrantWordsAmount(balance.GrantWords);
                         account->SetTimeFreezeAmount(balance.TimeFreeze);
                         account->SetDoubleScoreAmount(balance.DoubleScore);
                         account->SetSuggestWordsAmount(balance.SuggestWords);
                         account->SetCoinsAmount(balance.Coins);
                         // The stock must get the same five amounts as the counters above. Coins
                         // are no power-up kind and go only to the account.
                         powerUps->Update(PowerUp::MarkWord, balance.MarkWord);
                         powerUps->Update(PowerUp::GrantWords, balance.GrantWords);
                         powerUps->Update(PowerUp::TimeFreeze, balance.TimeFreeze);
                         powerUps->Update(PowerUp::DoubleScore, balance.DoubleScore);
                         powerUps->Update(PowerUp::SuggestWords, balance.SuggestWords);
                     })
                     .Share();
}

}  // namespace Korvane::Tallorin::Metagame::Domain
