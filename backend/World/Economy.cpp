/*
 * Holds players' balances and reward state in memory, along with the shop's catalogue, and
 * verifies signed store receipts. A player's record comes into being on first use, through
 * PlayerOf. The public commands that touch this state take the world's mutex, while the private
 * helpers take no lock and count on the caller to hold it. References and pointers that the
 * helpers return point into the shared containers, so they are to be used under that same lock.
 */
#include "backend/World/Economy.h"

#include <algorithm>

#include "backend/World/Settings.h"

namespace Korvane::Backend {

namespace {

using Json = nlohmann::json;

Economy::Product PowerUpProduct(const std::string& id, const std::string& resource, std::int64_t quantity,
                                std::int64_t price) {
    // The price is in coins and both store entries stay absent, so a power-up never shows up in a
    // store listing.
    return {id, resource + " x" + std::to_string(quantity), {{resource, quantity}}, {{"coins", price}}, {}, {}};
}

Economy::Product StoreProduct(const std::string& id, const std::string& name, std::vector<Economy::Item> items,
                              const std::string& storeProductId, double price) {
    Economy::StoreEntry entry{id, storeProductId, price};
    // Both platforms get the same entry, hence one store product id and one price.
    return {id, name, std::move(items), {}, entry, entry};
}

}  // namespace

const std::vector<std::string>& Economy::ResourceIds() {
    // PlayerOf seeds a balance from this list and BalanceJson reads those ids with at(), so
    // dropping one here would make that answer throw.
    static const std::vector<std::string> ids{Coins,           "mark word",   "double score",
                                              "suggest words", "time freeze", "grant words"};
    return ids;
}

Economy::Economy(World& world) : world_(world), catalogue_(StandardCatalogue()), random_(std::random_device{}()) {}

std::vector<Economy::Product> Economy::StandardCatalogue() {
    std::vector<Product> products;
    const std::pair<const char*, const char*> kinds[] = {{"mark_word", "mark word"},
                                                         {"double_score", "double score"},
                                                         {"suggest_words", "suggest words"},
                                                         {"time_freeze", "time freeze"},
                                                         {"grant_words", "grant words"}};
    for (const auto& [id, resource] : kinds) {
        // Larger packs are cheaper by the piece: 100 coins for one, 90 each in a pack of three, 80
        // each in a pack of five.
        products.push_back(PowerUpProduct(id, resource, 1, 100));
        products.push_back(PowerUpProduct(std::string(id) + "_3", resource, 3, 270));
        products.push_back(PowerUpProduct(std::string(id) + "_5", resource, 5, 400));
    }
    products.push_back(
        StoreProduct("coinpack_small", "500 coins", {{Coins, 500}}, "com.korvane.tallorin.coins500", 0.99));
    products.push_back(
        StoreProduct("coinpack_large", "3000 coins", {{Coins, 3000}}, "com.korvane.tallorin.coins3000", 4.99));
    products.push_back(StoreProduct("bundle_starter", "Starter bundle", {{Coins, 1000}, {"time freeze", 3}},
                                    "com.korvane.tallorin.bundle.starter", 2.99));
    products.push_back(StoreProduct("inappmessage_offer", "Special offer", {{Coins, 2000}, {"grant words", 5}},
                                    "com.korvane.tallorin.offer", 3.99));
    // Credits no items; its effect comes from the "ads" in its id, which RemovesAds looks for.
    // Renaming the id would lose that.
    products.push_back(StoreProduct("ads_free", "No ads", {}, "com.korvane.tallorin.adsfree", 2.99));
    products.push_back(StoreProduct("bundle_ads", "No ads bundle", {{Coins, 1500}, {"mark word", 5}},
                                    "com.korvane.tallorin.bundle.adsfree", 5.99));
    return products;
}

void Economy::SetCatalogue(std::vector<Product> products) {
    std::lock_guard lock(world_.Mutex());
    catalogue_ = std::move(products);
}

std::vector<Economy::Product> Economy::Catalogue() const {
    std::lock_guard lock(world_.Mutex());
    return catalogue_;
}

void Economy::SetBalance(std::int64_t user, const std::map<std::string, std::int64_t>& balance) {
    std::lock_guard lock(world_.Mutex());
    auto& player = PlayerOf(user);
    // Only the ids given are overwritten; the player's other resources keep their amounts.
    for (const auto& [id, amount] : balance) player.Balance[id] = amount;
}

std::map<std::string, std::int64_t> Economy::Balance(std::int64_t user) {
    std::lock_guard lock(world_.Mutex());
    return PlayerOf(user).Balance;
}

void Economy::Credit(std::int64_t user, const std::string& resource, std::int64_t amount) {
    std::lock_guard lock(world_.Mutex());
    PlayerOf(user).Balance[resource] += amount;
}

bool Economy::Charge(std::int64_t user, std::int64_t coins) {
    std::lock_guard lock(world_.Mutex());
    auto& balance = PlayerOf(user).Balance;
    // The check and the deduction share one lock, so two charges cannot spend the same coins. With
    // 100 coins a charge of 100 leaves 0, and one of 101 changes nothing.
    if (balance[Coins] < coins) return false;
    balance[Coins] -= coins;
    return true;
}

bool Economy::AdsFree(std::int64_t user) {
    const auto settings = world_.Get<Settings>().Of(user);
    const auto flag = settings.find("AdsFree");
    // A missing flag or one that is not a boolean counts as false; without the type check
    // get<bool> would throw on such a value.
    return flag != settings.end() && flag->second.is_boolean() && flag->second.get<bool>();
}

void Economy::SetReceiptKey(const std::string& publicKeyPem) {
    std::lock_guard lock(world_.Mutex());
    receiptKey_.Set(publicKeyPem);
}

std::vector<Economy::Redemption> Economy::Redemptions() const {
    std::lock_guard lock(world_.Mutex());
    return redemptions_;
}

void Economy::SetNextRewardIn(std::int64_t user, std::chrono::seconds wait) {
    std::lock_guard lock(world_.Mutex());
    // Stored as a point on the world's clock, not as a countdown, so a wait of zero or less has
    // already passed.
    PlayerOf(user).NextReward = world_.Now() + wait;
}

void Economy::ScriptNextRewards(std::int64_t user, std::vector<Reward> offers) {
    std::lock_guard lock(world_.Mutex());
    PlayerOf(user).ScriptedRewards = std::move(offers);
}

Economy::Player& Economy::PlayerOf(std::int64_t user) {
    auto [found, made] = players_.try_emplace(user);
    // Seeding happens only when the record is made, so a player who has spent everything is not
    // given the starting coins again. The returned reference stays valid as other players are
    // added, because a map does not move its entries.
    if (made) {
        for (const auto& id : ResourceIds()) found->second.Balance.emplace(id, 0);
        found->second.Balance[Coins] = StartingCoins;
    }
    return found->second;
}

const Economy::Product* Economy::Find(const std::string& productId) const {
    const auto found = std::find_if(catalogue_.begin(), catalogue_.end(),
                                    [&](const Product& product) { return product.Id == productId; });
    // The pointer leads into catalogue_ and is dangling once SetCatalogue replaces the products.
    return found == catalogue_.end() ? nullptr : &*found;
}

void Economy::Credit(Player& player, const std::vector<Item>& items) {
    for (const auto& item : items) player.Balance[item.Id] += item.Quantity;
}

Json Economy::BalanceJson(std::int64_t user) {
    const auto& balance = PlayerOf(user).Balance;
    // The answer's keys differ from the resource ids: "mark word" goes out as "markWord".
    return {{"coins", balance.at(Coins)},
            {"markWord", balance.at("mark word")},
            {"doubleScore", balance.at("double score")},
            {"suggestWords", balance.at("suggest words")},
            {"grantWords", balance.at("grant words")},
            {"timeFreeze", balance.at("time freeze")}};
}

// Accepts two forms: a receipt with a separate signature, or, when that is empty, an envelope
// holding both. Either way the signature is checked over the exact signed text before its fields
// are read.
std::string Economy::VerifiedTransaction(const std::string& receipt, const std::string& signature,
                                         const std::string& storeProductId) const {
    std::string data = receipt;
    std::string signedWith = signature;
    if (signedWith.empty()) {
        // The other stores' receipt: an envelope of the purchase data and its signature.
        const auto envelope = Json::parse(receipt, nullptr, false);
        // Parsing without exceptions turns malformed text into a discarded value, which is not an
        // object and so ends in the same 400.
        if (!envelope.is_object() || !envelope.contains("json") || !envelope["json"].is_string() ||
            !envelope.contains("signature") || !envelope["signature"].is_string()) {
            throw Refusal(400, "The receipt is not signed");
        }
        // The purchase data is a string inside the envelope and is taken as it stands, since
        // writing it out again as JSON could change the signed bytes.
        data = envelope["json"].get<std::string>();
        signedWith = envelope["signature"].get<std::string>();
    }
    if (!receiptKey_.Holds(data, signedWith)) {
        throw Refusal(400, "The receipt's signature is not the store's");
    }
    const auto purchase = Json::parse(data, nullptr, false);
    // Ties the receipt to the product being bought: one signed for the 500 coin pack cannot redeem
    // the 3000 coin pack.
    if (!purchase.is_object() || !purchase.contains("orderId") || !purchase["orderId"].is_string() ||
        purchase.value("productId", std::string()) != storeProductId) {
        throw Refusal(400, "The receipt is not of this store product");
    }
    // The order id serves as the transaction id; redeemed_ is not consulted here.
    return purchase["orderId"].get<std::string>();
}

std::vector<Economy::Reward> Economy::Offers(Player& player) {
    // The exchange empties the script, so it serves one call. Fewer than three scripted rewards
    // are left in place and the draw below is used.
    if (player.ScriptedRewards.size() >= 3) return std::exchange(player.ScriptedRewards, {});
    static const std::vector<Reward> table{{Coins, 50},         {Coins, 100},         {"mark word", 1},
                                           {"double score", 1}, {"suggest words", 1}, {"time freeze", 1},
                                           {"grant words", 1},  {Coins, 200},         {"time freeze", 2}};
    // The shared table is copied, shuffled and cut to three. The three are different entries, yet
    // a resource can repeat, such as 50 coins beside 200 coins.
    std::vector<Reward> offers = table;
    std::shuffle(offers.begin(), offers.end(), random_);
    offers.resize(3);
    return offers;
}

}  // namespace Korvane::Backend
