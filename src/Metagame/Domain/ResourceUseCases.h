#pragma once

#include <exception>
#include <memory>

#include "Common/Metagame/PowerUp.h"
#include "Metagame/Domain/Services/Dto/Resources.h"
#include "Metagame/Domain/Services/InGamePowerUps.h"
#include "Metagame/Domain/Services/ResourcesService.h"
#include "Platform/Rx/Rx.h"
#include "Services/AccountService.h"

// The use cases of the balance and the power-up stock.
namespace Korvane::Tallorin::Metagame::Domain {

using Services::InGamePowerUps;
using Services::Dto::PowerUp;
using Services::Dto::PowerUpAmounts;
using Services::Dto::UserResources;
using ErrorBus = Rx::Observer<std::exception_ptr>;

// A copy of the stock for each trigger, one read for every subscriber.
class CheckPowerUps {
public:
    CheckPowerUps(Rx::Observable<Rx::Unit> trigger, std::shared_ptr<InGamePowerUps> powerUps);
    const Rx::Observable<PowerUpAmounts>& OnPowerUpsAmountsUpdated() const { return onUpdated_; }

private:
    Rx::Observable<PowerUpAmounts> onUpdated_;
};

// One item taken from the stock for each use of a kind that has some left; a use at 0 is dropped. The stock
// changes only while the output is subscribed.
class ConsumePowerUp {
public:
    ConsumePowerUp(Rx::Observable<PowerUp> uses, std::shared_ptr<InGamePowerUps> powerUps);
    const Rx::Observable<Rx::Unit>& OnPowerUpConsumed() const { return onConsumed_; }

private:
    Rx::Observable<Rx::Unit> onConsumed_;
};

// The uses of each finished game, kind by kind in the order of first use. A window opens at subscription and
// at every game-finished signal; a signal closes the open window first. Games without uses yield nothing. Not
// shared: each subscriber counts in windows of its own.
class SendConsumedPowerUps {
public:
    SendConsumedPowerUps(Rx::Observable<Rx::Unit> sendConsumedPowerUps, Rx::Observable<PowerUp> consumePowerUpInGame);
    const Rx::Observable<PowerUpAmounts>& OnSummarizeConsumedPowerUps() const { return onSummarized_; }

private:
    Rx::Observable<PowerUpAmounts> onSummarized_;
};

// Every balance fetched (one fetch per trigger; a failure goes onto the error bus and ends that trigger alone)
// or handed in, written into the stored counters and the stock once, then published.
class UpdateResources {
public:
    UpdateResources(Rx::Observable<Rx::Unit> updateResources, Rx::Observable<UserResources> otherResourcesUpdates,
                    ErrorBus errorBus, std::shared_ptr<Services::ResourcesService> resources,
                    std::shared_ptr<Tallorin::Services::AccountService> account,
                    std::shared_ptr<InGamePowerUps> powerUps);
    const Rx::Observable<UserResources>& OnUserResourcesUpdated() const { return onUpdated_; }

private:
    Rx::Observable<UserResources> onUpdated_;
};

}  // namespace Korvane::Tallorin::Metagame::Domain
