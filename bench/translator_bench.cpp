// Loading the shipped texts (English, and each application language at start-up), and look-ups that fill
// placeholders.
#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "Foundation/Localization/TranslatorLoader.h"
#include "Foundation/Localization/TranslatorProvider.h"

namespace {

using Korvane::Storage::FileResources;
using Korvane::Storage::InMemoryResources;

// The number of look-ups in one timed iteration. The per_lookup counter divides by the same
// constant, so changing it keeps the reported time per look-up comparable.
constexpr int LookUps = 100000;

std::shared_ptr<const FileResources> Shipped() {
    return std::make_shared<FileResources>(FileResources::DefaultRoot());
}

void LoadEnglish(benchmark::State& state) {
    auto resources = Shipped();
    for (auto _ : state) {
        // The loader is built inside the loop, so its construction is timed along with fetching
        // the translator. The resources object is made once, before the timing starts.
        auto translator = TranslatorLoader::FromAsset("Translator/config", resources).GetTranslatorFor("en");
        benchmark::DoNotOptimize(translator);
    }
}
BENCHMARK(LoadEnglish)->Unit(benchmark::kMicrosecond);

// The start-up's load in each application language: the configuration, the English fallback and the
// language's own file, read and parsed.
constexpr std::string_view ApplicationLanguages[] = {"en", "es", "pt", "fr", "de", "it", "eu_ES",
                                                     "ca", "no", "ru", "sv", "tr", "nl"};

void LoadLanguage(benchmark::State& state) {
    auto resources = Shipped();
    // The benchmark's argument is an index into ApplicationLanguages: 0 picks "en" and 12 picks
    // "nl". The label puts the code beside the figure, which would otherwise show only the index.
    const std::string_view code = ApplicationLanguages[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(code));
    for (auto _ : state) {
        // The provider is used through static calls and InitTranslator hands nothing back here, so
        // GetTranslator fetches the result for DoNotOptimize to hold on to.
        Korvane::EngineTranslationClient::TranslatorProvider::InitTranslator(code, resources);
        benchmark::DoNotOptimize(Korvane::EngineTranslationClient::TranslatorProvider::GetTranslator());
    }
}
// DenseRange includes both ends, hence the minus one: 13 languages give the arguments 0 to 12. The
// range follows the array's size, so a new language needs only a new entry there.
BENCHMARK(LoadLanguage)
    ->DenseRange(0, static_cast<int>(std::size(ApplicationLanguages)) - 1)
    ->Unit(benchmark::kMicrosecond);

// The English file with a few texts that hold placeholders as its templates.
std::shared_ptr<Korvane::Translation::Translator> EnglishWithPlaceholders() {
    // The loader is given only this in-memory set, so the shipped English text has to be put in
    // under the path it was read from. In the templates a doubled quote stands inside a quoted
    // field: the text of bench_count is {"one":"@%1 word","other":"@%1 words"}.
    auto resources = std::make_shared<InMemoryResources>();
    resources->AddText("Translator/Languages/en", *Shipped()->LoadText("Translator/Languages/en"))
        .AddText("Bench/templates",
                 "bench_score,\"@%1 scored @%2 points in {#kv3_round_gameplay} @%3\"\n"
                 "bench_named,\"{player} beat {opponent}: {#TID_kv3_excellent}\"\n"
                 "bench_count,\"{\"\"one\"\":\"\"@%1 word\"\",\"\"other\"\":\"\"@%1 words\"\"}\"")
        .AddRecord("Translator/config", R"({"TextTemplatesPath": "Bench/templates"})");
    return TranslatorLoader::FromAsset("Translator/config", resources).GetTranslatorFor("en");
}

void LookUpsWithPlaceholders(benchmark::State& state) {
    auto translator = EnglishWithPlaceholders();
    // The named parameters are built once, outside the timing, while the positional ones are built
    // anew in each call and so count towards its cost.
    auto named = Korvane::Translation::Parameters::Of({{"player", "Ann"}, {"opponent", "Bob"}});
    for (auto _ : state) {
        for (int i = 0; i < LookUps; ++i) {
            // The three kinds of look-up take turns, so the figure is their average: of 100,000
            // look-ups 33,334 go by position, 33,333 by name and 33,333 by count.
            switch (i % 3) {
                case 0:
                    benchmark::DoNotOptimize(translator->TranslateByPosition("TID_bench_score", {"Ann", i, 2}));
                    break;
                case 1:
                    benchmark::DoNotOptimize(translator->TranslateByName("tid_bench_named", *named));
                    break;
                default:
                    // Here i is 2, 5, 8, 11 and so on, which gives the counts 2, 1, 0, 3 in turn,
                    // so one look-up in four of this kind asks for a count of one.
                    benchmark::DoNotOptimize(translator->TranslateSingularOrPlural("TID_bench_count", i % 4));
                    break;
            }
        }
    }
    // The rate flag multiplies the constant by the iterations and divides by the elapsed time; the
    // inversion turns look-ups per second into seconds per look-up. An iteration of 10 ms would
    // show as 100 ns.
    state.counters["per_lookup"] = benchmark::Counter(
        static_cast<double>(LookUps), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(LookUpsWithPlaceholders)->Unit(benchmark::kMillisecond);

}  // namespace
