#pragma once

#include <memory>

#include "Ads/Library/Domain/AdSpaceEvent.h"
#include "Ads/Library/Domain/AdSpaceTypes.h"
#include "Ads/Library/Domain/Suppliers.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Zupo::Scripts::Domain {

// One ad space of a platform. The properties supplier may be null.
class AdSpace {
public:
    virtual ~AdSpace() = default;
    virtual Rx::Observable<AdSpaceEvent> OnEvent() = 0;
    virtual AdSpaceType GetType() const = 0;
    virtual void Load(const std::shared_ptr<AdTrackingPropertiesSupplier>& propertiesSupplier) = 0;
    virtual void Show(const std::shared_ptr<AdTrackingPropertiesSupplier>& propertiesSupplier) = 0;
    virtual void Hide() = 0;
    virtual bool IsAvailable() = 0;
};

// Declared by the library; nothing implements it.
class AdLoader {
public:
    virtual ~AdLoader() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Whether spaces of a type may run.
class AdSpaceEnabler {
public:
    virtual ~AdSpaceEnabler() = default;
    virtual bool IsEnabled(AdSpaceType type) = 0;
};

}  // namespace Korvane::Zupo::Scripts::Domain
