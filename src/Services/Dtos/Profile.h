#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Services/Dtos/LegacyProfile.h"
#include "Services/Dtos/User.h"

namespace Korvane::Tallorin::Services::Dtos {

// A player's profile as the profile screens show it.
struct Profile {
    // The record's public fields and statistics, with the landscape picture and the badges given.
    Profile(const LegacyProfile& legacyProfile, Bytes facebookLandscape, std::vector<std::string> badges);

    std::string FacebookName;
    bool ShowFacebookName = false;
    std::string Username;
    bool ShowFacebookPicture = false;
    std::string Country;
    std::int64_t Id = 0;
    std::int32_t Wins = 0;
    std::int32_t OpponentWins = 0;
    Bytes FacebookLandscape;
    std::vector<std::string> Badges;
    std::int32_t BestGamePoints = 0;
    std::string BestGameLanguage;
    std::int32_t TopPlay = 0;
    std::string TopPlayLanguage;
    std::int32_t TopWordsCount = 0;
    std::string TopWordsCountLanguage;
    std::string LongestWord;
    std::string LongestWordLanguage;
    std::int32_t GamesWon = 0;
    std::int32_t GamesLost = 0;
    std::int32_t GamesResign = 0;
    std::int32_t GamesPlayed = 0;

    friend bool operator==(const Profile&, const Profile&) = default;
};

}  // namespace Korvane::Tallorin::Services::Dtos
