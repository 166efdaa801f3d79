/*
 * Reads the message and class name out of an exception_ptr by rethrowing it locally and catching
 * it by type; a null pointer gives an empty string.
 */
#include "Platform/Error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Korvane {

std::string ErrorMessage(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

std::string ErrorTypeName(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        // Error is itself a std::exception, so its handler must come first or TypeName() would
        // never be asked.
        std::rethrow_exception(error);
    } catch (const Error& e) {
        return std::string(e.TypeName());
    } catch (const std::exception& e) {
        int status = 0;
        // __cxa_demangle allocates its result with malloc, hence std::free.
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(e).name());
    } catch (...) {
        return "UnknownError";
    }
}

}  // namespace Korvane
