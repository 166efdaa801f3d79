#pragma once

#include <memory>

#include "Common/Dashboard/FreeContinueService.h"
#include "Game/Domain/Services/FreeContinueService.h"
#include "Services/Infrastructure/AccountSettings.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Orvu.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The free continues of the account: one object serves the round (the count and its use) and the dashboard (the
// check-and-reset and the fetch). The count changes only with a fetch: a use leaves it as it was.
class EngineFreeContinue final : public Game::Domain::Services::FreeContinueService,
                                 public Dashboard::Domain::Services::FreeContinueService {
public:
    EngineFreeContinue(std::shared_ptr<AuthenticatedWebClient> webClient, Orvu orvu, AccountSettings accountSettings);

    // POST with an empty body, the answer ignored. 401: UnauthorizedError; another HTTP error: a plain error
    // carrying the answer body.
    Rx::Observable<Rx::Unit> Consume() override;
    int Amount() const override { return *amount_; }
    void SetAmount(int amount) { *amount_ = amount; }
    // 401: UnauthorizedError; another HTTP error: CouldNotFetchFreeContinueAmount. A failure keeps the count.
    Rx::Observable<Rx::Unit> Fetch() override;
    // GET of the rewards service's check, the answer ignored. 401: UnauthorizedError; another HTTP error: a
    // plain error.
    Rx::Observable<Rx::Unit> CheckAndResetFreeContinue() override;

private:
    std::shared_ptr<AuthenticatedWebClient> webClient_;
    Orvu orvu_;
    AccountSettings accountSettings_;
    std::shared_ptr<int> amount_ = std::make_shared<int>(0);
};

// Both free-continue ports without a backend: no free continue, and every call answers one unit at once.
class DummyEngineFreeContinue final : public Game::Domain::Services::FreeContinueService,
                                      public Dashboard::Domain::Services::FreeContinueService {
public:
    Rx::Observable<Rx::Unit> Consume() override { return Rx::Observable<Rx::Unit>::Return(Rx::unit); }
    int Amount() const override { return 0; }
    Rx::Observable<Rx::Unit> Fetch() override { return Rx::Observable<Rx::Unit>::Return(Rx::unit); }
    Rx::Observable<Rx::Unit> CheckAndResetFreeContinue() override {
        return Rx::Observable<Rx::Unit>::Return(Rx::unit);
    }
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
