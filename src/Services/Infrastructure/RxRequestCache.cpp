/*
 * Keeps one shared stream per URL, so that repeated requests reuse a transfer or its response.
 * Save registers the stream, the hooks set in Cached store the response or drop the entry on
 * failure, and Load picks whichever is available. SendWithCache ties them together by asking Has
 * first.
 */
#include "Services/Infrastructure/RxRequestCache.h"

namespace Korvane::Tallorin::Services::Infrastructure {

using Web::Client::HttpWebResponse;
using Response = Rx::Observable<HttpWebResponse>;

// An entry in cachedRequest marks a URL as taken; cachedResponses is filled later, when its
// response arrives.
struct RxRequestCache::Maps {
    std::map<std::string, Response> cachedRequest;
    std::map<std::string, HttpWebResponse> cachedResponses;
};

namespace {

// The stream shared by its subscribers, each response kept and a failure forgetting the URL. The maps are held
// weakly: the shared stream lives in them.
template <class MapsT>
Response Cached(const std::weak_ptr<MapsT>& weak, const std::string& url, const Response& stream) {
    // The hooks come before Share, so they run once for the transfer and not once for each
    // subscriber.
    return stream
        .Do(
            [weak, url](const HttpWebResponse& response) {
                // If the cache is gone by then, the response still reaches the subscribers and is
                // just not stored.
                if (auto maps = weak.lock()) maps->cachedResponses.insert_or_assign(url, response);
            },
            [weak, url](const std::exception_ptr&) {
                if (auto maps = weak.lock()) maps->cachedRequest.erase(url);
            },
            [] {})
        .Share();
}

}  // namespace

RxRequestCache::RxRequestCache() : maps_(std::make_shared<Maps>()) {}

Response RxRequestCache::Save(const Web::Client::RequestPtr& request, const ResponseCheck& check) {
    const std::string url = request->GetUrl();
    if (maps_->cachedRequest.count(url) != 0) return Response::Empty();
    // Defer puts off the sending until someone subscribes; Save alone starts no transfer.
    auto send = Response::Defer([request] { return request->Timeout(10)->Send(); });
    // The check comes before the storing hook, so a response it throws for takes the error path
    // and frees the URL.
    auto transfer = Cached(std::weak_ptr<Maps>(maps_), url, check ? send.Do(check) : send);
    maps_->cachedRequest.insert_or_assign(url, transfer);
    return transfer;
}

Response RxRequestCache::Save(const std::string& url, const Response& stream) {
    // Unlike the overload for requests, this returns the stream already cached and ignores the one
    // given.
    if (maps_->cachedRequest.count(url) != 0) return maps_->cachedRequest.at(url);
    auto cached = Cached(std::weak_ptr<Maps>(maps_), url, stream);
    maps_->cachedRequest.insert_or_assign(url, cached);
    return cached;
}

bool RxRequestCache::Has(const std::string& url) const {
    // True from Save on, even before a response is there.
    return maps_->cachedRequest.count(url) != 0;
}

Response RxRequestCache::Load(const std::string& url) const {
    // A stored response is preferred, as it can be replayed without touching the transfer.
    if (auto response = maps_->cachedResponses.find(url); response != maps_->cachedResponses.end()) {
        return Response::Return(response->second);
    }
    if (auto request = maps_->cachedRequest.find(url); request != maps_->cachedRequest.end()) return request->second;
    return Response::Throw(InvalidOperationException("No request is cached for " + url));
}

namespace HttpBuilderCacheExtension {

Response SendWithCache(const Web::Client::RequestPtr& request, CacheService& cache, const ResponseCheck& check) {
    const std::string url = request->GetUrl();
    // The check is not applied on this path; it belongs to the transfer that Save creates.
    if (cache.Has(url)) return cache.Load(url);
    return cache.Save(request, check);
}

}  // namespace HttpBuilderCacheExtension

}  // namespace Korvane::Tallorin::Services::Infrastructure
