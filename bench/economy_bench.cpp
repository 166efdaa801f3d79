// The shop's load: a catalogue answer of 200 products read into its records and split into the shop's four lists,
// as every shop load does once the catalogue arrives.
#include <benchmark/benchmark.h>

#include <string>

#include "Metagame/Domain/Services/Dto/Product.h"

namespace {

namespace Dto = Korvane::Tallorin::Metagame::Domain::Services::Dto;

constexpr int kProducts = 200;

// Power-ups traded for coins, and store products of every kind (coin packs, bundles, in-app offers, ads-free).
std::string Catalogue() {
    const char* kinds[] = {"coinpack", "bundle", "inappmessage", "ads", "bundle_ads"};
    std::string body = "[";
    for (int i = 0; i < kProducts; ++i) {
        if (i > 0) body += ",";
        const auto n = std::to_string(i);
        if (i % 2 == 0) {
            body += R"({"id":"mark_word_)" + n + R"(","name":"Mark word x)" + n +
                    R"(","items":[{"id":"mark word","quantity":3}],"trades":[{"id":"coins","quantity":270}],)"
                    R"("androidIap":null,"iosIap":null})";
        } else {
            const std::string iap = std::string(kinds[i % 5]) + "_" + n;
            const std::string entry = R"({"id":")" + iap + R"(","storeProductId":"com.korvane.tallorin.)" + iap +
                                      R"(","price":)" + std::to_string(0.99 + i % 7) + "}";
            body += R"({"id":")" + iap + R"(","name":"Pack )" + n +
                    R"(","items":[{"id":"coins","quantity":1000},{"id":"time freeze","quantity":3}],"trades":[],)"
                    R"("androidIap":)" +
                    entry + R"(,"iosIap":)" + entry + "}";
        }
    }
    return body + "]";
}

void ReadAndSplitTheCatalogue(benchmark::State& state) {
    const auto body = Catalogue();
    for (auto _ : state) {
        auto lists = Dto::Catalogue::Split(Dto::ReadCatalogue(body), Dto::StorePlatform::Editor);
        benchmark::DoNotOptimize(lists);
    }
    state.SetLabel(std::to_string(body.size()) + " bytes");
}
BENCHMARK(ReadAndSplitTheCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
