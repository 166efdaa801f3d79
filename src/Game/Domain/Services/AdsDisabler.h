#pragma once

namespace Korvane::Tallorin::Game::Domain::Services {

// Whether the player owns the removal of ads, as last fetched from the account.
class AdsDisabler {
public:
    virtual ~AdsDisabler() = default;
    virtual bool UserHasAdsFree() const = 0;
};

}  // namespace Korvane::Tallorin::Game::Domain::Services
