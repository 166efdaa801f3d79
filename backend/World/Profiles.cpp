/*
 * Builds a player's profile by walking the player's matches at each request, and passes on the
 * display flags a player sends for the Facebook name and picture. Both routes require the path's
 * {user} to be the acting user, while {player} may be anyone with an account. No result is cached,
 * so the statistics follow the matches as they stand, and the work grows with the number of
 * matches and words.
 */
#include "backend/World/Profiles.h"

#include "Platform/Text/Utf8.h"
#include "backend/World/Accounts.h"
#include "backend/World/Friends.h"
#include "backend/World/Matches.h"

namespace Korvane::Backend {

namespace {

using Json = nlohmann::json;

// The best value of one statistic and the language of the match it came from.
struct Best {
    int Value = 0;
    std::string Language;
    // Only a greater value replaces the held one, so in a tie the first match keeps its language,
    // and a statistic that never rises above 0 keeps an empty language.
    void Offer(int value, const std::string& language) {
        if (value > Value) *this = {value, language};
    }
};

// A display flag as the settings body carries it: the text "true" or "false".
Maybe<bool> Flag(const Json& body, const char* name) {
    const auto found = body.find(name);
    if (found == body.end()) return {};
    if (found->is_string() && *found == "true") return true;
    if (found->is_string() && *found == "false") return false;
    // A JSON true or false ends here too, as only the two texts count. An absent flag has already
    // returned empty, which keeps it apart from "false".
    throw Refusal(400, std::string("\"") + name + "\" is not \"true\" or \"false\"");
}

}  // namespace

void Profiles::Register(World& world, Routes& routes) {
    auto& profiles = world.Get<Profiles>();
    const std::string user = std::string(Prefix::Monolith) + "/users/{user}";
    routes.Add("GET", user + "/users/{player}", Access::Self, [&profiles](Call& call) { return profiles.Profile(call); });
    routes.Add("POST", user + "/settings", Access::Self,
               [&profiles](Call& call) { return profiles.DisplaySettings(call); });
}

Json Profiles::ProfileJson(std::int64_t viewer, std::int64_t player) {
    const auto account = world_.Accounts().UserById(player);
    if (!account) throw Refusal(404, "No such player");
    int won = 0, lost = 0, resigned = 0, played = 0, myWins = 0, opponentWins = 0;
    Best bestGame, topPlay, topWordsCount;
    std::string longestWord, longestWordLanguage;
    for (const auto& match : world_.Get<Matches>().MatchesOf(player)) {
        const int number = match.NumberOf(player);
        for (const auto& round : match.Rounds) {
            // Players are numbered 1 and 2 within a match, so the side's index is one less, and 3
            // - number below is the opponent.
            const auto& side = round.Sides[static_cast<std::size_t>(number - 1)];
            topWordsCount.Offer(static_cast<int>(side.Words.size()), match.Language);
            for (const auto& word : side.Words) {
                topPlay.Offer(word.Score, match.Language);
                // Length is counted in code points, since bytes would favour words with accented
                // letters: "été" has 3 code points but 5 bytes in UTF-8. In a tie the earlier word
                // stays.
                if (Text::CodePointCount(word.Word) > Text::CodePointCount(longestWord)) {
                    longestWord = word.Word;
                    longestWordLanguage = match.Language;
                }
            }
        }
        // The word statistics above take in running and rejected matches; the best game and the
        // game counts below do not.
        if (!match.Ended || match.EndedReason == "REJECTED") continue;
        ++played;
        bestGame.Offer(match.Total(number), match.Language);
        const int winner = match.Winner();
        won += winner == number ? 1 : 0;
        // A match whose winner is neither number counts as played without a win or a loss. A
        // resignation is counted apart from the loss it may also be.
        lost += winner == 3 - number ? 1 : 0;
        resigned += match.EndedReason == "RESIGNED" && match.EndedBy == number ? 1 : 0;
        // The counts between the two need a match that both played; NumberOf gives 0 for a viewer
        // who had no part in it.
        if (viewer != player && match.NumberOf(viewer) != 0) {
            myWins += winner == match.NumberOf(viewer) ? 1 : 0;
            opponentWins += winner == number ? 1 : 0;
        }
    }
    const Json stats = {{"best_game_points", bestGame.Value},
                        {"best_game_language", bestGame.Language},
                        {"top_play", topPlay.Value},
                        {"top_play_language", topPlay.Language},
                        {"top_words_count", topWordsCount.Value},
                        {"top_words_count_language", topWordsCount.Language},
                        {"longest_word", longestWord},
                        {"longest_word_language", longestWordLanguage},
                        {"games_won", won},
                        {"games_lost", lost},
                        {"games_resign", resigned},
                        {"games_played", played}};
    return {{"friends_count", world_.Get<Friends>().FriendsOf(player).size()},
            {"id", account->Id},
            {"country", account->Country ? *account->Country : std::string()},
            {"username", account->Username},
            {"facebook_name", account->FacebookName},
            {"fb_show_name", account->ShowsFacebookName},
            {"fb_show_picture", account->ShowsFacebookPicture},
            {"my_wins", myWins},
            {"opponent_wins", opponentWins},
            {"facebook_id", account->FacebookId},
            {"stats", stats}};
}

Reply Profiles::Profile(Call& call) {
    return JsonReply(200, ProfileJson(call.ActingUser(), call.NumberArgument("player")));
}

Reply Profiles::DisplaySettings(Call& call) {
    const auto body = call.JsonBody();
    const auto showName = Flag(body, "FB_SHOW_NAME");
    const auto showPicture = Flag(body, "FB_SHOW_PICTURE");
    if (!showName && !showPicture) throw Refusal(400, "Neither \"FB_SHOW_NAME\" nor \"FB_SHOW_PICTURE\" is given");
    world_.Accounts().SetFacebookDisplay(call.ActingUser(), showName, showPicture);
    return JsonReply(200, Accounts::PublicData(*world_.Accounts().UserById(call.ActingUser())));
}

}  // namespace Korvane::Backend
