/*
 * Reads the starting players from a JSON file and creates their accounts in the world, keeping the
 * ids it gets back. The one-argument constructor reads the file itself, while the other takes
 * settings already made. Skills are stored by user id for the friend and the bots only, and that
 * absence is how SkillOf tells the demo player from an automatic one.
 */
#include "backend/World/SeededUsers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "backend/World/Accounts.h"
#include "backend/World/Friends.h"

namespace Korvane::Backend {

namespace {

// Only the e-mail is required: at() throws when it is missing, and ReadSettings turns that into
// its own error. A missing password stays absent rather than becoming an empty text.
SeededUsers::Person ReadPerson(const nlohmann::json& record) {
    SeededUsers::Person person;
    person.Email = record.at("Email").get<std::string>();
    person.Username = record.value("Username", std::string());
    if (record.contains("Password")) person.Password = record.at("Password").get<std::string>();
    person.Skill = record.value("Skill", 0.0);
    return person;
}

}  // namespace

SeededUsers::Settings SeededUsers::ReadSettings() {
    const auto path = std::filesystem::path(TALLORIN_BACKEND_DATA_DIR) / "SeededUsers.json";
    std::ifstream file(path);
    // With exceptions off, the parser returns a discarded value for text it cannot read, so a
    // missing file, broken JSON and a non-object end in the same error.
    const auto record = nlohmann::json::parse(file, nullptr, false);
    if (!file || record.is_discarded() || !record.is_object()) {
        throw std::runtime_error("The seeded users' settings " + path.string() + " cannot be read");
    }
    try {
        Settings settings{ReadPerson(record.at("Demo")), ReadPerson(record.at("Friend")), {}};
        for (const auto& bot : record.at("Bots")) settings.Bots.push_back(ReadPerson(bot));
        // A variable that is set but empty leaves the file's password in place.
        if (const char* password = std::getenv("TALLORIN_DEMO_PASSWORD"); password && *password) {
            settings.Demo.Password = std::string(password);
        }
        return settings;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("The seeded users' settings " + path.string() + " are not valid: " + e.what());
    }
}

SeededUsers::SeededUsers(World& world) : SeededUsers(world, ReadSettings()) {}

SeededUsers::SeededUsers(World& world, const Settings& settings) {
    auto add = [&world](const Person& person) {
        return world.Accounts().AddUser(
            {.Email = person.Email, .Password = person.Password, .Username = person.Username});
    };
    demo_ = add(settings.Demo);
    friend_ = add(settings.Friend);
    skills_[friend_] = settings.Friend.Skill;
    for (const auto& bot : settings.Bots) {
        bots_.push_back(add(bot));
        skills_[bots_.back()] = bot.Skill;
    }
    // Comes after both add calls, since it needs the two ids.
    world.Get<Friends>().MakeFriends(demo_, friend_);
}

Maybe<double> SeededUsers::SkillOf(std::int64_t user) const {
    const auto found = skills_.find(user);
    if (found == skills_.end()) return {};
    return found->second;
}

}  // namespace Korvane::Backend
