/*
 * Gives stream tests an integer source built from a list and three error types, two of them
 * related by inheritance, so that a check can tell a class from its base. Raise wraps such an
 * error for the calls that take an exception_ptr.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Error.h"
#include "Platform/Rx/Rx.h"

// Small sources and error classes shared by the stream tests of this folder.
namespace Korvane::Testing {

using Ints = std::vector<int>;

inline Rx::Observable<int> Of(Ints values) {
    return Rx::Observable<int>::FromIterable(std::move(values));
}

class BaseError : public Korvane::Error {
public:
    explicit BaseError(const std::string& message = "base") : Error(message) {}
    std::string_view TypeName() const override { return "BaseError"; }
};

class DerivedError final : public BaseError {
public:
    explicit DerivedError(const std::string& message = "derived") : BaseError(message) {}
    std::string_view TypeName() const override { return "DerivedError"; }
};

class OtherError final : public Korvane::Error {
public:
    explicit OtherError(const std::string& message = "other") : Error(message) {}
    std::string_view TypeName() const override { return "OtherError"; }
};

// Nothing is thrown to the caller. E must be the concrete class wanted and constructible from a
// string.
template <class E>
std::exception_ptr Raise(const std::string& message) {
    return std::make_exception_ptr(E(message));
}

}  // namespace Korvane::Testing
