#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "Platform/Error.h"
#include "Platform/Maybe.h"

namespace Korvane::Reactive::detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsVariant : std::false_type {};
template <class... Ts>
struct IsVariant<std::variant<Ts...>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsOptional<Maybe<T>> : std::true_type {};

// An input that stands for no object: a null handle or an absent optional value.
template <class T>
bool IsAbsent(const T& value) {
    if constexpr (IsSharedPtr<T>::value || std::is_pointer_v<T> || std::is_same_v<T, std::exception_ptr>) {
        return value == nullptr;
    } else if constexpr (IsOptional<T>::value) {
        return !static_cast<bool>(value);
    } else {
        return false;
    }
}

// Calls f with the input viewed as a TM when the input is an instance of TM (that class or one derived from
// it) and returns whether it was. The view is a shared_ptr<TM> for shared handles, a TM pointer for plain
// pointers, and a const TM& otherwise (errors, alternatives of a variant, plain values).
template <class TM, class TI, class F>
bool VisitInstance(const TI& input, F&& f) {
    if constexpr (std::is_same_v<TI, std::exception_ptr>) {
        return IfError<TM>(input, std::forward<F>(f));
    } else if constexpr (IsSharedPtr<TI>::value) {
        using B = typename TI::element_type;
        std::shared_ptr<TM> view;
        if constexpr (std::is_base_of_v<TM, B>) {
            view = input;
        } else if constexpr (std::is_polymorphic_v<B>) {
            view = std::dynamic_pointer_cast<TM>(input);
        }
        if (!view) return false;
        std::forward<F>(f)(view);
        return true;
    } else if constexpr (std::is_pointer_v<TI>) {
        using B = std::remove_pointer_t<TI>;
        using V = std::conditional_t<std::is_const_v<B>, const TM*, TM*>;
        V view = nullptr;
        if constexpr (std::is_base_of_v<TM, std::remove_cv_t<B>>) {
            view = input;
        } else if constexpr (std::is_polymorphic_v<B>) {
            view = dynamic_cast<V>(input);
        }
        if (!view) return false;
        std::forward<F>(f)(view);
        return true;
    } else if constexpr (IsVariant<TI>::value) {
        const TM* view = std::get_if<TM>(&input);
        if (!view) return false;
        std::forward<F>(f)(*view);
        return true;
    } else if constexpr (std::is_base_of_v<TM, TI> || std::is_same_v<TM, TI>) {
        std::forward<F>(f)(static_cast<const TM&>(input));
        return true;
    } else {
        return false;
    }
}

// Calls f with a view as VisitInstance makes it, or with the object the view points to when f takes that.
template <class F, class V>
decltype(auto) InvokeWithView(F& f, const V& view) {
    if constexpr (std::is_invocable_v<F&, const V&>) {
        return f(view);
    } else {
        return f(*view);
    }
}

}  // namespace Korvane::Reactive::detail
