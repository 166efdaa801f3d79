// libFuzzer target: any catalogue answer of the platform shop through the catalogue reader, then the records
// asked as registration asks them. Only typed errors may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Platform/Error.h"
#include "Purchases/Infrastructure/PlatformShopService.h"

using Korvane::Platform::Purchases::Infrastructure::PlatformShopService;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto catalogue =
            PlatformShopService::ParseCatalogue(std::string(reinterpret_cast<const char*>(data), size));
        for (const auto& product : PlatformShopService::ReadProducts(catalogue)) {
            product.GetStoreProductIds();
            product.GetExchangePaymentMethods();
            for (const auto& method : *product.PaymentMethods()) product.GetPaymentMethod(method->GetId());
        }
    } catch (const Korvane::Error&) {
    }
    return 0;
}
