#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "Foundation/Web/HttpWebResponse.h"
#include "Foundation/Web/IHttpWebRequest.h"
#include "Platform/Maybe.h"

namespace Korvane::Web::Client::LogEntries {

inline constexpr std::string_view Tag = "Korvane.Web.Client";

// The entries the send pipeline writes. No entry holds a whole secret: URLs, headers and bodies go through
// the masking rule (Masking.h) first.
std::string Request(const IHttpWebRequest& request);
std::string Response(const IHttpWebRequest& request, std::int32_t status, const std::string& body);
// The entry for a failed exchange; none for errors that have no entry.
Maybe<std::string> Failure(const IHttpWebRequest& request, const std::exception_ptr& error);

}  // namespace Korvane::Web::Client::LogEntries
