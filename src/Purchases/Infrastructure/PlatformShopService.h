#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Json/Serializer.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "Platform/Rx/Rx.h"
#include "Purchases/Domain/Services/IShopService.h"

namespace Korvane::Platform::Purchases::Infrastructure {

// The library's one link to the platform backend: the catalogue (whole, or filtered by restrictions), the
// confirmation of a store purchase by its proof, and trades. Catalogue bodies are parsed and request bodies
// written on the work scheduler (the shared worker pool unless one is given); the results come back through the
// main-thread scheduler (the running host's main-thread queue unless one is given), where the catalogue's records
// are built and every result is delivered. Tests may give the immediate scheduler for both.
class PlatformShopService final : public Domain::Services::IShopService {
public:
    static constexpr const char* ProductResource = "/games/:gameId/products";
    static constexpr const char* ProductResourceV2 = "/games/:gameId/products/v2";
    static constexpr const char* InAppPurchaseResources = "/games/:gameId/users/:userId/purchases/android";
    static constexpr const char* ExchangeResources = "/games/:gameId/users/:userId/trades";

    // What the backend answers to a confirmed purchase.
    struct PurchaseResultResponse {
        double price = 0;
        double localizedPrice = 0;
        double conversionRate = 0;
        Domain::Services::PurchaseResult ToPurchaseResult() const { return {price, localizedPrice, conversionRate}; }
    };

    // `apiUrl` without a trailing slash.
    PlatformShopService(std::string apiUrl, std::string gameId, std::shared_ptr<Web::Client::IWebClient> webClient,
                        Rx::SchedulerPtr scheduler = nullptr, Rx::SchedulerPtr mainThread = nullptr);

    Rx::Observable<std::vector<Domain::Product>> GetProducts() override;
    Rx::Observable<std::vector<Domain::Product>> GetProductsWith(
        const std::vector<Domain::Restriction>& restrictions) override;
    Rx::Observable<Rx::Unit> Exchange(const std::string& userId, const std::string& productId,
                                      const std::string& paymentMethodId) override;
    Rx::Observable<Domain::Services::PurchaseResult> Purchase(
        const std::string& userId, const Domain::InAppPurchasePayloadPtr& inAppPurchasePayload) override;

    // The "restrictions" query value: category, a colon and the values joined by commas; restrictions joined by
    // hyphens.
    static std::string RestrictionsQuery(const std::vector<Domain::Restriction>& restrictions);
    // The purchase body of a proof; InvalidPayloadException for a proof of no known kind.
    static std::string PurchaseBody(const Domain::InAppPurchasePayloadPtr& payload);
    static std::string ExchangeBody(const std::string& productId, const std::string& paymentMethodId);
    // The catalogue body parsed: a JSON array, or the JSON model's reader error.
    static Json::Node ParseCatalogue(const std::string& body);
    // The catalogue's records from its parsed body; every element must be a product object.
    static std::vector<Domain::Product> ReadProducts(const Json::Node& catalogue);
    static Domain::Services::PurchaseResult ReadPurchaseResult(const std::string& body);

private:
    Rx::Observable<std::vector<Domain::Product>> FetchCatalogue(const Web::Client::RequestPtr& request) const;

    std::string apiUrl_;
    std::string gameId_;
    std::shared_ptr<Web::Client::IWebClient> webClient_;
    Rx::SchedulerPtr scheduler_;
    Rx::SchedulerPtr mainThread_;
};

}  // namespace Korvane::Platform::Purchases::Infrastructure
