/*
 * Signs data with the held key, throwing where the key gives an empty signature.
 */
#include "Support/ReceiptSigner.h"

#include <stdexcept>

namespace Korvane::Testing {

std::string ReceiptSigner::Sign(const std::string& data) const {
    auto signature = key_.Sign(data);
    if (signature.empty()) throw std::runtime_error("signing failed");
    return signature;
}

}  // namespace Korvane::Testing
