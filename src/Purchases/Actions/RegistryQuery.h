/*
 * Turns a registry method, given as a template argument, into an action class, so that a concrete
 * query needs only a result type and a method pointer.
 */
#pragma once

#include <memory>

#include "Purchases/Actions/Actions.h"
#include "Purchases/Domain/Services/IShopRegistryService.h"

namespace Korvane::Platform::Purchases::Actions {

// An action that answers one of the registry's lists.
template <class T, Rx::Observable<T> (Domain::Services::IShopRegistryService::*Query)()>
class RegistryQuery {
public:
    RegistryQuery() = default;
    explicit RegistryQuery(std::shared_ptr<Domain::Services::IShopRegistryService> registry)
        : registry_(std::move(registry)) {}
    virtual ~RegistryQuery() = default;

    // The registry is dereferenced first because shared_ptr has no operator for member pointers.
    virtual Rx::Observable<T> Execute() { return registry_ ? ((*registry_).*Query)() : WithoutCollaborators<T>(); }

private:
    std::shared_ptr<Domain::Services::IShopRegistryService> registry_;
};

}  // namespace Korvane::Platform::Purchases::Actions
