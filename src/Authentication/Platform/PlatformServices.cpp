/*
 * Keeps one process-wide shared pointer to the services object, which With fills, Instance reads
 * and Destroy empties. With has to come before Instance.
 */
#include "Authentication/Platform/PlatformServices.h"

namespace Korvane::Platform {
namespace {

// A function-local static is built at first use, so the slot does not depend on the initialisation
// order of other translation units.
std::shared_ptr<PlatformServices>& Installed() {
    static std::shared_ptr<PlatformServices> instance;
    return instance;
}

}  // namespace

std::shared_ptr<PlatformServices> PlatformServices::With(std::string apiUrl, std::string gameId,
                                                         std::shared_ptr<Web::Client::IWebClient> webClient) {
    if (apiUrl.empty() || gameId.empty() || !webClient) {
        throw PlatformServicesInitializationException("Initialization values cannot be empty or null");
    }
    // A second With replaces the instance, while holders of the earlier pointer keep their object
    // alive.
    Installed() = std::shared_ptr<PlatformServices>(
        new PlatformServices(std::move(apiUrl), std::move(gameId), std::move(webClient)));
    return Installed();
}

std::shared_ptr<PlatformServices> PlatformServices::Instance() {
    if (!Installed()) {
        throw PlatformServicesInitializationException(
            "Platform Services was not initialized. Please use PlatformServices.With to initialize");
    }
    return Installed();
}

void PlatformServices::Destroy() {
    Installed().reset();
}

}  // namespace Korvane::Platform
