// The calls of the economy family.

#include <cstdio>
#include <string>

#include "backend/World/Economy.h"
#include "backend/World/Settings.h"

namespace Korvane::Backend {

namespace {

using Json = nlohmann::json;

// The member must be there and be a string; an empty string passes. A body that is not a JSON
// object has no members to find, so it is refused with the same 400.
std::string TextMember(const Json& body, const char* name) {
    const auto found = body.find(name);
    if (found == body.end() || !found->is_string()) throw Refusal(400, std::string("\"") + name + "\" is missing");
    return found->get<std::string>();
}

Json RewardJson(const Economy::Reward& reward) {
    return {{"resource", reward.Resource}, {"amount", reward.Amount}};
}

// "d.hh:mm:ss", days only when there are some; zero for a time already past.
std::string TimeSpanText(std::chrono::seconds left) {
    // A time already past gives a negative count, which is raised to zero here so that no part of
    // the text can carry a minus sign.
    const auto total = std::max<std::int64_t>(left.count(), 0);
    char text[48];
    // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, written "1.02:03:04".
    const auto days = total / 86400;
    if (days > 0) {
        std::snprintf(text, sizeof text, "%lld.%02lld:%02lld:%02lld", static_cast<long long>(days),
                      static_cast<long long>(total / 3600 % 24), static_cast<long long>(total / 60 % 60),
                      static_cast<long long>(total % 60));
    } else {
        // Below one day the hours cannot pass 23, so they need no remainder: 3725 seconds give
        // "01:02:05".
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(total / 3600),
                      static_cast<long long>(total / 60 % 60), static_cast<long long>(total % 60));
    }
    return text;
}

}  // namespace

void Economy::Register(World& world, Routes& routes) {
    auto& economy = world.Get<Economy>();
    const auto bind = MemberHandlers(economy);
    const std::string ixtal = Prefix::Ixtal;
    const std::string orvu = Prefix::Orvu;
    routes.Add("GET", ixtal + "/resources/user/{user}", Access::Self, bind(&Economy::FetchResources));
    routes.Add("PUT", ixtal + "/resources/user/{user}", Access::Self, bind(&Economy::ConsumeResources));
    // The product list is the same for every player, so its path names no user and signing in is
    // enough.
    routes.Add("GET", ixtal + "/shop/products", Access::SignedIn, bind(&Economy::Products));
    routes.Add("POST", ixtal + "/shop/trade/user/{user}", Access::Self, bind(&Economy::Trade));
    routes.Add("POST", ixtal + "/shop/purchase/{device}/user/{user}", Access::Self, bind(&Economy::Purchase));
    routes.Add("POST", orvu + "/user/{user}", Access::Self, bind(&Economy::GrantReward));
    routes.Add("GET", orvu + "/next-reward-time/user/{user}", Access::Self, bind(&Economy::NextRewardTime));
}

Reply Economy::FetchResources(Call& call) {
    return JsonReply(200, BalanceJson(call.ActingUser()));
}

// Lowers each named resource by its quantity, never below zero.
Reply Economy::ConsumeResources(Call& call) {
    const auto body = call.JsonBody();
    const auto spent = body.find("powerUps");
    if (spent == body.end() || !spent->is_array()) throw Refusal(400, "\"powerUps\" is missing");
    auto& balance = PlayerOf(call.ActingUser()).Balance;
    // The spending is worked out on a copy, so a refusal at a later entry leaves the player's
    // balance as it was.
    std::map<std::string, std::int64_t> lowered = balance;
    for (const auto& entry : *spent) {
        if (!entry.is_object()) throw Refusal(400, "A spent resource is not an object");
        const auto id = TextMember(entry, "id");
        const auto quantity = entry.find("quantity");
        // An unsigned number too large for 64 signed bits turns negative when read this way, so it
        // is refused together with the real negatives.
        if (quantity == entry.end() || !quantity->is_number_integer() || quantity->get<std::int64_t>() < 0) {
            throw Refusal(400, "\"quantity\" is not a count");
        }
        // The lookup must not add an entry: a resource the player does not hold is an error, not a
        // zero. An id named twice is lowered twice, so 5 spent by 3 and 3 goes to 2 and then to 0.
        const auto found = lowered.find(id);
        if (found == lowered.end()) throw Refusal(400, "No resource \"" + id + "\"");
        found->second = std::max<std::int64_t>(found->second - quantity->get<std::int64_t>(), 0);
    }
    balance = std::move(lowered);
    return JsonReply(200, BalanceJson(call.ActingUser()));
}

Reply Economy::Products(Call&) {
    Json products = Json::array();
    // The return type is spelled out because the two returns differ in type. A product that a
    // store does not sell keeps its key in the answer, with null as the value.
    auto entry = [](const Maybe<StoreEntry>& store) -> Json {
        if (!store) return nullptr;
        return {{"id", store->Id}, {"storeProductId", store->StoreProductId}, {"price", store->Price}};
    };
    for (const auto& product : catalogue_) {
        Json items = Json::array();
        for (const auto& item : product.Items) items.push_back({{"id", item.Id}, {"quantity", item.Quantity}});
        Json trades = Json::array();
        // Here "quantity" is the price in coins, while in the items above it is the number the
        // buyer receives.
        for (const auto& trade : product.Trades) trades.push_back({{"id", trade.Id}, {"quantity", trade.Coins}});
        products.push_back({{"id", product.Id},
                            {"name", product.Name},
                            {"items", items},
                            {"trades", trades},
                            {"androidIap", entry(product.Android)},
                            {"iosIap", entry(product.Ios)}});
    }
    return JsonReply(200, products);
}

// The price is the catalogue's for the product and payment method; the body names nothing else.
Reply Economy::Trade(Call& call) {
    const auto body = call.JsonBody();
    const auto* product = Find(TextMember(body, "productId"));
    // A product that has no trade prices gets the same 404 as an unknown id, as it can only be
    // bought through a store.
    if (!product || product->Trades.empty()) throw Refusal(404, "No product to trade of that id");
    const auto method = TextMember(body, "paymentMethodId");
    const auto price =
        std::find_if(product->Trades.begin(), product->Trades.end(), [&](const Price& p) { return p.Id == method; });
    if (price == product->Trades.end()) throw Refusal(400, "The product is not sold for \"" + method + "\"");
    auto& player = PlayerOf(call.ActingUser());
    // A balance equal to the price is enough: 30 coins pay a price of 30 and leave 0. This check
    // and the ones before it come ahead of any change, so a refused trade costs nothing.
    if (player.Balance[Coins] < price->Coins) throw Refusal(402, "Not enough coins");
    player.Balance[Coins] -= price->Coins;
    Credit(player, product->Items);
    return JsonReply(200, BalanceJson(call.ActingUser()));
}

// Credits what the catalogue gives for the product, once per store transaction; the body's flags and the price
// the client saw count for nothing.
Reply Economy::Purchase(Call& call) {
    const auto body = call.JsonBody();
    const auto device = call.Arguments.at("device");
    if (device != "android" && device != "ios") throw Refusal(404, "No store \"" + device + "\"");
    const auto* product = Find(TextMember(body, "productId"));
    if (!product) throw Refusal(404, "No product of that id");
    const auto& store = device == "android" ? product->Android : product->Ios;
    const auto storeProductId = TextMember(body, "storeProductId");
    // The store product must belong to the catalogue product before the receipt is checked against
    // it. Otherwise a receipt for one product could be used to ask for the items of another.
    if (!store || store->StoreProductId != storeProductId) throw Refusal(400, "The product is not that store product");
    const auto transaction =
        VerifiedTransaction(TextMember(body, "receipt"), TextMember(body, "signature"), storeProductId);
    const auto user = call.ActingUser();
    // The insertion succeeds only the first time a transaction is seen. A repeated call skips the
    // credit but still gets a 200 with the current balance, so a client may send it again after a
    // lost answer. The set is not split by user, so a transaction redeemed by one player gives
    // nothing to another.
    if (redeemed_.insert(transaction).second) {
        auto& player = PlayerOf(user);
        Credit(player, product->Items);
        if (product->RemovesAds()) world_.Get<Settings>().SetFlag(user, "AdsFree", true);
        redemptions_.push_back({user, product->Id, transaction});
    }
    return JsonReply(200, BalanceJson(user));
}

Reply Economy::GrantReward(Call& call) {
    auto& player = PlayerOf(call.ActingUser());
    const auto now = world_.Now();
    // A player with no stored time has a reward due at once, and so has one whose time is exactly
    // now.
    if (player.NextReward && *player.NextReward > now) throw Refusal(NoDailyReward, "No daily reward is due");
    const auto offers = Offers(player);
    // Only the first offer is credited. The other two are reported in the answer as what was not
    // awarded, so there must be at least three offers.
    Credit(player, {{offers[0].Resource, offers[0].Amount}});
    // The wait counts from this claim, not from the moment the reward fell due, so rewards missed
    // in between do not add up.
    player.NextReward = now + RewardInterval;
    return JsonReply(200, {{"awarded", RewardJson(offers[0])},
                           {"firstNotAwarded", RewardJson(offers[1])},
                           {"secondNotAwarded", RewardJson(offers[2])}});
}

Reply Economy::NextRewardTime(Call& call) {
    const auto& player = PlayerOf(call.ActingUser());
    // Rounding up keeps the text from reaching zero while the reward is still refused: 0.4 seconds
    // left show as "00:00:01". A time already past comes out as zero in TimeSpanText.
    const auto left = player.NextReward ? std::chrono::ceil<std::chrono::seconds>(*player.NextReward - world_.Now())
                                        : std::chrono::seconds(0);
    return JsonReply(200, {{"nextReward", TimeSpanText(left)}});
}

}  // namespace Korvane::Backend
