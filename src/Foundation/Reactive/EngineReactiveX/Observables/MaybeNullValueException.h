#pragma once

#include <string_view>

#include "Platform/Error.h"

namespace Korvane::EngineReactiveX::Observables {

// A one-value step that found nothing to deliver; SwitchIfEmpty takes it as an empty source.
class MaybeNullValueException final : public Korvane::Error {
public:
    MaybeNullValueException() : Error("Value cannot be null") {}
    std::string_view TypeName() const override { return "MaybeNullValueException"; }
};

}  // namespace Korvane::EngineReactiveX::Observables
