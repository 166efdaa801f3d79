#pragma once

#include <string>
#include <string_view>

#include "Platform/Error.h"

namespace Korvane::Engine {

// An object or component was used after it was destroyed.
class DestroyedObjectError final : public Error {
public:
    explicit DestroyedObjectError(const std::string& what = "object")
        : Error("The " + what + " has been destroyed but is still being accessed.") {}
    std::string_view TypeName() const override { return "DestroyedObjectError"; }
};

// A scene was asked for by a name that no scene was registered under.
class UnknownSceneError final : public Error {
public:
    explicit UnknownSceneError(const std::string& name)
        : Error("Scene '" + name + "' couldn't be loaded because it has not been registered.") {}
    std::string_view TypeName() const override { return "UnknownSceneError"; }
};

// Engine-wide access was asked for while no host runs.
class NoHostError final : public Error {
public:
    NoHostError() : Error("No engine host is running.") {}
    std::string_view TypeName() const override { return "NoHostError"; }
};

}  // namespace Korvane::Engine
