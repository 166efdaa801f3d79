/*
 * Carries the shop's catalogue, purchase and trade calls to the backend as HTTP requests, each
 * returned as an observable. A purchase or trade writes its JSON body on the work scheduler, comes
 * back to the main-thread scheduler to send it, and then passes through a chain of status mappings
 * that turn refusals into domain exceptions. A catalogue call sends first, then parses on the work
 * scheduler and builds the records on the main-thread one. The steps between are static functions,
 * and the callbacks hold copies of what they need, so they don't touch the service's own fields.
 */
#include "Purchases/Infrastructure/PlatformShopService.h"

#include "Foundation/Web/HttpErrorMapping.h"
#include "Platform/Engine/Host.h"
#include "Platform/Rx/Start.h"
#include "Platform/Rx/WorkerPoolScheduler.h"
#include "Purchases/Domain/Errors/Errors.h"
#include "Purchases/Domain/InAppPurchaseResult.h"
#include "Purchases/Infrastructure/Dtos/ProductJsonObject.h"
#include "Purchases/Infrastructure/Payload/ApplePayload.h"
#include "Purchases/Infrastructure/Payload/EngineStorePayload.h"
#include "Purchases/Infrastructure/Payload/GooglePlayPayload.h"
#include "Purchases/Infrastructure/Payload/SamsungPayload.h"

namespace Korvane::Platform::Purchases::Infrastructure {

namespace {

using Domain::Errors::InsufficientFoundsException;
using Domain::Errors::InvalidPurchaseReceiptException;
using Domain::Errors::ProductNotFoundException;
using Domain::Errors::PurchaseAlreadyProcessedException;
using Domain::Errors::UnexpectedPurchaseException;
using Web::Client::HttpWebResponse;
using Web::Client::Error::HttpWebResponseError;
using Web::Client::ReactiveExtensions::HttpReactiveExtensions::ThrowOn;

// Makes a handler that drops the HTTP error and reports a default-constructed E. It fits only
// exceptions that carry no detail; status 603 in Purchase needs the product and price, so it has a
// handler of its own.
template <class E>
auto Raise() {
    return [](const HttpWebResponseError&) { return E(); };
}

// A proof's text, or JSON null where the store gave none.
Json::Node TextOrNull(const Maybe<std::string>& text) {
    // The key stays in the body with a null value instead of being left out, so every proof of one
    // kind has the same set of keys.
    return text ? Json::Node(*text) : Json::Node(nullptr);
}

// The statuses both a purchase and a trade map, in the order they are tested.
Rx::Observable<HttpWebResponse> MapCommonRefusals(const Rx::Observable<HttpWebResponse>& sent) {
    // Each mapping wraps the observable returned by the one before. A new status has to be chained
    // onto `mapped`; starting again from `sent` would drop the mappings already made.
    auto mapped = ThrowOn(sent, 400, Raise<InsufficientFoundsException>());
    mapped = ThrowOn(mapped, 601, Raise<UnexpectedPurchaseException>());
    return ThrowOn(mapped, 602, Raise<ProductNotFoundException>());
}

}  // namespace

// The host is asked for its main-thread queue only when no `mainThread` is given, so with one
// passed in, the constructor doesn't touch Engine::Host.
PlatformShopService::PlatformShopService(std::string apiUrl, std::string gameId,
                                         std::shared_ptr<Web::Client::IWebClient> webClient, Rx::SchedulerPtr scheduler,
                                         Rx::SchedulerPtr mainThread)
    : apiUrl_(std::move(apiUrl)),
      gameId_(std::move(gameId)),
      webClient_(std::move(webClient)),
      scheduler_(scheduler ? std::move(scheduler) : Rx::WorkerPoolScheduler::Shared()),
      mainThread_(mainThread ? std::move(mainThread) : Rx::SchedulerPtr(Engine::Host::Current().MainThread())) {}

// With category "a" holding "x" and "y", and category "b" holding "z", the result is "a:x,y-b:z".
// A restriction without values still writes its category and colon, and an empty list gives an
// empty text.
std::string PlatformShopService::RestrictionsQuery(const std::vector<Domain::Restriction>& restrictions) {
    std::string query;
    for (std::size_t i = 0; i < restrictions.size(); ++i) {
        if (i > 0) query += '-';
        query += restrictions[i].Category;
        query += ':';
        for (std::size_t j = 0; j < restrictions[i].Values.size(); ++j) {
            if (j > 0) query += ',';
            query += restrictions[i].Values[j];
        }
    }
    return query;
}

Json::Node PlatformShopService::ParseCatalogue(const std::string& body) {
    Json::Node catalogue = Json::ParseNode(body);
    // Checked here, on the worker, so that ReadProducts may take each entry it walks over as one
    // product.
    if (!catalogue.is_array()) throw Json::JsonReaderException("the JSON text is not an array");
    return catalogue;
}

// No element is skipped: an exception from one product ends the whole read, and no partial
// catalogue is returned.
std::vector<Domain::Product> PlatformShopService::ReadProducts(const Json::Node& catalogue) {
    std::vector<Domain::Product> products;
    products.reserve(catalogue.size());
    for (const auto& product : catalogue) products.push_back(Dtos::ProductJsonObject(product).GetProduct());
    return products;
}

Rx::Observable<std::vector<Domain::Product>> PlatformShopService::FetchCatalogue(
    const Web::Client::RequestPtr& request) const {
    // Copied into locals so that the callback captures the schedulers and not `this`; the request
    // may still be under way when the service is gone.
    auto work = scheduler_;
    auto mainThread = mainThread_;
    // Parsed on the worker; read into records on the main thread.
    return request->Send().SelectMany([work, mainThread](const HttpWebResponse& response) {
        // The body is copied into the task because `response` is only a reference for the length
        // of this callback, while the parsing runs later on another thread.
        return Rx::Start([body = response.Body()] { return ParseCatalogue(body); }, work, mainThread)
            .Select(&PlatformShopService::ReadProducts);
    });
}

Rx::Observable<std::vector<Domain::Product>> PlatformShopService::GetProducts() {
    return FetchCatalogue(webClient_->Get(apiUrl_ + ProductResource)->ReplacePathParam(":gameId", gameId_));
}

Rx::Observable<std::vector<Domain::Product>> PlatformShopService::GetProductsWith(
    const std::vector<Domain::Restriction>& restrictions) {
    // The parameter is sent even for an empty list, then with an empty value.
    return FetchCatalogue(webClient_->Get(apiUrl_ + ProductResourceV2)
                              ->ReplacePathParam(":gameId", gameId_)
                              ->AddQueryParam("restrictions", RestrictionsQuery(restrictions)));
}

std::string PlatformShopService::ExchangeBody(const std::string& productId, const std::string& paymentMethodId) {
    return Json::JsonObject::Create().Add("productId", productId).Add("paymentMethodId", paymentMethodId).ToString();
}

// Finds the proof's concrete kind by trying one cast after another, and writes the keys of that
// kind. A new kind of proof needs a branch here, or its purchases end in InvalidPayloadException.
std::string PlatformShopService::PurchaseBody(const Domain::InAppPurchasePayloadPtr& payload) {
    using namespace Payload;
    auto body = Json::JsonObject::Create();
    if (!payload) throw Domain::Errors::InvalidPayloadException();
    // Only this kind sends the pass-through text and the purchase id, next to the receipt that
    // holds the whole store record.
    if (const auto* samsung = dynamic_cast<const SamsungPayload*>(payload.get())) {
        body.Add("productId", TextOrNull(samsung->ProductId()))
            .Add("storeProductId", TextOrNull(samsung->StoreProductId()))
            .Add("price", samsung->Price())
            .Add("isoCurrencyCode", TextOrNull(samsung->IsoCurrencyCode()))
            .Add("receipt", TextOrNull(samsung->Receipt()))
            .Add("passThroughParam", TextOrNull(samsung->PassThroughParam()))
            .Add("purchaseId", TextOrNull(samsung->PurchaseId()));
    } else if (const auto* google = dynamic_cast<const GooglePlayPayload*>(payload.get())) {
        body.Add("productId", TextOrNull(google->ProductId()))
            .Add("storeProductId", TextOrNull(google->StoreProductId()))
            .Add("receipt", TextOrNull(google->Receipt()))
            .Add("signature", TextOrNull(google->Signature()))
            .Add("price", google->Price())
            .Add("isoCurrencyCode", TextOrNull(google->IsoCurrencyCode()));
    } else if (const auto* apple = dynamic_cast<const ApplePayload*>(payload.get())) {
        body.Add("productId", TextOrNull(apple->ProductId()))
            .Add("storeProductId", TextOrNull(apple->StoreProductId()))
            .Add("receipt", TextOrNull(apple->Receipt()))
            .Add("price", apple->Price())
            .Add("isoCurrencyCode", TextOrNull(apple->IsoCurrencyCode()));
    } else if (const auto* engine = dynamic_cast<const EngineStorePayload*>(payload.get())) {
        // This kind sends just the two ids, with no receipt and no price.
        body.Add("productId", TextOrNull(engine->ProductId()))
            .Add("storeProductId", TextOrNull(engine->StoreProductId()));
    } else {
        throw Domain::Errors::InvalidPayloadException();
    }
    return body.ToString();
}

Domain::Services::PurchaseResult PlatformShopService::ReadPurchaseResult(const std::string& body) {
    const auto json = Json::JsonObject::FromJson(body);
    // The values are matched to PurchaseResultResponse by position. All three are doubles, so a
    // changed order would still compile and swap the amounts.
    PurchaseResultResponse response{json.GetObject<double>("price"), json.GetObject<double>("localizedPrice"),
                                    json.GetObject<double>("conversionRate")};
    return response.ToPurchaseResult();
}

Rx::Observable<Domain::Services::PurchaseResult> PlatformShopService::Purchase(
    const std::string& userId, const Domain::InAppPurchasePayloadPtr& inAppPurchasePayload) {
    // The address and its parameters are fixed at the call, on the caller's thread; only the body
    // is written later, and it is sent through this same captured request.
    auto request = webClient_->Post(apiUrl_ + InAppPurchaseResources)
                       ->ReplacePathParam(":userId", userId)
                       ->ReplacePathParam(":gameId", gameId_)
                       ->AddQueryParam("withLocalizedPrice", "true");
    // What a refused receipt reports: the proof's catalogue id and its price as text.
    const std::string productId = inAppPurchasePayload ? inAppPurchasePayload->ProductId().Or(std::string()) : "";
    // A null proof must get past these two lines, hence the "" and "0": it is refused in
    // PurchaseBody, which runs inside the started task.
    const std::string price = inAppPurchasePayload ? Domain::DecimalText(inAppPurchasePayload->Price()) : "0";
    auto sent =
        Rx::Start([inAppPurchasePayload] { return PurchaseBody(inAppPurchasePayload); }, scheduler_, mainThread_)
            .SelectMany([request](const std::string& body) { return request->SendJson(body); });
    auto mapped = MapCommonRefusals(sent);
    // The id and price were taken from the proof beforehand and are captured by value, as the
    // error response isn't read for them.
    mapped = ThrowOn(mapped, 603, [productId, price](const HttpWebResponseError&) {
        return InvalidPurchaseReceiptException(productId, price);
    });
    // Kept apart from the other refusals because a store adapter may treat it as success:
    // SamsungInAppPurchaseService consumes the item on this error just as it does after a
    // confirmation.
    mapped = ThrowOn(mapped, 604, Raise<PurchaseAlreadyProcessedException>());
    return mapped.Select([](const HttpWebResponse& response) { return ReadPurchaseResult(response.Body()); });
}

Rx::Observable<Rx::Unit> PlatformShopService::Exchange(const std::string& userId, const std::string& productId,
                                                       const std::string& paymentMethodId) {
    auto request = webClient_->Post(apiUrl_ + ExchangeResources)
                       ->ReplacePathParam(":userId", userId)
                       ->ReplacePathParam(":gameId", gameId_);
    auto sent = Rx::Start([productId, paymentMethodId] { return ExchangeBody(productId, paymentMethodId); }, scheduler_,
                          mainThread_)
                    .SelectMany([request](const std::string& body) { return request->SendJson(body); });
    // A trade reports 605 with the same exception as 400, so callers can't tell the two statuses
    // apart. The purchase statuses 603 and 604 are not mapped here.
    auto mapped = ThrowOn(MapCommonRefusals(sent), 605, Raise<InsufficientFoundsException>());
    // The answer's body is ignored; the single unit value tells the caller that the trade was
    // accepted.
    return mapped.Select([](const HttpWebResponse&) { return Rx::unit; });
}

}  // namespace Korvane::Platform::Purchases::Infrastructure
