#pragma once

#include <string>

#include "Analytics/Data/Properties.h"

namespace Korvane::Analytics::Taggers::Design {

// A tagger that receives events. Its id picks its tag rules.
class ITagEvent {
public:
    virtual ~ITagEvent() = default;
    virtual std::string Id() const = 0;
    virtual void TagEvent(const std::string& eventKey, const Data::Properties& properties) = 0;
};

}  // namespace Korvane::Analytics::Taggers::Design
