/*
 * Flattens a profile answer and its nested statistics into the single record the screens read,
 * adding a picture and badges that come from elsewhere.
 */
#include "Services/Dtos/Profile.h"

#include <utility>

namespace Korvane::Tallorin::Services::Dtos {

// The answer is copied and stays usable, while the picture and badges are moved in. The friends
// count and Facebook id are not carried over. Wins and OpponentWins are the results between the
// two players, whereas GamesWon and GamesLost come from the statistics.
Profile::Profile(const LegacyProfile& legacyProfile, Bytes facebookLandscape, std::vector<std::string> badges)
    : FacebookName(legacyProfile.facebook_name),
      ShowFacebookName(legacyProfile.fb_show_name),
      Username(legacyProfile.username),
      ShowFacebookPicture(legacyProfile.fb_show_picture),
      Country(legacyProfile.country),
      Id(legacyProfile.id),
      Wins(legacyProfile.my_wins),
      OpponentWins(legacyProfile.opponent_wins),
      FacebookLandscape(std::move(facebookLandscape)),
      Badges(std::move(badges)),
      BestGamePoints(legacyProfile.stats.best_game_points),
      BestGameLanguage(legacyProfile.stats.best_game_language),
      TopPlay(legacyProfile.stats.top_play),
      TopPlayLanguage(legacyProfile.stats.top_play_language),
      TopWordsCount(legacyProfile.stats.top_words_count),
      TopWordsCountLanguage(legacyProfile.stats.top_words_count_language),
      LongestWord(legacyProfile.stats.longest_word),
      LongestWordLanguage(legacyProfile.stats.longest_word_language),
      GamesWon(legacyProfile.stats.games_won),
      GamesLost(legacyProfile.stats.games_lost),
      GamesResign(legacyProfile.stats.games_resign),
      GamesPlayed(legacyProfile.stats.games_played) {}

}  // namespace Korvane::Tallorin::Services::Dtos
