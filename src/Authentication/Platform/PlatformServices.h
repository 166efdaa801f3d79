#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Foundation/Web/ReactiveWebClient.h"
#include "Platform/Error.h"

namespace Korvane::Platform {

class PlatformServicesInitializationException final : public Korvane::Error {
public:
    explicit PlatformServicesInitializationException(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "PlatformServicesInitializationException"; }
};

// What the maker's store-purchase library needs of the backend: a base URL, the game's id and a web client. One
// instance at most, installed by With; nothing in the game installs or reads it.
class PlatformServices {
public:
    // Refuses an empty URL or game id, or no client, and then installs nothing.
    static std::shared_ptr<PlatformServices> With(std::string apiUrl, std::string gameId,
                                                  std::shared_ptr<Web::Client::IWebClient> webClient);
    // The installed instance; PlatformServicesInitializationException before With or after Destroy.
    static std::shared_ptr<PlatformServices> Instance();
    static void Destroy();

    const std::string& ApiUrl() const { return apiUrl_; }
    const std::string& GameId() const { return gameId_; }
    const std::shared_ptr<Web::Client::IWebClient>& WebClient() const { return webClient_; }

private:
    PlatformServices(std::string apiUrl, std::string gameId, std::shared_ptr<Web::Client::IWebClient> webClient)
        : apiUrl_(std::move(apiUrl)), gameId_(std::move(gameId)), webClient_(std::move(webClient)) {}

    std::string apiUrl_;
    std::string gameId_;
    std::shared_ptr<Web::Client::IWebClient> webClient_;
};

}  // namespace Korvane::Platform
