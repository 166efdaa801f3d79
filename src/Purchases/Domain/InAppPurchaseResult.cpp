/*
 * Builds the outcome of a store purchase, either from the backend's answer or from the order
 * alone. The second way needs a double from a float price, which it gets by printing the float and
 * parsing the text again.
 */
#include "Purchases/Domain/InAppPurchaseResult.h"

#include <charconv>

namespace Korvane::Platform::Purchases::Domain {

std::string DecimalText(float value) {
    char buffer[32];
    // The shortest form that reads back to the same float fits easily in 32 characters. No
    // terminator is written, so the end pointer sets the length.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

double WidenAsWritten(float value) {
    const std::string text = DecimalText(value);
    // Stays as the result if parsing fails, since from_chars then leaves its target alone.
    // Normally it is replaced: 4.99f widens to about 4.98999977, while its text "4.99" parses to
    // 4.99.
    double wide = static_cast<double>(value);
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

InAppPurchaseResult InAppPurchaseResult::From(const PurchaseOrder& order, const Services::PurchaseResult& result,
                                              const IAPProductRecord& record) {
    // The values are matched to the struct's fields by position, so swapping two of the strings
    // would still compile.
    return {order.ProductId,
            order.Items,
            order.PaymentMethodId,
            order.StoreProductId,
            static_cast<float>(result.Price),
            result.LocalizedPrice,
            record.GetIsoCurrency(),
            result.ConversionRate};
}

InAppPurchaseResult InAppPurchaseResult::From(const PurchaseOrder& order) {
    return {order.ProductId,
            order.Items,
            order.PaymentMethodId,
            order.StoreProductId,
            order.Price,
            WidenAsWritten(order.Price),
            "USD",
            1.0};
}

}  // namespace Korvane::Platform::Purchases::Domain
