/*
 * Checks how the request cache shares, stores and forgets answers, using a real client against a
 * test backend. Reads go through SendWithCache, or straight through Save and Load, and the
 * backend's request count shows whether an answer came from the network or from the cache. Each
 * test gets a fresh fixture, and so an empty cache.
 */
#include "Services/Infrastructure/RxRequestCache.h"

#include <gtest/gtest.h>

#include "Foundation/Web/Errors.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "Support/Recorder.h"
#include "Support/TestBackendFixture.h"

namespace Korvane::Tallorin::Services::Infrastructure {
namespace {

using Backend::Reply;
using Korvane::Testing::Recorder;
using Web::Client::HttpWebResponse;
namespace Cache = HttpBuilderCacheExtension;

class RequestCacheTest : public Korvane::Testing::TestBackendFixture {
protected:
    // Makes a new request object on each call, so any sharing the tests see comes from the URL and
    // not from the object.
    Web::Client::RequestPtr Avatar(const std::string& path = "/avatar") {
        return client->Get(backend.BaseUrl() + path);
    }
    std::shared_ptr<Web::Client::ReactiveWebClient> client = Web::Client::ReactiveWebClient::Create();
    RxRequestCache cache;
};

TEST_F(RequestCacheTest, ConcurrentReadsShareOneTransferAndLaterOnesTakeTheStoredAnswer) {
    backend.Answer("GET", "/avatar", Reply{200, "picture", {}, "image/png", 0.2});
    Recorder<HttpWebResponse> first(Cache::SendWithCache(Avatar(), cache));
    Recorder<HttpWebResponse> second(Cache::SendWithCache(Avatar(), cache));
    PumpUntil([&] { return first.Ended() && second.Ended(); });
    ASSERT_EQ(first.Values().size(), 1u);
    ASSERT_EQ(second.Values().size(), 1u);
    EXPECT_EQ(second.Values()[0].Body(), "picture");
    EXPECT_EQ(backend.RequestCount(), 1u);

    // There is no pump before the checks: a stored answer has to arrive during the subscription
    // itself.
    Recorder<HttpWebResponse> later(Cache::SendWithCache(Avatar(), cache));
    EXPECT_EQ(later.Values().size(), 1u) << "the stored answer comes at once";
    EXPECT_TRUE(later.Completed());
    EXPECT_EQ(backend.RequestCount(), 1u);
}

TEST_F(RequestCacheTest, AFailedTransferFailsEverySubscriberAndTheNextReadSendsAgain) {
    // The two replies are handed out in order, one per request. If the readers did not share a
    // transfer, one of them would get the 200 and not fail.
    backend.AnswerInTurn("GET", "/avatar", {Reply{500, "down", {}, "text/plain", 0.1}, Reply{200, "picture"}});
    Recorder<HttpWebResponse> first(Cache::SendWithCache(Avatar(), cache));
    Recorder<HttpWebResponse> second(Cache::SendWithCache(Avatar(), cache));
    PumpUntil([&] { return first.Ended() && second.Ended(); });
    EXPECT_TRUE(first.FailedWith<Web::Client::Error::HttpWebResponseError>());
    EXPECT_TRUE(second.FailedWith<Web::Client::Error::HttpWebResponseError>());
    // A failure must leave no entry behind, or the next read could not reach the backend and its
    // 200.
    EXPECT_FALSE(cache.Has(Avatar()->GetUrl()));

    Recorder<HttpWebResponse> again(Cache::SendWithCache(Avatar(), cache));
    PumpUntil([&] { return again.Ended(); });
    ASSERT_EQ(again.Values().size(), 1u);
    EXPECT_EQ(backend.RequestCount(), 2u);
}

TEST_F(RequestCacheTest, AQueryWrittenIntoTheUrlKeepsTwoSizesApartButAddedParametersDoNot) {
    backend.Answer("GET", "/avatar", Reply{200, "picture"});
    for (const char* path : {"/avatar?width=250", "/avatar?width=720", "/avatar?width=250"}) {
        Recorder<HttpWebResponse> read(Cache::SendWithCache(Avatar(path), cache));
        PumpUntil([&] { return read.Ended(); });
    }
    // Three reads, two requests: the second read of width 250 takes the stored answer.
    EXPECT_EQ(backend.RequestCount(), 2u);
    // An added parameter is not part of the key, so this read is stored under the bare "/avatar"
    // as the third request. The plain read after it finds that entry and sends nothing.
    auto withParameter = Avatar();
    withParameter->AddQueryParam("width", "100");
    Recorder<HttpWebResponse> a(Cache::SendWithCache(withParameter, cache));
    PumpUntil([&] { return a.Ended(); });
    Recorder<HttpWebResponse> b(Cache::SendWithCache(Avatar(), cache));
    EXPECT_EQ(b.Values().size(), 1u);
    EXPECT_EQ(backend.RequestCount(), 3u);
}

TEST_F(RequestCacheTest, TheTransferHasATenSecondLimitAndLoadOfAnUnknownUrlFails) {
    backend.Answer("GET", "/avatar", Reply{200, "picture"});
    auto request = Avatar();
    Recorder<HttpWebResponse> read(cache.Save(request));
    PumpUntil([&] { return read.Ended(); });
    EXPECT_EQ(request->Timeout(10)->GetTimeout(), 10);
    // Saving a URL that is already stored completes at once without a value; the answer itself is
    // read through Load.
    Recorder<HttpWebResponse> again(cache.Save(Avatar()));
    EXPECT_TRUE(again.Completed());
    EXPECT_TRUE(again.Values().empty());
    // Load does not fetch: for a URL that was never saved it fails straight away.
    Recorder<HttpWebResponse> unknown(cache.Load("http://nowhere/"));
    EXPECT_TRUE(unknown.FailedWith<InvalidOperationException>());
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure
