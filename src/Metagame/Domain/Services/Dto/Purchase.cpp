/*
 * Writes a purchase's redemption request as a JSON body or a log line, and reads the store's
 * receipt and payload texts back into records. Both readers go through ReadStoreText, so a text
 * they can't read ends in one error type. The functions share no state.
 */
#include "Metagame/Domain/Services/Dto/Purchase.h"

#include <exception>

#include "Foundation/Web/Masking.h"
#include "Metagame/Domain/Services/ShopErrors.h"
#include "Services/Infrastructure/AnswerReading.h"

namespace Korvane::Tallorin::Metagame::Domain::Services::Dto {

namespace {
namespace Reading = Tallorin::Services::Infrastructure::AnswerReading;

template <class Record, class... Fields>
Record ReadStoreText(std::string_view text, std::string_view what, const Fields&... fields) {
    // Parsing runs inside the try too, so broken JSON and a record that does not fit both surface
    // as EconomyReplyError, with the reader's own message appended.
    try {
        return Reading::ReadRecord<Record>(Json::ParseNode(text), what, fields...);
    } catch (const std::exception& e) {
        throw EconomyReplyError("The store's " + std::string(what) + " is unreadable: " + e.what());
    }
}
}  // namespace

std::string_view ToString(IapBoughtFrom from) {
    switch (from) {
        case IapBoughtFrom::Shop:
            return "Shop";
        case IapBoughtFrom::Dashboard:
            return "Dashboard";
        case IapBoughtFrom::InAppMessage:
            return "InAppMessage";
    }
    // Reached only by a number outside the enumerators, such as a cast 3.
    return "Shop";
}

std::string ToJson(const IAPRequest& request) {
    Json::Node body = Json::Node::object();
    body["productId"] = request.productId;
    body["storeProductId"] = request.storeProductId;
    body["receipt"] = request.receipt;
    body["signature"] = request.signature;
    // Worked out from productId on each call; iapId has no say in them.
    body["IsCoins"] = request.IsCoins();
    body["IsBundle"] = request.IsBundle();
    body["IsAdsFree"] = request.IsAdsFree();
    return Json::WriteNode(body);
}

std::string ToString(const IAPRequest& request) {
    namespace Masking = Web::Client::Masking;
    return "product id: " + request.productId + " store product id: " + request.storeProductId +
           " receipt: " + Masking::Cut(request.receipt) + " signature: " + Masking::Cut(request.signature);
}

Receipt Receipt::FromJson(std::string_view text) {
    return ReadStoreText<Receipt>(text, "receipt", Json::Field("Store", &Receipt::Store),
                                  Json::Field("TransactionID", &Receipt::TransactionID),
                                  Json::Field("Payload", &Receipt::Payload));
}

AndroidPayload AndroidPayload::FromJson(std::string_view text) {
    // The json member is kept as text, not parsed any further here.
    return ReadStoreText<AndroidPayload>(text, "payload", Json::Field("json", &AndroidPayload::json),
                                         Json::Field("signature", &AndroidPayload::signature));
}

}  // namespace Korvane::Tallorin::Metagame::Domain::Services::Dto
