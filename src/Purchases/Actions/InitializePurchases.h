/*
 * Declares two actions that prepare purchases for a user, one with the whole catalogue and one
 * with a restricted catalogue. Each holds a shop service that supplies the products and a
 * registration service that takes them, and its Execute joins the two into one observable.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Purchases/Actions/Actions.h"
#include "Purchases/Domain/Restriction.h"
#include "Purchases/Domain/Services/IShopService.h"
#include "Purchases/Domain/Services/ProductRegistrationService.h"

namespace Korvane::Platform::Purchases::Actions {

// Sets the library up for a user: fetches the catalogue and registers it. Cold: every subscription fetches and
// registers again.
class InitializePurchases {
public:
    // Leaves both services null, so Execute answers ActionWithoutCollaboratorsError unless a
    // substitute overrides it.
    InitializePurchases() = default;
    InitializePurchases(std::shared_ptr<Domain::Services::IShopService> shopService,
                        std::shared_ptr<Domain::Services::ProductRegistrationService> registration)
        : shopService_(std::move(shopService)), registration_(std::move(registration)) {}
    virtual ~InitializePurchases() = default;

    virtual Rx::Observable<Rx::Unit> Execute(const std::string& userId);

private:
    std::shared_ptr<Domain::Services::IShopService> shopService_;
    std::shared_ptr<Domain::Services::ProductRegistrationService> registration_;
};

// The same with the catalogue filtered by restrictions.
class InitializePurchasesWithRestrictions {
public:
    // Both services must be non-null here, because this class's Execute uses them without the
    // check that InitializePurchases makes.
    InitializePurchasesWithRestrictions(std::shared_ptr<Domain::Services::IShopService> shopService,
                                        std::shared_ptr<Domain::Services::ProductRegistrationService> registration)
        : shopService_(std::move(shopService)), registration_(std::move(registration)) {}
    virtual ~InitializePurchasesWithRestrictions() = default;

    // The answer carries no products, only the completion or failure of the registration.
    virtual Rx::Observable<Rx::Unit> Execute(const std::string& userId,
                                             const std::vector<Domain::Restriction>& restrictions);

private:
    // Ownership is shared, so other actions can use the same services.
    std::shared_ptr<Domain::Services::IShopService> shopService_;
    std::shared_ptr<Domain::Services::ProductRegistrationService> registration_;
};

}  // namespace Korvane::Platform::Purchases::Actions
