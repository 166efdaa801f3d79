/*
 * Both actions request a catalogue and chain its registration for the user through Register; they
 * differ only in which catalogue request they make.
 */
#include "Purchases/Actions/InitializePurchases.h"

namespace Korvane::Platform::Purchases::Actions {

namespace {
Rx::Observable<Rx::Unit> Register(const Rx::Observable<std::vector<Domain::Product>>& catalogue,
                                  std::shared_ptr<Domain::Services::ProductRegistrationService> registration,
                                  const std::string& userId) {
    // The lambda owns the registration service and a copy of the user id, since it runs only when
    // the catalogue arrives, possibly after the action is gone.
    return catalogue.SelectMany(
        [registration = std::move(registration), userId](const std::vector<Domain::Product>& products) {
            return registration->Execute(userId, products);
        });
}
}  // namespace

Rx::Observable<Rx::Unit> InitializePurchases::Execute(const std::string& userId) {
    if (!shopService_ || !registration_) return WithoutCollaborators<Rx::Unit>();
    return Register(shopService_->GetProducts(), registration_, userId);
}

Rx::Observable<Rx::Unit> InitializePurchasesWithRestrictions::Execute(
    const std::string& userId, const std::vector<Domain::Restriction>& restrictions) {
    // The shop service applies the restrictions; nothing is filtered here.
    return Register(shopService_->GetProductsWith(restrictions), registration_, userId);
}

}  // namespace Korvane::Platform::Purchases::Actions
