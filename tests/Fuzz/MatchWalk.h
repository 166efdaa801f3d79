#pragma once

#include "Services/Dtos/MatchFetched.h"

// What the match list, the summary and the match actions ask of a parsed match.
inline void InspectMatch(const Korvane::Tallorin::Services::Dtos::MatchFetched& match) {
    using Korvane::Tallorin::Services::Dtos::MatchFetched;
    match.AvailableRounds();
    MatchFetched::IsNotExpired(match);
    MatchFetched::TheirTurn(match);
    MatchFetched::Pending(match);
    MatchFetched::ComposeFacebookAvatars(match, match.WithPlayerAvatar({1}));
    ToString(match.Player());
    ToString(match.Opponent());
}
