#pragma once

#include <memory>

#include "Foundation/Web/ReactiveWebClient.h"
#include "Metagame/Domain/Services/FetchImageService.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

// A plain GET with the unauthenticated web client; HTTP failures are written to the log and passed on.
class HttpFetchImageService final : public Domain::Services::FetchImageService {
public:
    explicit HttpFetchImageService(std::shared_ptr<Web::Client::IWebClient> webClient)
        : webClient_(std::move(webClient)) {}

    Rx::Observable<std::vector<std::uint8_t>> Fetch(const std::string& url) override;

private:
    std::shared_ptr<Web::Client::IWebClient> webClient_;
};

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
