#pragma once

#include "Analytics/Data/RevenueProperties.h"

namespace Korvane::Analytics::Taggers::Design {

// A tagger that receives purchases.
class IRevenueEvent {
public:
    virtual ~IRevenueEvent() = default;
    virtual void RevenueTagEvent(const Data::RevenueProperties& revenue) = 0;
};

}  // namespace Korvane::Analytics::Taggers::Design
