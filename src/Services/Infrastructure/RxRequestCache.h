#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Foundation/Web/HttpWebResponse.h"
#include "Foundation/Web/IHttpWebRequest.h"
#include "Platform/Error.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// Load of a URL that the cache has never seen.
class InvalidOperationException final : public Korvane::Error {
public:
    explicit InvalidOperationException(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "InvalidOperationException"; }
};

// A check of a response before it is kept: a response it throws for fails the transfer and is not kept.
using ResponseCheck = std::function<void(const Web::Client::HttpWebResponse&)>;

// A cache of GET responses by URL (path parameters filled, no query; a query written into the URL text stays
// part of it).
class CacheService {
public:
    virtual ~CacheService() = default;
    virtual Rx::Observable<Web::Client::HttpWebResponse> Save(const Web::Client::RequestPtr& request,
                                                              const ResponseCheck& check = {}) = 0;
    virtual bool Has(const std::string& url) const = 0;
    virtual Rx::Observable<Web::Client::HttpWebResponse> Load(const std::string& url) const = 0;
};

// Concurrent and later requests for one URL share one transfer and its response. A failed transfer passes its
// error to every subscriber and leaves the URL free for a new try; otherwise entries are kept for the cache's
// life.
class RxRequestCache final : public CacheService {
public:
    RxRequestCache();

    // The transfer of the request (sent with a 10-second limit and an empty body, its response checked when a
    // check is given), shared by its subscribers; a stream that just completes when the URL is already cached.
    Rx::Observable<Web::Client::HttpWebResponse> Save(const Web::Client::RequestPtr& request,
                                                      const ResponseCheck& check = {}) override;
    // The stream given, cached under the URL when the URL is new.
    Rx::Observable<Web::Client::HttpWebResponse> Save(const std::string& url,
                                                      const Rx::Observable<Web::Client::HttpWebResponse>& stream);
    bool Has(const std::string& url) const override;
    // The response received, else the transfer under way; InvalidOperationException for an unknown URL.
    Rx::Observable<Web::Client::HttpWebResponse> Load(const std::string& url) const override;

private:
    struct Maps;
    std::shared_ptr<Maps> maps_;
};

namespace HttpBuilderCacheExtension {
// The request's response through the cache: loaded when the cache has the URL, saved otherwise (a response
// that fails the check, when one is given, is not kept).
Rx::Observable<Web::Client::HttpWebResponse> SendWithCache(const Web::Client::RequestPtr& request, CacheService& cache,
                                                           const ResponseCheck& check = {});
}  // namespace HttpBuilderCacheExtension

}  // namespace Korvane::Tallorin::Services::Infrastructure
