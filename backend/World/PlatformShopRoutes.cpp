// The calls of the platform shop.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/World/PlatformShop.h"

namespace Korvane::Backend {

namespace {

using Json = nlohmann::json;

Json ItemsJson(const std::vector<PlatformShop::Item>& items) {
    Json list = Json::array();
    for (const auto& item : items) list.push_back({{"id", item.Id}, {"quantity", item.Quantity}});
    return list;
}

// A store method carries its store product and catalogue price, a trade the items it costs, and a
// method of another type its type and id alone. The product's Restrictions are not written out;
// they serve the filtering in Offered.
Json ProductJson(const PlatformShop::Product& product) {
    Json methods = Json::array();
    for (const auto& method : product.PaymentMethods) {
        Json json = {{"type", method.Type}, {"id", method.Id}};
        if (method.Type == PlatformShop::StoreType) {
            json["storeProductId"] = method.StoreProductId;
            json["price"] = method.Price;
        } else if (method.Type == PlatformShop::TradeType) {
            json["items"] = ItemsJson(method.Items);
        }
        methods.push_back(std::move(json));
    }
    Json json = {{"id", product.Id},
                 {"name", product.Name},
                 {"description", product.Description},
                 {"tags", product.Tags},
                 {"items", ItemsJson(product.Items)},
                 {"paymentMethods", std::move(methods)}};
    if (product.Weight) json["weight"] = *product.Weight;
    return json;
}

// "category:value,value-category:value", as the client writes it; an empty text names nothing.
std::map<std::string, std::set<std::string>> ParseRestrictions(const std::string& text) {
    // Pieces are cut at each '-', then at the first ':', then at the commas, so
    // "lang:en,fr-region:eu" gives lang the values en and fr, and region the value eu. Neither a
    // category nor a value can therefore hold a '-'.
    std::map<std::string, std::set<std::string>> restrictions;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('-', start);
        if (end == std::string::npos) end = text.size();
        const std::string restriction = text.substr(start, end - start);
        const auto colon = restriction.find(':');
        // An empty piece, as between two dashes, is refused here as well, while a dash that ends
        // the text after a valid restriction is accepted because the loop stops there.
        if (colon == 0 || colon == std::string::npos) throw Refusal(400, "A restriction is not category:values");
        // The entry is made even when no value follows, so "lang:" asks for lang with an empty
        // set, which no product restricted by lang can meet. A category named twice gathers the
        // values of both.
        auto& values = restrictions[restriction.substr(0, colon)];
        std::size_t from = colon + 1;
        while (from <= restriction.size()) {
            std::size_t comma = restriction.find(',', from);
            if (comma == std::string::npos) comma = restriction.size();
            if (comma > from) values.insert(restriction.substr(from, comma - from));
            from = comma + 1;
        }
        start = end + 1;
    }
    return restrictions;
}

// Every asked category has to pass, and one matching value is enough for it. With lang asked as en
// or fr, a product offered for fr and de passes, and one offered for de alone does not.
bool Offered(const PlatformShop::Product& product, const std::map<std::string, std::set<std::string>>& asked) {
    for (const auto& [category, values] : asked) {
        const auto offered = product.Restrictions.find(category);
        if (offered == product.Restrictions.end()) continue;
        bool any = false;
        for (const auto& value : values) any = any || offered->second.count(value) > 0;
        if (!any) return false;
    }
    return true;
}

std::string TextMember(const Json& body, const char* name) {
    const auto found = body.find(name);
    // The type is tested before the text is read, since get<std::string>() on another type throws
    // the library's own exception, which carries no status for the reply.
    if (found == body.end() || !found->is_string() || found->get<std::string>().empty()) {
        throw Refusal(400, std::string("\"") + name + "\" is missing");
    }
    return found->get<std::string>();
}

// The product's first method of the type whose member (the id or the store product) is the wanted one.
const PlatformShop::PaymentMethod* MethodOf(const PlatformShop::Product& product, const char* type,
                                            std::string PlatformShop::PaymentMethod::*member,
                                            const std::string& wanted) {
    for (const auto& method : product.PaymentMethods) {
        // Both the type and the wanted member have to match on the same method. The pointer leads
        // into the product's own list, so it holds only while the catalogue is unchanged.
        if (method.Type == type && method.*member == wanted) return &method;
    }
    return nullptr;
}

}  // namespace

void PlatformShop::Register(World& world, Routes& routes) {
    auto& shop = world.Get<PlatformShop>();
    const auto bind = MemberHandlers(shop);
    const std::string platform = Prefix::Platform;
    routes.Add("GET", platform + "/products", Access::Anyone, bind(&PlatformShop::Catalogue));
    routes.Add("GET", platform + "/products/v2", Access::Anyone, bind(&PlatformShop::RestrictedCatalogue));
    routes.Add("POST", platform + "/users/{user}/purchases/android", Access::Self,
               bind(&PlatformShop::ConfirmPurchase));
    routes.Add("POST", platform + "/users/{user}/trades", Access::Self, bind(&PlatformShop::Trade));
}

Reply PlatformShop::Catalogue(Call&) {
    Json list = Json::array();
    for (const auto& product : products_) list.push_back(ProductJson(product));
    return JsonReply(200, list);
}

Reply PlatformShop::RestrictedCatalogue(Call& call) {
    // A request without the parameter reads as an empty text, which restricts nothing and yields
    // the whole catalogue.
    const auto asked = ParseRestrictions(call.Request.Param("restrictions").Or(std::string()));
    Json list = Json::array();
    for (const auto& product : products_) {
        if (Offered(product, asked)) list.push_back(ProductJson(product));
    }
    return JsonReply(200, list);
}

// What the buyer receives and what it costs come from the catalogue; the body only names them and brings the
// store's proof.
Reply PlatformShop::ConfirmPurchase(Call& call) {
    const auto body = call.JsonBody();
    const auto productId = TextMember(body, "productId");
    const auto storeProductId = TextMember(body, "storeProductId");
    const auto price = body.find("price");
    if (price == body.end() || !price->is_number()) throw Refusal(400, "\"price\" is missing");
    const Product* product = Find(productId);
    if (!product) throw Refusal(602, "No product " + productId);
    const PaymentMethod* method = MethodOf(*product, StoreType, &PaymentMethod::StoreProductId, storeProductId);
    if (!method) throw Refusal(601, "The product is not sold as " + storeProductId);
    // The receipt is checked before the duplicate test, because the token looked up there is the
    // one this check returns.
    const auto transaction = VerifiedTransaction(body, storeProductId);
    if (confirmedTokens_.count(transaction.PurchaseToken) > 0) {
        throw Refusal(604, "The transaction was confirmed before");
    }
    const std::int64_t user = call.ActingUser();
    // This method raises no refusal from here on, so a refused purchase leaves no token,
    // confirmation or items behind. Without the token in the set, the same receipt would be
    // credited again.
    confirmedTokens_.insert(transaction.PurchaseToken);
    confirmations_.push_back({transaction.PurchaseToken, transaction.OrderId, user, product->Id});
    Credit(user, product->Items);
    const double localized = price->get<double>();
    // The rate is the client's price over the catalogue's: 9.0 against 2.0 gives 4.5. A catalogue
    // price of 0 answers 1.0 instead of dividing by zero.
    return JsonReply(200, {{"price", method->Price},
                           {"localizedPrice", localized},
                           {"conversionRate", method->Price > 0 ? localized / method->Price : 1.0}});
}

Reply PlatformShop::Trade(Call& call) {
    const auto body = call.JsonBody();
    const auto productId = TextMember(body, "productId");
    const auto methodId = TextMember(body, "paymentMethodId");
    const Product* product = Find(productId);
    if (!product) throw Refusal(602, "No product " + productId);
    const PaymentMethod* method = MethodOf(*product, TradeType, &PaymentMethod::Id, methodId);
    if (!method) throw Refusal(601, "The product has no trade " + methodId);
    const std::int64_t user = call.ActingUser();
    std::map<std::string, std::int64_t> price;  // an item the price names twice is paid twice
    // A price that lists 2 and then 3 of one item becomes 5 here. Checked entry by entry, a
    // balance of 4 would pass both tests and end at -1.
    for (const auto& item : method->Items) price[item.Id] += item.Quantity;
    auto& inventory = inventories_[user];
    // The whole price is checked before anything is taken, so a refusal at the second item leaves
    // the first untouched. Reading through [] adds a balance of 0 for an item the user has no
    // entry for.
    for (const auto& [item, quantity] : price) {
        if (inventory[item] < quantity) throw Refusal(605, "Too few " + item);
    }
    for (const auto& [item, quantity] : price) inventory[item] -= quantity;
    Credit(user, product->Items);
    return JsonReply(200, Json::object());
}

}  // namespace Korvane::Backend
