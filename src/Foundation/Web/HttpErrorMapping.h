#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "Foundation/Json/Serializer.h"
#include "Foundation/Web/Errors.h"
#include "Foundation/Web/HttpStatusCode.h"
#include "Foundation/Web/HttpWebResponse.h"
#include "Foundation/Web/IHttpWebRequest.h"
#include "Foundation/Web/UnauthorizedError.h"
#include "Platform/Rx/Rx.h"

// How the HTTP services turn the web client's failures into their own errors, first match per stage: each
// stage sees at most the first error of its source and lets every error it does not handle pass unchanged.
namespace Korvane::Generic::Http {

using Web::Client::HttpStatusCode;
using Web::Client::HttpWebResponse;
using Web::Client::RequestPtr;
using Web::Client::Error::HttpWebResponseError;

namespace detail {
// A mapper may return an error object or an exception_ptr.
template <class E>
std::exception_ptr AsErrorPtr(E&& error) {
    if constexpr (std::is_same_v<std::decay_t<E>, std::exception_ptr>) {
        return std::forward<E>(error);
    } else {
        return std::make_exception_ptr(std::forward<E>(error));
    }
}

// Continues with handler(error) for an HttpWebResponseError for which `matches` holds; anything else passes.
template <class T, class P, class H>
Rx::Observable<T> CatchMatching(const Rx::Observable<T>& stream, P matches, H handler) {
    return stream.CatchAll([matches = std::move(matches), handler = std::move(handler)](const std::exception_ptr& e) {
        Maybe<Rx::Observable<T>> next;
        IfError<HttpWebResponseError>(e, [&](const HttpWebResponseError& error) {
            if (matches(error.StatusCode())) next = Rx::Observable<T>(handler(error));
        });
        return next ? *next : Rx::Observable<T>::Throw(e);
    });
}
}  // namespace detail

namespace ReactiveHttpExtensions {

// Any HttpWebResponseError continues with the stream handler(error) returns.
template <class T, class H>
Rx::Observable<T> CatchHttpError(const Rx::Observable<T>& stream, H handler) {
    return detail::CatchMatching(
        stream, [](std::int32_t) { return true; }, std::move(handler));
}

// Only the status given, compared as a plain number (Any400 and Any500 mean nothing here).
template <class T, class H>
Rx::Observable<T> CatchHttpError(const Rx::Observable<T>& stream, std::int32_t statusCode, H handler) {
    return detail::CatchMatching(
        stream, [statusCode](std::int32_t status) { return status == statusCode; }, std::move(handler));
}
template <class T, class H>
Rx::Observable<T> CatchHttpError(const Rx::Observable<T>& stream, HttpStatusCode statusCode, H handler) {
    return CatchHttpError(stream, Web::Client::ToInt(statusCode), std::move(handler));
}

// JSON with the library's defaults: names as declared, compact.
template <class T>
std::string ToJson(const T& value) {
    return Json::WriteNode(Json::ToNode(value, Json::DefaultSettings));
}
template <class T>
T FromJson(const std::string& text) {
    return Json::FromNode<T>(Json::ParseNode(text), Json::DefaultSettings);
}

// Puts "User-Agent" into the request's own header map and returns the request itself.
RequestPtr WithUserAgentHeader(const RequestPtr& request);
// Clears the engine's cookie cache (every cookie, every host) and returns the request unchanged.
RequestPtr WithClearedHttpCookies(const RequestPtr& request);
// Empties the request's header map in place: every request sharing it loses its headers too.
RequestPtr WithClearedHeaders(const RequestPtr& request);

}  // namespace ReactiveHttpExtensions

namespace HttpExtension {

// 401 becomes UnauthorizedError (the mapper is not called); any other HttpWebResponseError becomes mapper(error).
template <class T, class M>
Rx::Observable<T> HandleHttpErrors(const Rx::Observable<T>& stream, M mapper) {
    auto unauthorized = ReactiveHttpExtensions::CatchHttpError(
        stream, 401, [](const HttpWebResponseError&) { return Rx::Observable<T>::Throw(UnauthorizedError()); });
    return ReactiveHttpExtensions::CatchHttpError(unauthorized, [mapper](const HttpWebResponseError& error) {
        return Rx::Observable<T>::Throw(detail::AsErrorPtr(mapper(error)));
    });
}

// Every HttpWebResponseError, 401 included, becomes mapper(error).
template <class T, class M>
Rx::Observable<T> HandleNonAuthorizedHttpErrors(const Rx::Observable<T>& stream, M mapper) {
    return ReactiveHttpExtensions::CatchHttpError(stream, [mapper](const HttpWebResponseError& error) {
        return Rx::Observable<T>::Throw(detail::AsErrorPtr(mapper(error)));
    });
}

// Only an HttpWebResponseError of exactly that status becomes mapper(error).
template <class T, class M>
Rx::Observable<T> HandleNonAuthorizedHttpErrors(const Rx::Observable<T>& stream, std::int32_t statusCode, M mapper) {
    return ReactiveHttpExtensions::CatchHttpError(stream, statusCode, [mapper](const HttpWebResponseError& error) {
        return Rx::Observable<T>::Throw(detail::AsErrorPtr(mapper(error)));
    });
}

// Writes "Code: " status " Body: " body, its secrets masked, to the console and the in-app log; the error
// passes unchanged.
void WriteHttpError(const HttpWebResponseError& error);
template <class T>
Rx::Observable<T> LogHttpError(const Rx::Observable<T>& stream) {
    return stream.CatchAll([](const std::exception_ptr& e) {
        IfError<HttpWebResponseError>(e, [](const HttpWebResponseError& error) { WriteHttpError(error); });
        return Rx::Observable<T>::Throw(e);
    });
}

}  // namespace HttpExtension

namespace HttpWebResponseExtensions {
// The same status, raw data and headers (the same objects), with the body rewritten.
template <class F>
HttpWebResponse TransformBody(const HttpWebResponse& response, F bodyTransform) {
    return HttpWebResponse(response.StatusCode(), bodyTransform(response.Body()), response.RawData(),
                           response.Headers());
}
}  // namespace HttpWebResponseExtensions

}  // namespace Korvane::Generic::Http

namespace Korvane::Web::Client::ReactiveExtensions::HttpReactiveExtensions {

// Whether a status matches: Any500 every status of 500 and above, Any400 400 to 499, any other only itself.
bool Matches(std::int32_t wanted, std::int32_t status);

template <class T, class M>
Rx::Observable<T> ThrowOn(const Rx::Observable<T>& stream, std::int32_t status, M mapper) {
    return Generic::Http::detail::CatchMatching(
        stream, [status](std::int32_t actual) { return Matches(status, actual); },
        [mapper](const Error::HttpWebResponseError& error) {
            return Rx::Observable<T>::Throw(Generic::Http::detail::AsErrorPtr(mapper(error)));
        });
}
template <class T, class M>
Rx::Observable<T> ThrowOn(const Rx::Observable<T>& stream, HttpStatusCode status, M mapper) {
    return ThrowOn(stream, ToInt(status), std::move(mapper));
}

}  // namespace Korvane::Web::Client::ReactiveExtensions::HttpReactiveExtensions
