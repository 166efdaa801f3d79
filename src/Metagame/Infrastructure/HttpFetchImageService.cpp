/*
 * Downloads an image's raw bytes with a single GET.
 */
#include "Metagame/Infrastructure/HttpFetchImageService.h"

#include "Foundation/Web/HttpErrorMapping.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

Rx::Observable<std::vector<std::uint8_t>> HttpFetchImageService::Fetch(const std::string& url) {
    return Generic::Http::HttpExtension::LogHttpError(webClient_->Get(url)->Send())
        .Select([](const Web::Client::HttpWebResponse& response) {
            // An answer without data yields an empty vector, so subscribers still get a value and
            // must check for emptiness themselves.
            return response.RawData() ? *response.RawData() : std::vector<std::uint8_t>{};
        });
}

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
