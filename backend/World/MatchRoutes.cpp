// The calls of the match family.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "Game/Domain/LanguageDistributions.h"
#include "Game/Domain/TileValidations.h"
#include "Game/Domain/UnknownLanguageError.h"
#include "Game/Domain/Word.h"
#include "Platform/Text/Ascii.h"
#include "Platform/Text/Split.h"
#include "backend/World/Accounts.h"
#include "backend/World/Matches.h"
#include "backend/World/SeededUsers.h"

namespace Korvane::Backend {

namespace {

using Json = nlohmann::json;
namespace Game = Tallorin::Game::Domain;

// An empty string passes, and PlayTurn relies on that: an empty "words" is a turn without words.
std::string TextMember(const Json& body, const char* name) {
    const auto found = body.find(name);
    if (found == body.end() || !found->is_string()) throw Refusal(400, std::string("\"") + name + "\" is not a text");
    return found->get<std::string>();
}

// A decimal id in a text member.
std::int64_t IdMember(const Json& body, const char* name) {
    const auto id = ParseNumber(TextMember(body, name));
    if (!id) throw Refusal(400, std::string("\"") + name + "\" is not a decimal id");
    return *id;
}

// An integer member within 32 bits, checked before it is narrowed (4294967296 is not 0); 400 otherwise.
std::int32_t Int32Member(const Json& body, const char* name) {
    using Limits = std::numeric_limits<std::int32_t>;
    const auto found = body.find(name);
    // A value held as unsigned is compared as unsigned. Read as signed, 18446744073709551615 would
    // become -1 and pass the range test.
    const bool fits =
        found != body.end() && found->is_number_integer() &&
        (found->is_number_unsigned()
             ? found->get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max())
             : found->get<std::int64_t>() >= Limits::min() && found->get<std::int64_t>() <= Limits::max());
    if (!fits) throw Refusal(400, std::string("\"") + name + "\" is not a 32-bit number");
    return static_cast<std::int32_t>(found->get<std::int64_t>());
}

void RequireTurnType(const Json& body, const char* expected) {
    if (TextMember(body, "turn_type") != expected) throw Refusal(400, std::string("The turn type is not ") + expected);
}

// A board language the game has letters for, in lower case.
std::string Language(const std::string& language) {
    // The lookup is made only for the error it throws on an unknown language; its result is not
    // used.
    try {
        Game::LanguageDistributions::GetForLanguage(language);
    } catch (const Game::UnknownLanguageError&) {
        throw Refusal(400, "No board language " + language);
    }
    return Text::ToLowerAscii(language);
}

int RoundArgument(const Call& call) {
    const auto round = call.NumberArgument("round");
    // The range is checked before the number is narrowed to int, and callers can then use the
    // round minus one as an index.
    if (round < 1 || round > Matches::RoundsPerMatch) throw Refusal(404, "A match has rounds 1 to 3");
    return static_cast<int>(round);
}

// Separators stand only between parts, so an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

// One player's turn in a round answer: "word:cells:score" items (the cells 1-based, "-" between them) and points.
Json TurnJson(const Matches::Side& side) {
    std::vector<std::string> items;
    for (const auto& word : side.Words) {
        std::vector<std::string> cells;
        // Cells are stored from 0 and sent from 1: cells 0, 1 and 5 of a word "cab" scoring 6 give
        // "cab:1-2-6:6".
        for (int cell : word.Cells) cells.push_back(std::to_string(cell + 1));
        items.push_back(word.Word + ":" + Joined(cells, '-') + ":" + std::to_string(word.Score));
    }
    // The points are those stored for the turn, which may differ from the sum of the word scores
    // beside them.
    return {{"words", Joined(items, ',')}, {"points", std::to_string(side.Points)}};
}

// The words of a played turn: each tile code names a cell (U+0001 for the first), no cell twice, each next to the
// one before, spelling a word of the board's list, at most once a turn.
std::vector<Matches::PlayedWord> PlayedWords(const std::string& text, const Board& board) {
    std::vector<Matches::PlayedWord> words;
    // A player who found nothing sends an empty text, which is a valid turn with no words.
    if (text.empty()) return words;
    const auto letters = board.Letters();
    const auto& cells = letters.Cells();
    for (std::string_view item : Text::Split(text, ',')) {
        const auto colon = item.find(':');
        // The score sent with a word must be a number, but its value is not used; the word is
        // scored from its letters further down.
        if (colon == std::string_view::npos || colon == 0 || !ParseNumber(std::string(item.substr(colon + 1)))) {
            throw Refusal(400, "A played word is not tile codes, \":\" and a score");
        }
        Matches::PlayedWord word;
        std::vector<Game::Letter> traced;
        for (char code : item.substr(0, colon)) {
            // The cast to unsigned keeps codes above 127 from turning negative where char is
            // signed. Codes 1, 2 and 6 become cells 0, 1 and 5, and code 0 becomes -1, which the
            // next check refuses.
            const int cell = static_cast<unsigned char>(code) - 1;
            if (cell < 0 || cell >= static_cast<int>(cells.size())) throw Refusal(400, "A tile code is not a cell");
            if (std::find(word.Cells.begin(), word.Cells.end(), cell) != word.Cells.end()) {
                throw Refusal(400, "A played word uses a tile twice");
            }
            // The first tile has no neighbour to compare with; each later one is tested against
            // the tile just before it. This must follow the range check, since it indexes the
            // board's cells.
            if (!traced.empty() && !Game::TileValidations::IsAdjacent(traced.back().Tile, cells[cell].Tile)) {
                throw Refusal(400, "A played word jumps between tiles that do not touch");
            }
            word.Cells.push_back(cell);
            traced.push_back(cells[static_cast<std::size_t>(cell)]);
            word.Word += traced.back().Character;
        }
        if (!board.HasWord(word.Word)) throw Refusal(400, "\"" + word.Word + "\" is not a word of the board");
        // Words are compared by their letters, so the same word traced over other tiles is refused
        // as well.
        for (const auto& earlier : words) {
            if (earlier.Word == word.Word) throw Refusal(400, "\"" + word.Word + "\" is played twice");
        }
        // The score comes from the traced letters on this board, which makes it the basis for the
        // limit on points in PlayTurn.
        word.Score = Game::Word(traced).Score();
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace

void Matches::Register(World& world, Routes& routes) {
    auto& matches = world.Get<Matches>();
    const auto bind = MemberHandlers(matches);
    const std::string api = Prefix::Matches;
    // These paths name no user, so they ask only for a signed-in caller. For calls on one match,
    // Playable then checks that the caller is one of its two players.
    routes.Add("POST", api + "/find-match", Access::SignedIn, bind(&Matches::FindMatch));
    routes.Add("POST", api + "/create-with-opponent", Access::SignedIn, bind(&Matches::CreateWithOpponent));
    routes.Add("GET", api + "/match/{match}", Access::SignedIn, bind(&Matches::FetchMatch));
    routes.Add("GET", api + "/{match}/rounds/{round}", Access::SignedIn, bind(&Matches::FetchRound));
    routes.Add("POST", api + "/match/play-turn/{round}", Access::SignedIn, bind(&Matches::PlayTurn));
    routes.Add("POST", api + "/resign/{round}", Access::SignedIn, bind(&Matches::Resign));
    routes.Add("POST", api + "/reject/{round}", Access::SignedIn, bind(&Matches::Reject));
    routes.Add("DELETE", api + "/delete/{match}", Access::SignedIn, bind(&Matches::DeleteMatch));
    routes.Add("DELETE", api + "/delete-all", Access::SignedIn, bind(&Matches::DeleteFinished));
    const std::string games = std::string(Prefix::Monolith) + "/users/{user}/games";
    routes.Add("GET", games, Access::Self, bind(&Matches::MatchList));
    routes.Add("GET", games + "/{match}/rounds/{round}", Access::Self, bind(&Matches::RoundBoard));
    routes.Add("GET", std::string(Prefix::Ixtal) + "/board/{language}", Access::SignedIn,
               bind(&Matches::SingleBoard));
}

// Finds a match for one of its players and brings it up to date. It may well return a match that
// has ended, so callers that change the match must test Ended themselves. The reference is to the
// stored match, and changes through it last.
Matches::Match& Matches::Playable(std::int64_t id, std::int64_t user) {
    auto found = matches_.find(id);
    if (found == matches_.end()) throw Refusal(404, "No such match");
    if (found->second.NumberOf(user) == 0) throw Refusal(403, "Another players' match");
    // Refresh has to run before the caller looks at the match, because a match past its lifetime
    // is marked as ended only here.
    Refresh(found->second);
    return found->second;
}

Reply Matches::FindMatch(Call& call) {
    const auto language = Language(TextMember(call.JsonBody(), "language"));
    const auto& bots = world_.Get<SeededUsers>().Bots();
    // Without this check, size() - 1 on an empty list would wrap round to a huge upper bound for
    // the random index.
    if (bots.empty()) throw Refusal(500, "Random game does not exist");
    const auto bot = bots[std::uniform_int_distribution<std::size_t>(0, bots.size() - 1)(random_)];
    // The caller becomes player 1 and so has the first move; no approval is needed from an
    // automatic opponent.
    return JsonReply(200, MatchJson(Create(call.ActingUser(), bot, language, false), call.ActingUser()));
}

Reply Matches::CreateWithOpponent(Call& call) {
    const auto body = call.JsonBody();
    const auto language = Language(TextMember(body, "language"));
    const auto opponent = body.find("opponent");
    // The order of the tests matters: "id" may be looked up only in an object, and the constant []
    // may be used only for a key known to exist.
    if (opponent == body.end() || !opponent->is_object() || !opponent->contains("id") ||
        !(*opponent)["id"].is_number_integer()) {
        throw Refusal(400, "\"opponent\" has no numeric \"id\"");
    }
    const auto opponentId = (*opponent)["id"].get<std::int64_t>();
    if (opponentId == call.ActingUser()) throw Refusal(400, "A player cannot challenge themselves");
    if (!world_.Accounts().UserById(opponentId)) throw Refusal(404, "No such player");
    // The match starts out waiting for approval. The opponent gives it by playing a turn, which
    // clears the flag in Finish, or refuses through Reject.
    return JsonReply(200, MatchJson(Create(call.ActingUser(), opponentId, language, true), call.ActingUser()));
}

Reply Matches::FetchMatch(Call& call) {
    return JsonReply(200, MatchJson(Playable(call.NumberArgument("match"), call.ActingUser()), call.ActingUser()));
}

// A round the viewer has not played yet shows neither the board's words nor the opponent's.
Reply Matches::FetchRound(Call& call) {
    const Match& match = Playable(call.NumberArgument("match"), call.ActingUser());
    const auto& round = match.Rounds[static_cast<std::size_t>(RoundArgument(call) - 1)];
    // A round has no board until somebody asks for it through RoundBoard or plays it, so even the
    // current round can get this 404.
    if (!round.Board) throw Refusal(404, "The round has not started");
    const int me = match.NumberOf(call.ActingUser());
    const Side& mine = round.Sides[static_cast<std::size_t>(me - 1)];
    // For player 1 the indexes are 0 for the own side and 1 for the other; for player 2 they are 1
    // and 0.
    const Side& theirs = round.Sides[static_cast<std::size_t>(2 - me)];
    Json answer = {{"board_words", mine.Played ? Joined(round.Board->Words, ',') : std::string()}};
    if (mine.Played) {
        answer["my_turn"] = TurnJson(mine);
        // The opponent's turn is added only inside this branch, so a viewer who has yet to play
        // learns nothing from the answer.
        if (theirs.Played) answer["opponent_turn"] = TurnJson(theirs);
    }
    return JsonReply(200, answer);
}

Reply Matches::PlayTurn(Call& call) {
    const auto body = call.JsonBody();
    call.RequireActingUser(IdMember(body, "user_id"));
    RequireTurnType(body, "PLAY");
    const auto points = Int32Member(body, "points");
    const auto words = TextMember(body, "words");
    Match& match = Playable(IdMember(body, "match_id"), call.ActingUser());
    if (match.Ended) throw Refusal(400, "The match has ended");
    const int me = match.NumberOf(call.ActingUser());
    // ToMove gives 0 for an ended match and otherwise the number of the player whose turn is
    // missing, so nobody can play the same round twice.
    if (match.ToMove() != me) throw Refusal(400, "It is not the player's turn");
    if (RoundArgument(call) != match.CurrentRound()) throw Refusal(400, "The turn is not the match's current round");

    Side side;
    // The turn is built in a local Side and stored only by Finish, so a refused word or score
    // leaves no half-recorded turn in the match.
    side.Words = PlayedWords(words, *Started(match, match.CurrentRound()).Board);
    int sum = 0;
    for (const auto& word : side.Words) sum += word.Score;
    side.Points = points;
    // The points may reach twice the sum of the word scores: with words of 3 and 5, anything from
    // 0 to 16 is accepted and 17 is refused.
    if (side.Points < 0 || side.Points > 2 * sum) throw Refusal(400, "The points are not the words' scores");
    Finish(match, me, std::move(side));
    // An automatic opponent moves within the same call, so the answer already shows its turn.
    PlayAutomaticTurns(match);
    return JsonReply(200, MatchJson(match, call.ActingUser()));
}

Reply Matches::Resign(Call& call) {
    return EndMatch(call, "RESIGN");
}

Reply Matches::Reject(Call& call) {
    return EndMatch(call, "REJECT");
}

// A resignation ends the match for either player; a rejection only refuses a challenge awaiting the player's
// approval.
Reply Matches::EndMatch(Call& call, const std::string& turnType) {
    const auto body = call.JsonBody();
    RequireTurnType(body, turnType.c_str());
    // The call is made only for its 404 on a round outside the match; which round was named makes
    // no difference to the ending.
    RoundArgument(call);
    Match& match = Playable(IdMember(body, "match_id"), call.ActingUser());
    if (match.Ended) throw Refusal(500, AlreadyFinished);
    const int me = match.NumberOf(call.ActingUser());
    const bool rejecting = turnType == "REJECT";
    // Player 2 is the one who was challenged, so player 1 can resign a pending challenge but not
    // reject it.
    if (rejecting && (!match.AwaitsApproval || me != 2)) {
        throw Refusal(400, "Only a challenge that awaits the player's approval can be rejected");
    }
    match.Ended = true;
    match.EndedReason = rejecting ? "REJECTED" : "RESIGNED";
    match.EndedBy = me;
    match.LastPlayed = world_.Now();
    // The payment comes after the reason and the ending player are set, since Reward and Winner
    // read both. When player 1 resigns, player 2 counts as the winner; a rejection pays nobody.
    PayRewards(match);
    return JsonReply(200, MatchJson(match, call.ActingUser()));
}

Reply Matches::DeleteMatch(Call& call) {
    Match& match = Playable(call.NumberArgument("match"), call.ActingUser());
    if (!match.Ended) throw Refusal(400, "A running match cannot be deleted: resign it first");
    // The match stays stored and is only hidden from this player's list; the opponent still sees
    // it.
    match.DeletedBy.insert(call.ActingUser());
    return JsonReply(200, Json::object());
}

Reply Matches::DeleteFinished(Call& call) {
    for (auto& [id, match] : matches_) {
        if (match.NumberOf(call.ActingUser()) == 0) continue;
        // Refreshing first lets a match that has just run out of time be deleted by the same call.
        Refresh(match);
        if (match.Ended) match.DeletedBy.insert(call.ActingUser());
    }
    return JsonReply(200, Json::object());
}

// The player's matches that the player has not deleted, the latest move first.
Reply Matches::MatchList(Call& call) {
    const std::int64_t user = call.ActingUser();
    std::vector<const Match*> shown;
    for (auto& [id, match] : matches_) {
        if (match.NumberOf(user) == 0 || match.DeletedBy.count(user)) continue;
        Refresh(match);
        // The pointers stay valid because nothing is added to or removed from the matches before
        // the list is written.
        shown.push_back(&match);
    }
    // A stable sort keeps matches with the same last move in the order in which the container
    // holds them.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Match* a, const Match* b) { return a->LastPlayed > b->LastPlayed; });
    Json list = Json::array();
    for (const Match* match : shown) list.push_back(MatchJson(*match, user));
    return JsonReply(200, {{"list", list}});
}

Reply Matches::RoundBoard(Call& call) {
    Match& match = Playable(call.NumberArgument("match"), call.ActingUser());
    const int round = RoundArgument(call);
    // Rounds up to the current one can be read, earlier ones included; a later one is refused so
    // that its board is not made ahead of time.
    if (round > match.CurrentRound()) throw Refusal(400, "The round has not started");
    // The first request for the current round may create its board here. Later requests, from
    // either player, get the same one.
    return JsonReply(200, Started(match, round).Board->ToJson());
}

Reply Matches::SingleBoard(Call& call) {
    const auto language = call.Arguments.at("language");
    try {
        Game::LanguageDistributions::GetForLanguage(language);
    } catch (const Game::UnknownLanguageError&) {
        throw Refusal(404, "No board language " + language);
    }
    // This board belongs to no match and is not stored, so each request makes a new one.
    return JsonReply(200, Boards::Make(language, random_).ToJson());
}

}  // namespace Korvane::Backend
