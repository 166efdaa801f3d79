// libFuzzer target: any catalogue answer of the shop through the catalogue reader, then split into the shop's
// lists for every platform. Only typed errors may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Metagame/Domain/Services/Dto/Product.h"
#include "Platform/Error.h"

namespace Dto = Korvane::Tallorin::Metagame::Domain::Services::Dto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto products = Dto::ReadCatalogue(std::string(reinterpret_cast<const char*>(data), size));
        for (auto platform : {Dto::StorePlatform::Editor, Dto::StorePlatform::Android}) {
            for (const auto& bundle : Dto::Catalogue::Split(products, platform).OfferBundles) {
                bundle.CoinsQuantity();
                bundle.PowerUpsQuantity();
            }
        }
        for (const auto& product : products) Dto::ToString(product);
    } catch (const Korvane::Error&) {
    }
    return 0;
}
