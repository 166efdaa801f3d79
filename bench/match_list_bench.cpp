// The dashboard's match list: a backend answer of 200 matches read into its wire records and built into matches,
// as the list fetch does on every refresh of the home screen.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Match/Domain/Services/MatchBuilder.h"
#include "Services/Infrastructure/Dtos/MatchesData.h"

namespace {

using namespace Korvane::Tallorin;
using Services::Infrastructure::Dtos::MatchesData;

constexpr int kMatches = 200;

// Running, pending, random-opponent and ended matches, each with both players as the backend writes them.
std::string MatchList() {
    std::string body = R"({"list":[)";
    for (int i = 0; i < kMatches; ++i) {
        const bool ended = i % 4 == 3;
        const bool random = i % 10 == 5;
        if (i > 0) body += ",";
        body +=
            R"({"id":)" + std::to_string(1000000 + i) +
            R"(,"player1":{"id":31,"username":"ann_the_player","facebook_name":"Ann Player","facebook_id":"1015)" +
            std::to_string(i) + R"(","fb_show_name":true,"fb_show_picture":false,"is_app_user":true},)" +
            R"("opponent":{"id":)" + std::to_string(random ? 0 : 5000 + i) + R"(,"username":"opponent)" +
            std::to_string(i) +
            R"(","facebook_name":"","facebook_id":"","fb_show_name":false,"fb_show_picture":true,"is_app_user":true},)" +
            R"("game_status":")" +
            (ended        ? "ENDED"
             : i % 4 == 2 ? "PENDING_FRIENDS_APPROVAL"
                          : "ACTIVE") +
            R"(","my_turn":)" + (i % 2 ? "true" : "false") + R"(,"turns_overview":"2;120-95,88-*,*-*",)" +
            R"("player_number":)" + std::to_string(1 + i % 2) + R"(,"win":)" +
            (ended && i % 8 == 3 ? "true" : "false") +
            R"(,"language":"es","expiration_date":"05/28/2024 10:15:00 +0000",)" +
            R"("created":"05/21/2024 10:15:00 +0000","last_play_date":"05/22/2024 18:40:12 +0000",)" +
            R"("ended_reason":")" + (ended ? "RESIGNED" : "") + R"(","ended_status":")" + (ended ? "NO_RESULT" : "") +
            R"(","ended_player_number":)" + std::to_string(ended ? 2 - i % 2 : 0) + "}";
    }
    return body + "]}";
}

void BM_MatchListIntoMatches(benchmark::State& state) {
    Korvane::EngineTranslationClient::TranslatorProvider::InitTranslator("en");
    const std::string body = MatchList();
    for (auto _ : state) {
        const auto data = MatchesData::FromJson(body);
        std::vector<Services::Dtos::MatchFetched> matches;
        matches.reserve(data.list.size());
        for (const auto& record : data.list) {
            if (record.id != 0) matches.push_back(Match::Domain::Services::MatchBuilder::Build(record));
        }
        benchmark::DoNotOptimize(matches.data());
    }
    // Reported in matches a second; a match takes 10^6 / that many microseconds.
    state.SetItemsProcessed(state.iterations() * kMatches);
}
BENCHMARK(BM_MatchListIntoMatches)->Unit(benchmark::kMicrosecond);

}  // namespace
