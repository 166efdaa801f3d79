#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "Game/Domain/BoardPathFinder.h"
#include "Game/Domain/Dtos/Board.h"
#include "Game/Domain/Word.h"
#include "Platform/Text/Split.h"
#include "backend/World/Accounts.h"
#include "backend/World/Boards.h"
#include "backend/World/Matches.h"
#include "backend/World/SeededUsers.h"
#include "backend/World/World.h"

namespace Korvane::Backend::Testing {

// The game world answering calls straight, as its server hands them over, for players signed in by the test.
class GameWorldTest : public ::testing::Test {
protected:
    struct Player {
        std::int64_t Id = 0;
        Accounts::SignedIn Grant;
        std::string Path() const { return std::to_string(Id); }
    };
    struct Answer {
        int Status = 0;
        nlohmann::json Body;
    };

    void SetUp() override { world.Get<Matches>().Seed(20240611); }

    Player Add(const std::string& email) {
        const auto id = world.Accounts().AddUser({.Email = email});
        return {id, world.Accounts().SignIn(id)};
    }
    Player SignedIn(std::int64_t id) { return {id, world.Accounts().SignIn(id)}; }

    Answer Send(const Player& player, const std::string& method, const std::string& path,
                const std::string& body = {}) {
        RecordedRequest request;
        request.Method = method;
        request.Target = request.Path = path;
        request.Headers = {{"Authorization", "Bearer " + player.Grant.AccessToken},
                           {"Cookie", "qz_session=" + player.Grant.Session}};
        request.Body = body;
        const Reply reply = world.Answer(request);
        return {reply.Status, nlohmann::json::parse(reply.Body, nullptr, false)};
    }

    // The words text of a turn: each word's tile codes, ":" and its score.
    static std::string WordsText(const Board& board, const std::vector<std::string>& words, int& points) {
        const Tallorin::Game::Domain::BoardPathFinder finder(Tallorin::Game::Domain::Dtos::Board(board.Letters(), {}));
        std::string text;
        points = 0;
        for (const auto& word : words) {
            const auto letters = finder.FindWordLetters(word);
            if (!text.empty()) text += ',';
            for (const auto& letter : letters) text += static_cast<char>(letter.Tile.X * 4 + letter.Tile.Y + 1);
            const int score = Tallorin::Game::Domain::Word(letters).Score();
            text += ":" + std::to_string(score);
            points += score;
        }
        return text;
    }
    static Board BoardOf(const nlohmann::json& answer, const std::string& language) {
        Board board{language, {}, {}};
        const std::string cells = answer["board"].get<std::string>();
        const std::string words = answer["board_words"].get<std::string>();
        for (std::string_view cell : Text::Split(cells, ',')) board.Cells.emplace_back(cell);
        for (std::string_view word : Text::Split(words, ',')) board.Words.emplace_back(word);
        return board;
    }
    // Plays the match's current round with the first words of its board.
    Answer PlayRound(const Player& player, std::int64_t match, int round, std::size_t words = 3) {
        const auto boardAnswer = Send(player, "GET",
                                      "/monolith/api/users/" + player.Path() + "/games/" + std::to_string(match) +
                                          "/rounds/" + std::to_string(round));
        EXPECT_EQ(boardAnswer.Status, 200) << boardAnswer.Body.dump();
        const Board board = BoardOf(boardAnswer.Body, "en");
        std::vector<std::string> chosen(board.Words.begin(),
                                        board.Words.begin() + static_cast<long>(std::min(words, board.Words.size())));
        int points = 0;
        const std::string text = WordsText(board, chosen, points);
        const nlohmann::json body = {{"user_id", player.Path()}, {"match_id", std::to_string(match)},
                                     {"turn_type", "PLAY"},      {"points", points},
                                     {"words", text},            {"language", "EN"},
                                     {"publicMatching", true}};
        return Send(player, "POST", "/ixtal/matches/match/play-turn/" + std::to_string(round), body.dump());
    }

    World world;
};

}  // namespace Korvane::Backend::Testing
