/*
 * Turns the backend's catalogue JSON into products and sorts them into the lists the shop sells
 * from. ReadCatalogue parses the body through the small readers at the top; Catalogue::Split then
 * tests each product for one store platform and files it as a power-up, coin pack, offer bundle or
 * removal of ads. Item lists are held by shared pointer, so a store product points at the list its
 * catalogue entry owns. The rest gives text forms, hashes and the JSON body of a trade.
 */
#include "Metagame/Domain/Services/Dto/Product.h"

#include <fmt/format.h>

#include "Foundation/Utilities/FeatureToggles.h"
#include "Services/Infrastructure/AnswerReading.h"

namespace Korvane::Tallorin::Metagame::Domain::Services::Dto {

namespace {

namespace Reading = Tallorin::Services::Infrastructure::AnswerReading;

// Matches the marker anywhere in the id and is case-sensitive, so one id can belong to several
// kinds.
bool Contains(std::string_view id, std::string_view marker) {
    return id.find(marker) != std::string_view::npos;
}

ProductItem ReadItem(const Json::Node& node) {
    return Reading::ReadRecord<ProductItem>(node, "ProductItem", Json::Field("Id", &ProductItem::Id),
                                            Json::Field("Quantity", &ProductItem::Quantity));
}

Trade ReadTrade(const Json::Node& node) {
    return Reading::ReadRecord<Trade>(node, "Trade", Json::Field("Id", &Trade::Id),
                                      Json::Field("Quantity", &Trade::Quantity));
}

// A price: a JSON number (or a decimal text, as the other readers take numbers).
double ReadPrice(const Json::Node& node) {
    if (node.is_number()) return node.get<double>();
    // A null price reads as 0 and is no error.
    if (node.is_null()) return 0;
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        std::size_t used = 0;
        try {
            const double value = std::stod(text, &used);
            // The whole text has to be a number: "1.99" uses 4 of 4 characters and passes, while
            // "1.99 EUR" stops early and falls through to the throw.
            if (used == text.size()) return value;
        } catch (const std::exception&) {
        }
    }
    // Reached by text that is no number or is out of range, and by other JSON types such as
    // booleans and objects.
    throw Json::JsonSerializationException("The member 'Price' is not a number");
}

Maybe<Iap> ReadIap(const Json::Node& node) {
    // An empty result means the product has no entry for that store, which later decides whether
    // it can be a power-up.
    if (node.is_null()) return {};
    Reading::RequireObject(node, "Iap");
    Iap iap;
    // Members with other names are skipped, and a missing one leaves its field at the default.
    for (auto member = node.begin(); member != node.end(); ++member) {
        const auto& key = member.key();
        if (Reading::SameName(key, "Id")) Reading::Read(member.value(), "Id", iap.Id);
        if (Reading::SameName(key, "StoreProductId"))
            Reading::Read(member.value(), "StoreProductId", iap.StoreProductId);
        if (Reading::SameName(key, "Price")) iap.Price = ReadPrice(member.value());
    }
    return iap;
}

Product ReadProduct(const Json::Node& node) {
    Reading::RequireObject(node, "Product");
    Product product;
    if (node.is_null()) return product;
    for (auto member = node.begin(); member != node.end(); ++member) {
        const auto& key = member.key();
        const auto& value = member.value();
        if (Reading::SameName(key, "Id")) Reading::Read(value, "Id", product.Id);
        if (Reading::SameName(key, "Name")) Reading::Read(value, "Name", product.Name);
        if (Reading::SameName(key, "Items")) {
            // A null list stays a null pointer, distinct from an empty one: AsIapProduct accepts
            // an empty list but rejects null.
            product.Items = value.is_null() ? nullptr
                                            : std::make_shared<const std::vector<ProductItem>>(
                                                  Reading::ReadArray<ProductItem>(value, "Items", ReadItem));
        }
        if (Reading::SameName(key, "Trades")) product.Trades = Reading::ReadArray<Trade>(value, "Trades", ReadTrade);
        if (Reading::SameName(key, "AndroidIap")) product.AndroidIap = ReadIap(value);
        if (Reading::SameName(key, "IOSIap")) product.IOSIap = ReadIap(value);
    }
    return product;
}

std::string ItemsText(const ProductItems& items) {
    if (!items) return "";
    // Gives "[a x2, b x1]". A length above 1 means an item was already written, so a comma is due.
    std::string text = "[";
    for (const auto& item : *items)
        text += (text.size() > 1 ? ", " : "") + item.Id + " x" + std::to_string(item.Quantity);
    return text + "]";
}

std::string IapText(const Maybe<Iap>& iap) {
    return iap ? ToString(*iap) : "";
}

}  // namespace

StorePlatform RunningPlatform() {
    return Generic::FeatureToggles::ChooseForPlatform(StorePlatform::Editor, StorePlatform::IOS,
                                                      StorePlatform::Android);
}

bool IAPConfiguration::IsCoins(std::string_view id) {
    return Contains(id, CoinPack);
}
bool IAPConfiguration::IsBundle(std::string_view id) {
    return Contains(id, OfferBundlePack) || Contains(id, InAppMessageBundle);
}
bool IAPConfiguration::IsAdsFree(std::string_view id) {
    return Contains(id, AdsFree);
}

bool Iap::IsCoins() const {
    return IAPConfiguration::IsCoins(Id);
}
bool Iap::IsBundle() const {
    return IAPConfiguration::IsBundle(Id);
}
bool Iap::IsAdsFree() const {
    return IAPConfiguration::IsAdsFree(Id);
}

std::string ToString(const Iap& iap) {
    return fmt::format("Id: {0}, Store Product Id: {1}, Price: {2}", iap.Id, iap.StoreProductId, iap.Price);
}

// Editor falls to the iOS entry along with IOS. The reference points into this product and must
// not outlive it.
const Maybe<Iap>& Product::InAppPurchase(StorePlatform platform) const {
    return platform == StorePlatform::Android ? AndroidIap : IOSIap;
}

std::string ToString(const Product& p) {
    std::string trades = "[";
    for (const auto& trade : p.Trades) {
        trades += (trades.size() > 1 ? ", " : "") + trade.Id + " x" + std::to_string(trade.Quantity);
    }
    return fmt::format("Id: {0}, Name: {1}, Items: {2}, Trades: {3}, Android IAP: {4}, IOS IAP: {5}", p.Id, p.Name,
                       ItemsText(p.Items), trades + "]", IapText(p.AndroidIap), IapText(p.IOSIap));
}

std::vector<Product> ReadCatalogue(std::string_view body) {
    const auto document = Json::ParseNode(body);
    // Anything but an array throws, null included, so a wrong reply is not mistaken for an empty
    // shop.
    if (!document.is_array()) throw Json::JsonSerializationException("The catalogue is not an array");
    return Reading::ReadArray<Product>(document, "products", ReadProduct);
}

std::size_t Hash(const PowerUpProduct& product) {
    // Unsigned arithmetic lets large prices wrap without undefined behaviour. Price 2 and quantity
    // 3 give 794 ^ 3 = 793. Id and payment method take no part, so products differing only there
    // collide.
    return static_cast<std::size_t>(static_cast<std::uint32_t>(product.Price) * 397u ^
                                    static_cast<std::uint32_t>(product.Quantity));
}

std::string ToString(const PowerUpProduct& p) {
    return fmt::format("{{ Id = {0}, Price = {1}, Quantity = {2}, PaymentMethod = {3} }}", p.Id, p.Price, p.Quantity,
                       p.PaymentMethod);
}

// Item order carries meaning: the first item holds the coins and the last the power-ups.
// Quantities 500 and 3 give 500 coins and 3 power-ups; with a single item both methods return its
// quantity.
std::int32_t IapProduct::CoinsQuantity() const {
    return Items && !Items->empty() ? Items->front().Quantity : 0;
}
std::int32_t IapProduct::PowerUpsQuantity() const {
    return Items && !Items->empty() ? Items->back().Quantity : 0;
}

std::size_t Hash(const IapProduct& p) {
    std::size_t hash = std::hash<std::string>{}(p.Id);
    hash = hash * 397 ^ std::hash<std::string>{}(p.StoreProductId);
    hash = hash * 397 ^ std::hash<double>{}(p.Price);
    // Hashes the address of the item list, not its contents, so equal items held in separate lists
    // usually give different hashes.
    return hash * 397 ^ std::hash<const void*>{}(p.Items.get());
}

// Follows the same first and last item rule as IapProduct, but as text, with "0" for a null or
// empty list.
std::string OfferBundleProduct::CoinsQuantity() const {
    return Items && !Items->empty() ? std::to_string(Items->front().Quantity) : "0";
}
std::string OfferBundleProduct::PowerUpsQuantity() const {
    return Items && !Items->empty() ? std::to_string(Items->back().Quantity) : "0";
}

std::string ToJson(const TradeRequest& request) {
    Json::Node body = Json::Node::object();
    body["productId"] = request.productId;
    body["paymentMethodId"] = request.paymentMethodId;
    return Json::WriteNode(body);
}

Maybe<PowerUpProduct> Catalogue::AsPowerUpProduct(const Product& product, StorePlatform platform) {
    if (!product.Items || product.Items->empty() || product.Trades.empty()) return {};
    // A product with a store entry on this platform is sold for money and is no power-up, even if
    // it has trades. The same product may pass on a platform where it has no entry.
    if (product.InAppPurchase(platform)) return {};
    const auto& trade = product.Trades.front();
    // Only the first trade and first item count. A trade "coins" x50 for an item x3 becomes price
    // 50, quantity 3, payment method "coins".
    return PowerUpProduct{product.Id, trade.Quantity, product.Items->front().Quantity, trade.Id};
}

// The caller passes the kind test as a member pointer, so one function serves all three store
// lists.
Maybe<IapProduct> Catalogue::AsIapProduct(const Product& product, StorePlatform platform, bool (Iap::*test)() const) {
    const auto& iap = product.InAppPurchase(platform);
    if (!product.Items || !iap || !((*iap).*test)()) return {};
    return IapProduct{product.Id, iap->StoreProductId, iap->Price, product.Items};
}

// Keeps catalogue order within each list. A product whose id matches several markers lands in
// several store lists, one that fits nothing is left out, and none is both a power-up and a store
// product.
Catalogue::Lists Catalogue::Split(const std::vector<Product>& products, StorePlatform platform) {
    Lists lists;
    for (const auto& product : products) {
        AsPowerUpProduct(product, platform).IfPresent([&](const auto& p) { lists.PowerUps.push_back(p); });
        AsIapProduct(product, platform, &Iap::IsCoins).IfPresent([&](const auto& p) { lists.Coins.push_back(p); });
        AsIapProduct(product, platform, &Iap::IsBundle).IfPresent([&](const auto& p) {
            lists.OfferBundles.push_back(p);
        });
        AsIapProduct(product, platform, &Iap::IsAdsFree).IfPresent([&](const auto& p) { lists.AdsFree.push_back(p); });
    }
    return lists;
}

}  // namespace Korvane::Tallorin::Metagame::Domain::Services::Dto
