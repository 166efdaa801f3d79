#include "Game/Domain/BoardData.h"

#include <nlohmann/json.hpp>

#include "Game/Domain/BoardFormatError.h"

namespace Korvane::Tallorin::Game::Domain {

namespace {

std::string RequiredText(const nlohmann::json& record, const char* member) {
    auto found = record.find(member);
    if (found == record.end() || !found->is_string()) {
        throw BoardFormatError(std::string("The board record has no text \"") + member + "\"");
    }
    return found->get<std::string>();
}

}  // namespace

BoardData BoardData::FromJson(std::string_view body) {
    nlohmann::json record = nlohmann::json::parse(body, nullptr, false);
    if (record.is_discarded()) throw BoardFormatError("The board body is not JSON");
    if (!record.is_object()) throw BoardFormatError("The board body is not a JSON object");
    BoardData data;
    data.board = RequiredText(record, "board");
    data.board_words = RequiredText(record, "board_words");
    if (auto bonus = record.find("bonus"); bonus != record.end() && bonus->is_string()) {
        data.bonus = bonus->get<std::string>();
    }
    return data;
}

}  // namespace Korvane::Tallorin::Game::Domain
