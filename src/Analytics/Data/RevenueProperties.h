/*
 * Carries the data of one purchase as a plain value, with an optional receipt and signature, and
 * compares it field by field.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Maybe.h"

namespace Korvane::Analytics::Data {

// One store purchase to report.
struct RevenueProperties {
    std::string ProductId;
    std::int32_t Quantity = 0;
    double Price = 0.0;
    Maybe<std::string> Receipt;
    Maybe<std::string> ReceiptSignature;

    static RevenueProperties With(std::string productId, std::int32_t quantity, double price,
                                  Maybe<std::string> receipt, Maybe<std::string> receiptSignature) {
        // The values are matched by position, so their order must follow the field declarations
        // above.
        return {std::move(productId), quantity, price, std::move(receipt), std::move(receiptSignature)};
    }
    // The price is compared exactly, without a tolerance.
    friend bool operator==(const RevenueProperties&, const RevenueProperties&) = default;
};

}  // namespace Korvane::Analytics::Data
