#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Platform/Maybe.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

// The players a local backend starts with, from backend/Data/SeededUsers.json: the demo account (e-mail and
// password from the settings; TALLORIN_DEMO_PASSWORD replaces the password), the bots that random matches pair
// players with, and the demo's friend. Bots and the friend are automatic players: they play their turn at once
// after the other player's, finding a share of the board's words (their skill). Made on first use, as every
// family: `world.Get<SeededUsers>()`.
class SeededUsers final : public Family {
public:
    // An automatic player finds at least one word of a board and at most this many.
    static constexpr std::size_t MostWordsFound = 40;

    struct Person {
        std::string Email;
        std::string Username;
        Maybe<std::string> Password;
        double Skill = 0;  // automatic players only
    };
    struct Settings {
        Person Demo;
        Person Friend;
        std::vector<Person> Bots;
    };
    // The settings file; std::runtime_error when it cannot be read.
    static Settings ReadSettings();

    explicit SeededUsers(World& world);
    SeededUsers(World& world, const Settings& settings);

    std::int64_t Demo() const { return demo_; }
    std::int64_t Friend() const { return friend_; }
    const std::vector<std::int64_t>& Bots() const { return bots_; }
    // The share of a board's words the player finds; absent for a person, who plays for themselves.
    Maybe<double> SkillOf(std::int64_t user) const;

private:
    std::int64_t demo_ = 0;
    std::int64_t friend_ = 0;
    std::vector<std::int64_t> bots_;
    std::map<std::int64_t, double> skills_;
};

}  // namespace Korvane::Backend
