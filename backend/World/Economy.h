#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Platform/Maybe.h"
#include "backend/World/Routes.h"
#include "backend/World/StoreKey.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

// The game's economy for each player: the balance (coins and the five power-ups, by their resource ids), the
// consumption reports that lower it, the shop's catalogue, trades of coins for power-ups priced by the
// catalogue, the redemption of store purchases by their signed receipts, the ads-free flag, and the daily
// reward with its next time. What a trade costs and what a purchase or a reward credits come from the world,
// never from the request; every path names the acting user (403 otherwise).
class Economy final : public Family {
public:
    // The resource ids of the balance.
    static constexpr const char* Coins = "coins";
    // What a new player holds.
    static constexpr std::int64_t StartingCoins = 100;
    static const std::vector<std::string>& ResourceIds();
    // A day between two daily rewards.
    static constexpr std::chrono::hours RewardInterval{24};
    // The claim of a reward that is not due yet.
    static constexpr int NoDailyReward = 601;

    struct Item {
        std::string Id;  // a resource id
        std::int64_t Quantity = 0;
    };
    // A price in coins, under a payment method's id.
    struct Price {
        std::string Id;
        std::int64_t Coins = 0;
    };
    struct StoreEntry {
        std::string Id;  // carries the kind markers: "coinpack", "bundle", "inappmessage", "ads"
        std::string StoreProductId;
        double Price = 0;
    };
    struct Product {
        std::string Id;
        std::string Name;
        std::vector<Item> Items;
        std::vector<Price> Trades;
        Maybe<StoreEntry> Android;
        Maybe<StoreEntry> Ios;
        // A redemption of it removes the ads.
        bool RemovesAds() const { return Id.find("ads") != std::string::npos; }
    };
    struct Reward {
        std::string Resource;
        std::int64_t Amount = 0;
    };
    // A store transaction the economy has credited.
    struct Redemption {
        std::int64_t User = 0;
        std::string ProductId;
        std::string TransactionId;
    };

    explicit Economy(World& world);
    static void Register(World& world, Routes& routes);

    // ---- commands (thread-safe) --------------------------------------------------------------------------
    // The shop's catalogue as the program starts with it; tests replace it.
    static std::vector<Product> StandardCatalogue();
    void SetCatalogue(std::vector<Product> products);
    std::vector<Product> Catalogue() const;
    void SetBalance(std::int64_t user, const std::map<std::string, std::int64_t>& balance);
    std::map<std::string, std::int64_t> Balance(std::int64_t user);
    // Adds the amount to one resource of the balance (a reward of another family).
    void Credit(std::int64_t user, const std::string& resource, std::int64_t amount);
    // Takes the coins; false, taking nothing, when the player has fewer.
    bool Charge(std::int64_t user, std::int64_t coins);
    // The account settings' flag, which an ads-free redemption sets.
    bool AdsFree(std::int64_t user);
    // The store's public key (PEM) that its purchase data is signed with: a setting of the backend. Until it is
    // set every receipt is refused. std::invalid_argument for a text that holds no public key.
    void SetReceiptKey(const std::string& publicKeyPem);
    std::vector<Redemption> Redemptions() const;
    // The next reward is due after this time from now (zero or less: due now).
    void SetNextRewardIn(std::int64_t user, std::chrono::seconds wait);
    // The next claim offers these three rewards and grants the first.
    void ScriptNextRewards(std::int64_t user, std::vector<Reward> offers);

private:
    struct Player {
        std::map<std::string, std::int64_t> Balance;
        Maybe<std::chrono::system_clock::time_point> NextReward;  // absent: due now
        std::vector<Reward> ScriptedRewards;
    };

    Player& PlayerOf(std::int64_t user);
    const Product* Find(const std::string& productId) const;
    void Credit(Player& player, const std::vector<Item>& items);
    nlohmann::json BalanceJson(std::int64_t user);
    // The store's transaction of the receipt, verified: its purchase data must be signed with the store's key
    // and name the store product. Refusal 400 otherwise.
    std::string VerifiedTransaction(const std::string& receipt, const std::string& signature,
                                    const std::string& storeProductId) const;
    std::vector<Reward> Offers(Player& player);

    // ---- the calls (EconomyRoutes.cpp) --------------------------------------------------------------------
    Reply FetchResources(Call& call);
    Reply ConsumeResources(Call& call);
    Reply Products(Call& call);
    Reply Trade(Call& call);
    Reply Purchase(Call& call);
    Reply GrantReward(Call& call);
    Reply NextRewardTime(Call& call);

    World& world_;
    std::vector<Product> catalogue_;
    std::map<std::int64_t, Player> players_;
    StoreKey receiptKey_;
    std::vector<Redemption> redemptions_;
    std::set<std::string> redeemed_;  // transactions credited once
    std::mt19937 random_;
};

}  // namespace Korvane::Backend
