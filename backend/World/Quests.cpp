#include "backend/World/Quests.h"

#include <algorithm>

#include "backend/World/Accounts.h"
#include "backend/World/Economy.h"

namespace Korvane::Backend {

namespace {

using Json = nlohmann::json;

constexpr const char* kDailyMissions = "DailyMissions";
constexpr std::int32_t kQuestsPerStory = 3;

struct Story {
    const char* Tag;
    const char* Name;   // in titles and event ids
    const char* Badge;  // the reward name of the story's badge
};
constexpr Story kStories[] = {
    {"StoryPirateBronze", "Pirate", "pirate bronze badge"}, {"StoryKingBronze", "King", "king bronze badge"},
    {"StoryQueenBronze", "Queen", "queen bronze badge"},    {"StoryNinjaBronze", "Ninja", "ninja bronze badge"},
    {"StoryWizardBronze", "Wizard", "wizard bronze badge"},
};
constexpr const char* kPowerUpRewards[] = {"mark word", "double score", "suggest words", "time freeze", "grant words"};

std::vector<Quests::Definition> MakeDefinitions() {
    std::vector<Quests::Definition> definitions;
    for (const auto& story : kStories) {
        const std::string name = story.Name;
        for (int n = 1; n <= kQuestsPerStory; ++n) {
            const auto number = std::to_string(n);
            definitions.push_back({.Id = name + "Quest" + number,
                                   .Title = name + " Quest " + number,
                                   .Description = "Reach " + std::to_string(500 * n) + " points",
                                   .Tags = {story.Tag},
                                   .Rewards = {{"coins", 25 * n}, {kPowerUpRewards[n - 1], 1}},
                                   .EventId = name + "Collectable" + number,
                                   .Score = 500 * n,
                                   .Price = n == 1 ? 0 : 50});
        }
        definitions.push_back({.Id = "Complete" + name + "Story",
                               .Title = name + " Story",
                               .Description = "Finish every quest of the story",
                               .Tags = {std::string("Complete") + story.Tag},
                               .Rewards = {{"coins", 100}, {story.Badge, 1}},
                               .EventId = name + "StoryCompleted",
                               .Score = 0,
                               .Price = 0});
    }
    definitions.push_back({.Id = "DailyWords",
                           .Title = "Daily words",
                           .Description = "Play a round today",
                           .Tags = {kDailyMissions},
                           .Rewards = {{"coins", 10}},
                           .EventId = "PlayRound",
                           .Score = 1,
                           .Price = 0});
    return definitions;
}

bool HasTag(const Quests::Definition& definition, const std::string& tag) {
    return std::find(definition.Tags.begin(), definition.Tags.end(), tag) != definition.Tags.end();
}

Json DefinitionJson(const Quests::Definition& definition) {
    Json rewards = Json::array();
    for (const auto& reward : definition.Rewards) rewards.push_back({{"type", reward.Type}, {"amount", reward.Amount}});
    return {{"id", definition.Id},
            {"title", definition.Title},
            {"description", definition.Description},
            {"tags", definition.Tags},
            {"rewards", rewards},
            {"task",
             {{"eventId", definition.EventId},
              {"quantity", 1},
              {"parameters", {{"score", std::to_string(definition.Score)}}}}}};
}

bool IsPowerUp(const std::string& type) {
    return std::find(std::begin(kPowerUpRewards), std::end(kPowerUpRewards), type) != std::end(kPowerUpRewards);
}

}  // namespace

Quests::Quests(World& world) : world_(world), definitions_(MakeDefinitions()) {}

void Quests::Register(World& world, Routes& routes) {
    auto& quests = world.Get<Quests>();
    auto bind = [&quests](Reply (Quests::*call)(Call&)) {
        return [&quests, call](Call& c) { return (quests.*call)(c); };
    };
    const std::string missions = std::string(Prefix::Platform) + "/users/{user}/missions";
    const std::string ixtal = Prefix::Ixtal;
    routes.Add("POST", missions, Access::Self, bind(&Quests::CreateMissions));
    routes.Add("GET", missions, Access::Self, bind(&Quests::FetchMissions));
    routes.Add("PUT", missions + "/updates", Access::Self, bind(&Quests::UpdateMissions));
    routes.Add("PUT", missions + "/{mission}/claim", Access::Self, bind(&Quests::ClaimMission));
    routes.Add("GET", std::string(Prefix::Orvu) + "/user/{user}/quests", Access::Self, bind(&Quests::FetchBought));
    routes.Add("PUT", ixtal + "/resources/unlock-quest/{mission}", Access::SignedIn, bind(&Quests::UnlockQuest));
    // Badges are shown on any player's profile.
    routes.Add("GET", ixtal + "/resources/user/{user}/badges", Access::SignedIn, bind(&Quests::FetchBadges));
}

Quests::Player& Quests::Find(std::int64_t user) {
    auto found = players_.find(user);
    if (found != players_.end()) return found->second;
    Player player;
    // Every player has the daily missions from the start; story quests are made when a story is first opened.
    for (const auto& definition : definitions_) {
        if (HasTag(definition, kDailyMissions)) {
            player.Missions.push_back({"mission-" + std::to_string(nextMission_++), definition.Id});
        }
    }
    return players_.emplace(user, std::move(player)).first->second;
}

const Quests::Definition& Quests::DefinitionOf(const Mission& mission) const {
    for (const auto& definition : definitions_) {
        if (definition.Id == mission.DefinitionId) return definition;
    }
    throw std::logic_error("A mission without its definition: " + mission.DefinitionId);
}

Quests::Mission* Quests::MissionById(Player& player, const std::string& id) {
    for (auto& mission : player.Missions) {
        if (mission.Id == id) return &mission;
    }
    return nullptr;
}

Json Quests::MissionsAnswer(const Player& player, const std::string& status) const {
    Json missions = Json::array();
    for (const auto& mission : player.Missions) {
        if (!status.empty() && mission.Status != status) continue;
        missions.push_back({{"id", mission.Id},
                            {"status", mission.Status},
                            {"progress", mission.Status == "ACTIVE" ? 0 : 1},
                            {"definition", DefinitionJson(DefinitionOf(mission))}});
    }
    return {{"missions", missions}};
}

std::vector<Quests::Mission> Quests::MissionsOf(std::int64_t user) {
    std::lock_guard lock(world_.Mutex());
    return Find(user).Missions;
}

std::int32_t Quests::Coins(std::int64_t user) {
    return static_cast<std::int32_t>(world_.Get<Economy>().Balance(user).at(Economy::Coins));
}

void Quests::SetCoins(std::int64_t user, std::int32_t coins) {
    world_.Get<Economy>().SetBalance(user, {{Economy::Coins, coins}});
}

std::map<std::string, std::int32_t> Quests::PowerUps(std::int64_t user) {
    std::map<std::string, std::int32_t> powerUps;
    for (const auto& [id, amount] : world_.Get<Economy>().Balance(user)) {
        if (id != Economy::Coins) powerUps[id] = static_cast<std::int32_t>(amount);
    }
    return powerUps;
}

std::vector<std::string> Quests::Badges(std::int64_t user) {
    std::lock_guard lock(world_.Mutex());
    const auto& badges = Find(user).Badges;
    return {badges.begin(), badges.end()};
}

std::vector<std::string> Quests::Bought(std::int64_t user) {
    std::lock_guard lock(world_.Mutex());
    return Find(user).Bought;
}

// Makes the missions of the asked tags the player does not have yet; answers every mission of the player.
Reply Quests::CreateMissions(Call& call) {
    const auto body = call.JsonBody();
    const auto tags = body.find("tags");
    if (tags == body.end() || !tags->is_array()) throw Refusal(400, "\"tags\" is missing");
    auto& player = Find(call.ActingUser());
    for (const auto& tag : *tags) {
        if (!tag.is_string()) throw Refusal(400, "A tag is not a text");
        for (const auto& definition : definitions_) {
            if (!HasTag(definition, tag.get<std::string>())) continue;
            const bool had = std::any_of(player.Missions.begin(), player.Missions.end(),
                                         [&](const Mission& m) { return m.DefinitionId == definition.Id; });
            if (!had) player.Missions.push_back({"mission-" + std::to_string(nextMission_++), definition.Id});
        }
    }
    return JsonReply(200, MissionsAnswer(player, ""));
}

Reply Quests::FetchMissions(Call& call) {
    return JsonReply(200, MissionsAnswer(Find(call.ActingUser()), call.Request.Param("status").Or("")));
}

// Completes the player's active missions of the event whose goal the reported score reaches.
Reply Quests::UpdateMissions(Call& call) {
    const auto body = call.JsonBody();
    const auto eventId = body.find("eventId");
    if (eventId == body.end() || !eventId->is_string()) throw Refusal(400, "\"eventId\" is missing");
    std::int32_t score = 0;
    const auto parameters = body.find("parameters");
    if (parameters != body.end() && parameters->is_object() && parameters->contains("score")) {
        const auto& value = (*parameters)["score"];
        if (!value.is_string() || !ParseNumber(value.get<std::string>())) throw Refusal(400, "\"score\" is no number");
        score = static_cast<std::int32_t>(*ParseNumber(value.get<std::string>()));
    }
    auto& player = Find(call.ActingUser());
    for (auto& mission : player.Missions) {
        const auto& definition = DefinitionOf(mission);
        if (mission.Status == "ACTIVE" && definition.EventId == eventId->get<std::string>() &&
            score >= definition.Score) {
            mission.Status = "COMPLETED";
        }
    }
    return JsonReply(200, MissionsAnswer(player, ""));
}

// A completed mission's rewards go to the player's coins, power-ups and badges.
Reply Quests::ClaimMission(Call& call) {
    auto& player = Find(call.ActingUser());
    auto* mission = MissionById(player, call.Arguments.at("mission"));
    if (!mission) throw Refusal(404, "No such mission");
    if (mission->Status != "COMPLETED") throw Refusal(400, "The mission is not completed");
    mission->Status = "CLAIMED";
    for (const auto& reward : DefinitionOf(*mission).Rewards) {
        if (reward.Type == "coins" || IsPowerUp(reward.Type)) {
            world_.Get<Economy>().Credit(call.ActingUser(), reward.Type, reward.Amount);
        } else {
            player.Badges.insert(reward.Type);
        }
    }
    return JsonReply(200, MissionsAnswer(player, ""));
}

Reply Quests::FetchBought(Call& call) { return JsonReply(200, Json(Find(call.ActingUser()).Bought)); }

// Priced by the quest's definition and charged to the acting user; what the body says is not read.
Reply Quests::UnlockQuest(Call& call) {
    auto& player = Find(call.ActingUser());
    const auto& id = call.Arguments.at("mission");
    auto* mission = MissionById(player, id);
    if (!mission) throw Refusal(404, "No such quest");
    if (std::find(player.Bought.begin(), player.Bought.end(), id) != player.Bought.end()) {
        throw Refusal(400, "The quest is already bought");
    }
    const auto price = DefinitionOf(*mission).Price;
    auto& economy = world_.Get<Economy>();
    if (!economy.Charge(call.ActingUser(), price)) throw Refusal(400, "Not enough coins");
    player.Bought.push_back(id);
    return JsonReply(200, Json{{"Coins", economy.Balance(call.ActingUser()).at(Economy::Coins)}});
}

Reply Quests::FetchBadges(Call& call) {
    const auto user = call.NumberArgument("user");
    if (!world_.Accounts().UserById(user)) throw Refusal(404, "No such player");
    const auto& badges = Find(user).Badges;
    return JsonReply(200, Json(std::vector<std::string>(badges.begin(), badges.end())));
}

}  // namespace Korvane::Backend
