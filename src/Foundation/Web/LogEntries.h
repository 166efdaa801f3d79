#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "Foundation/Web/HttpWebResponse.h"
#include "Foundation/Web/IHttpWebRequest.h"
#include "Platform/Maybe.h"

namespace Korvane::Web::Client::LogEntries {

inline constexpr std::string_view Tag = "Korvane.Web.Client";

// The entries the send pipeline writes. No entry holds a whole secret: credential headers, credential
// members of JSON texts and credential query parameters are cut first.
std::string Request(const IHttpWebRequest& request);
std::string Response(const IHttpWebRequest& request, std::int32_t status, const std::string& body);
// The entry for a failed exchange; none for errors that have no entry.
Maybe<std::string> Failure(const IHttpWebRequest& request, const std::exception_ptr& error);

// A secret cut to what the log may show: its first 10 characters and "... ", or "... " alone when it is
// not longer than that.
std::string Cut(std::string_view secret);
// A JSON text with its credential members cut; any other text unchanged.
std::string MaskJson(const std::string& text);
// The request's absolute URL with credential query parameters cut.
std::string MaskedUrl(const IHttpWebRequest& request);

}  // namespace Korvane::Web::Client::LogEntries
