/*
 * Parses the board record from JSON, reporting bad syntax, a wrong top-level type and missing
 * required texts alike as BoardFormatError.
 */
#include "Game/Domain/BoardData.h"

#include "Foundation/Json/Errors.h"
#include "Foundation/Json/Serializer.h"
#include "Game/Domain/BoardFormatError.h"

namespace Korvane::Tallorin::Game::Domain {

namespace {

std::string RequiredText(const Json::Node& record, const char* member) {
    auto found = record.find(member);
    // The end test must come first, because the type test dereferences the iterator. A null or a
    // number is refused like a missing member.
    if (found == record.end() || !found->is_string()) {
        throw BoardFormatError(std::string("The board record has no text \"") + member + "\"");
    }
    return found->get<std::string>();
}

}  // namespace

BoardData BoardData::FromJson(std::string_view body) {
    // The JSON model's reader: the same depth limit and the same refusal of anything after the value.
    Json::Node record;
    try {
        record = Json::ParseNode(body);
    } catch (const Json::JsonReaderException&) {
        throw BoardFormatError("The board body is not JSON");
    }
    // Valid JSON such as [] or 12 gets past the parser and is refused here, before the member
    // lookups.
    if (!record.is_object()) throw BoardFormatError("The board body is not a JSON object");
    BoardData data;
    data.board = RequiredText(record, "board");
    data.board_words = RequiredText(record, "board_words");
    // This member is optional: absent or not a string, it leaves the field empty without an error.
    if (auto bonus = record.find("bonus"); bonus != record.end() && bonus->is_string()) {
        data.bonus = bonus->get<std::string>();
    }
    return data;
}

}  // namespace Korvane::Tallorin::Game::Domain
