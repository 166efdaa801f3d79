/*
 * In-memory doubles for the services around the shop, the rewards and the account. Calls that
 * return data take their result from an Answers script the test fills beforehand; calls that only
 * report something append it to a public vector. Tests set and read the fields directly, so the
 * order inside a vector is the order of the calls.
 */
#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Metagame/AdsDisabler.h"
#include "Common/Metagame/LocalNotificationService.h"
#include "Metagame/Domain/Services/ResourcesService.h"
#include "Metagame/Domain/Services/RewardService.h"
#include "Metagame/Domain/Services/ShopIAPService.h"
#include "Metagame/Domain/Services/ShopMetricsService.h"
#include "Metagame/Domain/Services/ShopService.h"
#include "Shell/Registry/LocalizationService.h"
#include "Support/RegistryFakes.h"

// Stand-ins for the economy's services that answer at once, as told, and count what was asked of them.
namespace Korvane::Tallorin::Metagame::Testing {

using namespace Domain::Services;
using Dto::ClaimedReward;
using Dto::UserResources;

// A stream of the next scripted answer: a value, nothing (completion alone) or an error.
template <class T>
struct Answers {
    // One scripted result. At most one member is set by the methods below; with none set, the call
    // completes without a value.
    struct Answer {
        Maybe<T> value;
        std::exception_ptr error;
        Maybe<Rx::Observable<T>> stream;
    };
    // The answer is taken when the service method is called, not when its result is subscribed to,
    // so an ignored result still uses up an entry. With Value(a), Fail("x") and a fallback b, four
    // calls give a, the error, b and b, and calls ends at 4.
    Rx::Observable<T> Next() {
        ++calls;
        if (script.empty()) return fallback ? Rx::Observable<T>::Return(*fallback) : Rx::Observable<T>::Empty();
        // Copied out before the pop, which destroys the front element.
        auto answer = script.front();
        script.pop_front();
        if (answer.stream) return *answer.stream;
        if (answer.error) return Rx::Observable<T>::Throw(answer.error);
        return answer.value ? Rx::Observable<T>::Return(*answer.value) : Rx::Observable<T>::Empty();
    }
    void Value(T value) { script.push_back({std::move(value), nullptr, {}}); }
    void Nothing() { script.push_back({{}, nullptr, {}}); }
    void Fail(const std::string& message) {
        script.push_back({{}, std::make_exception_ptr(std::runtime_error(message)), {}});
    }
    // An answer that comes when the test pushes it into the stream.
    void Later(Rx::Observable<T> stream) { script.push_back({{}, nullptr, std::move(stream)}); }
    std::deque<Answer> script;
    // Used once the script is empty and never used up. Left unset, further calls complete without
    // a value.
    Maybe<T> fallback;
    int calls = 0;
};

class FakeResourcesService final : public ResourcesService {
public:
    // Succeeds at once and can't be scripted to fail; the report is kept for the test to compare.
    Rx::Observable<Rx::Unit> ConsumePowerUps(const Dto::ConsumedPowerUps& consumed) override {
        reports.push_back(consumed);
        return Rx::Observable<Rx::Unit>::Return(Rx::unit);
    }
    // Succeeds without leaving a trace: neither the id nor the amount is recorded.
    Rx::Observable<Rx::Unit> ConsumeResource(const std::string&, std::int32_t) override {
        return Rx::Observable<Rx::Unit>::Return(Rx::unit);
    }
    Rx::Observable<UserResources> FetchUserResources() override { return balances.Next(); }

    Answers<UserResources> balances;
    std::vector<Dto::ConsumedPowerUps> reports;
};

class FakeShopService final : public ShopService {
public:
    // The request is recorded before its answer is chosen, so a trade that is scripted to fail
    // still shows up in tradeRequests.
    Rx::Observable<UserResources> Trade(const Dto::TradeRequest& request) override {
        tradeRequests.push_back(request);
        return trades.Next();
    }
    Rx::Observable<std::vector<Dto::Product>> FetchProducts() override { return products.Next(); }
    Rx::Observable<UserResources> PurchaseProduct(const Dto::IAPRequest& request) override {
        redemptions.push_back(request);
        return purchases.Next();
    }

    Answers<UserResources> trades;
    Answers<std::vector<Dto::Product>> products;
    Answers<UserResources> purchases;
    std::vector<Dto::TradeRequest> tradeRequests;
    std::vector<Dto::IAPRequest> redemptions;
};

// The store: purchases asked for are recorded; the test completes them with Complete().
class FakeStore final : public ShopIAPService {
public:
    // Nothing follows from the call itself. The purchase stays undecided until the test calls
    // Complete() or pushes into errors.
    void BuyIAP(const std::string& storeProductId) override { bought.push_back(storeProductId); }
    Rx::Observable<Dto::IAPRequest> OnPurchaseSucceed() const override { return succeeded; }
    Rx::Observable<std::exception_ptr> OnPurchaseError() const override { return errors; }
    void LoadProducts(const std::vector<Dto::Product>& products) override { loads.push_back(products); }
    void ConfirmPurchase(const Dto::IAPRequest& request) override { confirmed.push_back(request); }

    // The store completes a purchase of the catalogue product: a new transaction unless one is named (handed over
    // again), its store entry's id when given.
    void Complete(const std::string& productId, std::string transaction = {}, std::string iapId = {}) {
        // Only generated ids move the counter. Two unnamed completions give "TXN-1" and "TXN-2";
        // naming "TXN-1" afterwards repeats the first transaction and uses up no number.
        if (transaction.empty()) transaction = "TXN-" + std::to_string(++transactions);
        // For product "p" the store id becomes "store.p". The receipt is always "R" and the
        // signature empty, so nothing that checks receipts can run on these.
        succeeded.OnNext({productId, "store." + productId, "R", "", std::move(transaction), std::move(iapId)});
    }

    Rx::Subject<Dto::IAPRequest> succeeded;
    Rx::Subject<std::exception_ptr> errors;
    std::vector<std::string> bought;
    std::vector<std::vector<Dto::Product>> loads;
    std::vector<Dto::IAPRequest> confirmed;
    int transactions = 0;
};

class RecordingShopMetrics final : public ShopMetricsService {
public:
    // Each event is one line of words parted by blanks: product "a", bundle "b" and 5 coins give
    // "trade a b 5".
    void Trade(const std::string& productId, const std::string& tradeBundleId, std::int32_t coins) override {
        events.push_back("trade " + productId + " " + tradeBundleId + " " + std::to_string(coins));
    }
    void BuyCoins(const std::string& pack) override { events.push_back("coins " + pack); }
    void BuyBundle(const std::string& pack, const std::string& from) override {
        events.push_back("bundle " + pack + " " + from);
    }
    void BuyAdsFree(const std::string& pack, const std::string& from) override {
        events.push_back("adsfree " + pack + " " + from);
    }
    std::vector<std::string> events;
};

class FakeRewardService final : public RewardService {
public:
    // Claims and reward times have a script each, so a test can queue them without caring how the
    // two kinds of call interleave.
    Rx::Observable<ClaimedReward> GrantReward() override { return claims.Next(); }
    Rx::Observable<TimeSpan> FetchNextRewardTime() override { return times.Next(); }
    Answers<ClaimedReward> claims;
    Answers<TimeSpan> times;
};

class RecordingNotifications final : public LocalNotificationService {
public:
    struct Scheduled {
        std::string title;
        std::string message;
        TimeSpan delay;
    };
    // No timer is started; the delay is only noted.
    void Schedule(const std::string& title, const std::string& message, TimeSpan delay) override {
        scheduled.push_back({title, message, delay});
    }
    std::vector<Scheduled> scheduled;
};

// Translations from a table; an id it lacks is the id in capitals, as the translator answers.
class TableLocalization final : public Shell::Registry::LocalizationService {
public:
    std::string Translate(const std::string& key) override {
        auto found = texts.find(key);
        if (found != texts.end()) return found->second;
        std::string upper = key;
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values, which bytes above 127 become where char is signed.
        for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper;
    }
    // An unknown id gives the caller's fallback unchanged, not the id in capitals.
    std::string TranslateWithDefault(const std::string& key, const std::string& fallback) override {
        auto found = texts.find(key);
        return found != texts.end() ? found->second : fallback;
    }
    bool KeyExist(const std::string& key) override { return texts.contains(key); }
    std::map<std::string, std::string> texts;
};

class FakeAdsDisabler final : public AdsDisabler {
public:
    // A successful fetch is what turns adsFree on. A failing one is still counted but leaves the
    // flag as it was, and both take effect at the call, without a subscriber.
    Rx::Observable<Rx::Unit> Fetch() override {
        ++fetches;
        if (fail) return Rx::Observable<Rx::Unit>::Throw(std::runtime_error("CouldNotFetchAdsFree"));
        adsFree = true;
        return Rx::Observable<Rx::Unit>::Return(Rx::unit);
    }
    bool UserHasAdsFree() const override { return adsFree; }
    bool adsFree = false;
    bool fail = false;
    int fetches = 0;
};

// The counters and flags the economy writes, as one log.
class RecordingAccount final : public Tallorin::Testing::InertAccountService {
public:
    // Every write adds an entry, even one that repeats the last value: setting 5 twice gives
    // "MarkWord=5" two times. Tests can therefore check both the order and the number of writes.
    void SetMarkWordPowerUpAmount(std::int32_t v) override { writes.push_back("MarkWord=" + std::to_string(v)); }
    void SetDoubleScoreAmount(std::int32_t v) override { writes.push_back("DoubleScore=" + std::to_string(v)); }
    void SetSuggestWordsAmount(std::int32_t v) override { writes.push_back("SuggestWords=" + std::to_string(v)); }
    void SetTimeFreezeAmount(std::int32_t v) override { writes.push_back("TimeFreeze=" + std::to_string(v)); }
    void SetGrantWordsAmount(std::int32_t v) override { writes.push_back("GrantWords=" + std::to_string(v)); }
    void SetCoinsAmount(std::int32_t v) override { writes.push_back("Coins=" + std::to_string(v)); }
    void SetUserIsBuyer() override { writes.push_back("buyer"); }
    void SetUserBuyAdsFree() override { writes.push_back("adsfree"); }
    std::vector<std::string> writes;
};

}  // namespace Korvane::Tallorin::Metagame::Testing
