/*
 * Keeps the matches and the rules they run by: who moves, when a round gets its board, when a
 * match ends and what it pays. The current round, the player to move, the winner and the rewards
 * are worked out from the stored turns each time. A turn is recorded by Finish, after which
 * PlayAutomaticTurns moves for an automatic opponent. Expiry needs no timer, as Refresh applies it
 * when a match is looked up. Methods such as MatchById and Add lock the world's mutex, while
 * helpers such as Create, Refresh and Finish take no lock themselves.
 */
#include "backend/World/Matches.h"

#include <algorithm>
#include <ctime>

#include "Game/Domain/BoardPathFinder.h"
#include "Game/Domain/Dtos/Board.h"
#include "Game/Domain/Word.h"
#include "backend/World/Accounts.h"
#include "backend/World/Economy.h"
#include "backend/World/SeededUsers.h"

namespace Korvane::Backend {

namespace {

namespace Game = Tallorin::Game::Domain;

// The star tells a turn not yet played from one played for 0 points.
std::string ScoreText(const Matches::Side& side) {
    return side.Played ? std::to_string(side.Points) : "*";
}

}  // namespace

// Players are numbered 1 and 2, and 0 means the user is not in the match. Test for 0 before using
// the number minus one as an index.
int Matches::Match::NumberOf(std::int64_t user) const {
    if (user == Players[0]) return 1;
    if (user == Players[1]) return 2;
    return 0;
}

// Gives the first round that lacks a turn, counted from 1. Once all are played it stays at the
// last round, so the result is always a valid round number.
int Matches::Match::CurrentRound() const {
    for (int r = 0; r < RoundsPerMatch; ++r) {
        const auto& sides = Rounds[static_cast<std::size_t>(r)].Sides;
        if (!sides[0].Played || !sides[1].Played) return r + 1;
    }
    return RoundsPerMatch;
}

// Player 1 opens every round and player 2 answers. 0 means nobody is to move.
int Matches::Match::ToMove() const {
    if (Ended) return 0;
    const auto& sides = Rounds[static_cast<std::size_t>(CurrentRound() - 1)].Sides;
    if (!sides[0].Played) return 1;
    return sides[1].Played ? 0 : 2;
}

int Matches::Match::Total(int number) const {
    int total = 0;
    for (const auto& round : Rounds) total += round.Sides[static_cast<std::size_t>(number - 1)].Points;
    return total;
}

int Matches::Match::Winner() const {
    if (!Ended) return 0;
    // 3 minus a player's number is the other player: 1 gives 2 and 2 gives 1.
    if (EndedReason == "RESIGNED") return 3 - EndedBy;
    // An empty reason means the match was played to its end, and only then do the totals decide.
    // An expired or rejected match has no winner, nor has a tie.
    if (!EndedReason.empty() || Total(1) == Total(2)) return 0;
    return Total(1) > Total(2) ? 1 : 2;
}

int Matches::Match::Reward(int number) const {
    if (!Ended || EndedReason == "REJECTED") return 0;
    const auto mine = static_cast<std::size_t>(number - 1);
    int won = 0;
    for (const auto& round : Rounds) {
        const auto& sides = round.Sides;
        // Only rounds played by both count, and a tied round pays neither player.
        if (sides[0].Played && sides[1].Played && sides[mine].Points > sides[1 - mine].Points) ++won;
    }
    const bool playedOut = std::all_of(Rounds.begin(), Rounds.end(), [](const Round& round) {
        return round.Sides[0].Played && round.Sides[1].Played;
    });
    const bool winner = Winner() == number;
    // A match played out pays every round won; one that ended early pays only its winner.
    if (!playedOut && !winner) return 0;
    // A player who wins two rounds and the match gets twice CoinsPerRoundWon plus
    // CoinsForTheWinner; one who wins a single round and loses the match still gets
    // CoinsPerRoundWon if all rounds were played.
    return CoinsPerRoundWon * won + (winner ? CoinsForTheWinner : 0);
}

Matches::Matches(World& world) : world_(world), random_(std::random_device{}()) {}

void Matches::Seed(std::uint64_t seed) {
    std::lock_guard lock(world_.Mutex());
    // With a fixed seed, the boards and automatic turns drawn afterwards can be repeated.
    random_.seed(seed);
}

Maybe<Matches::Match> Matches::MatchById(std::int64_t id) {
    std::lock_guard lock(world_.Mutex());
    auto found = matches_.find(id);
    if (found == matches_.end()) return {};
    Refresh(found->second);
    // The caller gets a copy, which stays usable after the lock is released but does not follow
    // later moves.
    return found->second;
}

std::vector<Matches::Match> Matches::MatchesOf(std::int64_t user) {
    std::lock_guard lock(world_.Mutex());
    std::vector<Match> found;
    for (auto& [id, match] : matches_) {
        if (match.NumberOf(user) == 0) continue;
        Refresh(match);
        found.push_back(match);
    }
    return found;
}

Board Matches::MakeBoard(const std::string& language) {
    std::lock_guard lock(world_.Mutex());
    return Boards::Make(language, random_);
}

std::int64_t Matches::Challenge(std::int64_t player, std::int64_t opponent, const std::string& language) {
    std::lock_guard lock(world_.Mutex());
    return Create(player, opponent, language, true).Id;
}

std::int64_t Matches::Add(Match match) {
    std::lock_guard lock(world_.Mutex());
    // An id set by the caller is replaced, so ids stay unique.
    match.Id = nextId_++;
    if (match.Created == Time{}) match.Created = match.LastPlayed = world_.Now();
    // The flag is cleared so that a match added as already ended is paid by the PayRewards call
    // below.
    match.RewardsPaid = false;
    auto& stored = matches_.emplace(match.Id, std::move(match)).first->second;
    for (int round = 1; round <= stored.CurrentRound(); ++round) Started(stored, round);
    PayRewards(stored);
    return stored.Id;
}

Matches::Match& Matches::Create(std::int64_t player, std::int64_t opponent, const std::string& language,
                                bool awaitsApproval) {
    Match match;
    match.Id = nextId_++;
    match.Language = language;
    match.Players = {player, opponent};
    match.AwaitsApproval = awaitsApproval;
    match.Created = match.LastPlayed = world_.Now();
    auto& stored = matches_.emplace(match.Id, std::move(match)).first->second;
    Started(stored, 1);
    return stored;
}

Matches::Round& Matches::Started(Match& match, int round) {
    auto& started = match.Rounds[static_cast<std::size_t>(round - 1)];
    // A board is made only once per round, so both players get the same letters.
    if (!started.Board) started.Board = Boards::Make(match.Language, random_);
    return started;
}

void Matches::Refresh(Match& match) {
    // The lifetime runs from the last move, and a match ends at the very moment it is used up.
    if (!match.Ended && world_.Now() >= match.LastPlayed + Lifetime) {
        match.Ended = true;
        match.EndedReason = "EXPIRED";
    }
    PayRewards(match);
}

void Matches::PayRewards(Match& match) {
    if (!match.Ended || match.RewardsPaid) return;
    // Many paths lead here, some of them repeatedly; the flag makes sure the coins are credited
    // once.
    match.RewardsPaid = true;
    auto& economy = world_.Get<Economy>();
    for (int number = 1; number <= 2; ++number) {
        const int coins = match.Reward(number);
        if (coins > 0) economy.Credit(match.Players[static_cast<std::size_t>(number - 1)], Economy::Coins, coins);
    }
}

void Matches::Finish(Match& match, int number, Side side) {
    side.Played = true;
    // The round must be fixed before the side is stored, because storing the second turn moves
    // CurrentRound on.
    auto& round = Started(match, match.CurrentRound());
    round.Sides[static_cast<std::size_t>(number - 1)] = std::move(side);
    match.LastPlayed = world_.Now();
    // Playing a turn is how the challenged player accepts.
    if (number == 2) match.AwaitsApproval = false;
    const auto& last = match.Rounds.back().Sides;
    // Rounds are played in order, so two turns in the last round mean the whole match is done. The
    // reason stays empty, which Winner reads as played out.
    match.Ended = last[0].Played && last[1].Played;
    PayRewards(match);
}

// An automatic player finds a share of the board's words, drawn at random, and scores each as the game does.
void Matches::PlayAutomaticTurns(Match& match) {
    auto& seeded = world_.Get<SeededUsers>();
    for (int number = match.ToMove(); number != 0; number = match.ToMove()) {
        const auto skill = seeded.SkillOf(match.Players[static_cast<std::size_t>(number - 1)]);
        // A player without a skill is not automatic, so the loop stops and waits for that player's
        // own move.
        if (!skill) return;
        const Board& board = *Started(match, match.CurrentRound()).Board;
        std::vector<std::size_t> chosen(board.Words.size());
        for (std::size_t i = 0; i < chosen.size(); ++i) chosen[i] = i;
        std::shuffle(chosen.begin(), chosen.end(), random_);
        // Adding 0.5 rounds to the nearest whole: a skill of 0.25 on 10 words gives 2.5 and so 3
        // words.
        const auto wanted = static_cast<std::size_t>(*skill * static_cast<double>(board.Words.size()) + 0.5);
        // At least one word is wanted and at most MostWordsFound, but never more than the board
        // has, so a board without words gives an empty turn.
        chosen.resize(std::min(chosen.size(), std::clamp<std::size_t>(wanted, 1, SeededUsers::MostWordsFound)));
        // The shuffle chose the words; sorting puts them back in the order of the board's list.
        std::sort(chosen.begin(), chosen.end());

        const Game::BoardPathFinder finder(Game::Dtos::Board(board.Letters(), {}));
        Side side;
        for (std::size_t index : chosen) {
            const auto letters = finder.FindWordLetters(board.Words[index]);
            PlayedWord word{board.Words[index], {}, Game::Word(letters).Score()};
            // The cell number is X times the board size plus Y, the same numbering from 0 that
            // PlayedWords stores.
            for (const auto& letter : letters) word.Cells.push_back(letter.Tile.X * Boards::Size + letter.Tile.Y);
            side.Points += word.Score;
            side.Words.push_back(std::move(word));
        }
        Finish(match, number, std::move(side));
    }
}

std::string Matches::DateText(Time time) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // The time is given in the server's local time zone, and the text names no zone.
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

nlohmann::json Matches::UserJson(std::int64_t user) const {
    if (auto account = world_.Accounts().UserById(user)) return Accounts::PublicData(*account);
    return {{"id", 0}};
}

// The viewer must be one of the two players: for anyone else the opponent's index would fall
// outside Players.
nlohmann::json Matches::MatchJson(const Match& match, std::int64_t viewer) const {
    const int me = match.NumberOf(viewer);
    const int other = 3 - me;
    // In round 2, after 8 to 5 in the first and with only player 1's 7 in the second, a
    // three-round match gives "2;8-5,7-*,*-*". The scores keep the match's own order, although
    // "player1" below is the viewer.
    std::string overview = std::to_string(match.CurrentRound()) + ";";
    for (std::size_t r = 0; r < match.Rounds.size(); ++r) {
        if (r > 0) overview += ',';
        overview += ScoreText(match.Rounds[r].Sides[0]) + "-" + ScoreText(match.Rounds[r].Sides[1]);
    }
    std::string status = "ACTIVE";
    if (match.Ended) {
        status = "ENDED";
    } else if (match.AwaitsApproval) {
        status = me == 1 ? "PENDING_FRIENDS_APPROVAL" : "PENDING_MY_APPROVAL";
    }
    nlohmann::json json = {{"id", match.Id},
                           {"player1", UserJson(viewer)},
                           {"opponent", UserJson(match.Players[static_cast<std::size_t>(other - 1)])},
                           {"turns_overview", overview},
                           {"player_number", me},
                           {"my_turn", match.ToMove() == me},
                           {"win", match.Winner() == me},
                           {"game_status", status},
                           {"language", match.Language},
                           {"created", DateText(match.Created)},
                           {"expiration_date", DateText(match.LastPlayed + Lifetime)},
                           {"last_play_date", DateText(match.LastPlayed)}};
    if (match.Ended) {
        // How the match ended for the viewer; "NO_RESULT" with "RESIGNED" tells that the opponent resigned.
        std::string ending = "NO_RESULT";
        // An expired or rejected match matches neither branch and keeps "NO_RESULT".
        if (match.EndedReason == "RESIGNED") {
            ending = match.EndedBy == me ? "LOST" : "NO_RESULT";
        } else if (match.EndedReason.empty()) {
            ending = match.Winner() == me ? "WON" : match.Winner() == other ? "LOST" : "DRAW";
        }
        json["ended_status"] = ending;
        if (!match.EndedReason.empty()) json["ended_reason"] = match.EndedReason;
        if (match.EndedBy != 0) json["ended_player_number"] = match.EndedBy;
    }
    return json;
}

}  // namespace Korvane::Backend
