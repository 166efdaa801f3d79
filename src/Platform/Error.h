#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Korvane {

// Base of every error of the system. Errors travel on streams as std::exception_ptr; TypeName() is the
// class name that analytics report as "error_type" and that callers test by class.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message = {}) : std::runtime_error(message) {}
    virtual std::string_view TypeName() const { return "Error"; }
    std::string Message() const { return what(); }
};

template <class E>
bool IsError(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Calls f with the error viewed as an E when it is one; returns whether it was.
template <class E, class F>
bool IfError(const std::exception_ptr& error, F&& f) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const E& e) {
        f(e);
        return true;
    } catch (...) {
        return false;
    }
}

// The message of any error: what() for standard exceptions, empty for anything else.
std::string ErrorMessage(const std::exception_ptr& error);

// The class name of an error: TypeName() for system errors, a generic name for other exceptions.
std::string ErrorTypeName(const std::exception_ptr& error);

template <class E, class... Args>
std::exception_ptr MakeError(Args&&... args) {
    return std::make_exception_ptr(E(std::forward<Args>(args)...));
}

}  // namespace Korvane
