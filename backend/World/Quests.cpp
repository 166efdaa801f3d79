/*
 * Builds the stories' quest definitions from one table at construction, hands them to Missions and
 * installs the sink through which claimed rewards arrive. When a quest is bought, Missions turns
 * the player's mission id into a definition, and the definition of that id held here gives the
 * price. Coins and power-ups live in Economy, while players_ holds the badges and the bought
 * mission ids. Badges and Bought take the world's mutex themselves; Find does not.
 */
#include "backend/World/Quests.h"

#include <algorithm>

#include "backend/World/Accounts.h"
#include "backend/World/Economy.h"
#include "backend/World/Missions.h"

namespace Korvane::Backend {

namespace {

using Json = nlohmann::json;

// It sizes each story's Collectables and also bounds the index into kPowerUpRewards, so raising it
// needs enough entries in both.
constexpr std::int32_t kQuestsPerStory = 3;

struct Story {
    const char* Tag;
    const char* Name;                           // in definition ids and event ids
    const char* Badge;                          // the reward name of the story's badge
    const char* Collectables[kQuestsPerStory];  // what each quest wins; its title is "kv3_quest_" and the key
};
constexpr Story kStories[] = {
    {"StoryPirateBronze", "Pirate", "pirate bronze badge", {"PirateHook", "PirateHat", "PirateJacket"}},
    {"StoryKingBronze", "King", "king bronze badge", {"KingKey", "KingStaff", "KingThrone"}},
    {"StoryQueenBronze", "Queen", "queen bronze badge", {"QueenMirror", "QueenCape", "QueenWatch"}},
    {"StoryNinjaBronze", "Ninja", "ninja bronze badge", {"NinjaKatana", "NinjaScroll", "NinjaWoodendummy"}},
    {"StoryWizardBronze", "Wizard", "wizard bronze badge", {"WizardPotion", "WizardCauldron", "WizardInkpen"}},
};
// The three quests of a story reward the first three of these in order. The whole list decides in
// IsPowerUp which rewards are credited to the economy.
constexpr const char* kPowerUpRewards[] = {"mark word", "double score", "suggest words", "time freeze", "grant words"};

std::vector<Quests::Definition> MakeDefinitions() {
    std::vector<Quests::Definition> definitions;
    for (const auto& story : kStories) {
        const std::string name = story.Name;
        // For Pirate, n = 2 gives PirateQuest2 with the event id PirateQuest2_PirateHatBronze, a
        // reward of 50 coins and one "double score", a goal of 1000 and a price of 50. The first
        // quest of a story costs nothing.
        for (int n = 1; n <= kQuestsPerStory; ++n) {
            const auto number = std::to_string(n);
            const std::string collectable = story.Collectables[n - 1];
            // The event id names the collectable after the "_", with its grade word.
            definitions.push_back({.Id = name + "Quest" + number,
                                   .Title = "kv3_quest_" + collectable,
                                   .Description = "kv3_quest_goal_" + number,
                                   .Tags = {story.Tag},
                                   .Rewards = {{"coins", 25 * n}, {kPowerUpRewards[n - 1], 1}},
                                   .EventId = name + "Quest" + number + "_" + collectable + "Bronze",
                                   .Score = 500 * n,
                                   .Price = n == 1 ? 0 : 50});
        }
        // The completion quest is free and has a goal of 0. Its second reward is a badge name,
        // which the reward sink tells from a power-up by its absence from kPowerUpRewards.
        definitions.push_back({.Id = "Complete" + name + "Story",
                               .Title = std::string("kv3_story_") + story.Tag,
                               .Description = "kv3_story_complete",
                               .Tags = {std::string("Complete") + story.Tag},
                               .Rewards = {{"coins", 100}, {story.Badge, 1}},
                               .EventId = name + "Story_" + name + "StoryBronze",
                               .Score = 0,
                               .Price = 0});
    }
    return definitions;
}

bool IsPowerUp(const std::string& type) {
    return std::find(std::begin(kPowerUpRewards), std::end(kPowerUpRewards), type) != std::end(kPowerUpRewards);
}

}  // namespace

Quests::Quests(World& world) : world_(world), definitions_(MakeDefinitions()) {
    auto& missions = world.Get<Missions>();
    for (const auto& quest : definitions_) {
        std::vector<Missions::Reward> rewards;
        for (const auto& reward : quest.Rewards) rewards.push_back({reward.Type, reward.Amount});
        // The definition's id goes to Missions unchanged, because UnlockQuest later searches
        // definitions_ by the id that Missions gives back.
        missions.AddDefinition({quest.Id, quest.Title, quest.Description, quest.Tags, std::move(rewards),
                                {quest.EventId, 1, quest.Score}});
    }
    // A claimed mission's rewards go to the player's coins, power-ups and badges.
    missions.SetRewardSink([this](std::int64_t user, const Missions::Reward& reward) {
        // A type that is neither coins nor a listed power-up is taken for a badge, so a misspelt
        // power-up would end among the badges. A badge is held once however often it is won, and
        // its amount is not read.
        if (reward.Type == "coins" || IsPowerUp(reward.Type)) {
            world_.Get<Economy>().Credit(user, reward.Type, reward.Amount);
        } else {
            Find(user).Badges.insert(reward.Type);
        }
    });
}

void Quests::Register(World& world, Routes& routes) {
    auto& quests = world.Get<Quests>();
    const auto bind = MemberHandlers(quests);
    const std::string ixtal = Prefix::Ixtal;
    routes.Add("GET", std::string(Prefix::Orvu) + "/user/{user}/quests", Access::Self, bind(&Quests::FetchBought));
    // The path names no user for Access::Self to compare, so the handler takes the buyer from
    // ActingUser().
    routes.Add("PUT", ixtal + "/resources/unlock-quest/{mission}", Access::SignedIn, bind(&Quests::UnlockQuest));
    // Badges are shown on any player's profile.
    routes.Add("GET", ixtal + "/resources/user/{user}/badges", Access::SignedIn, bind(&Quests::FetchBadges));
}

Quests::Player& Quests::Find(std::int64_t user) {
    // Makes an empty record for a user seen for the first time. References handed out stay valid
    // as others are added, since std::map does not move its elements.
    return players_[user];
}

const Quests::Definition* Quests::FindDefinition(const std::string& id) const {
    for (const auto& definition : definitions_) {
        if (definition.Id == id) return &definition;
    }
    return nullptr;
}

std::int32_t Quests::Coins(std::int64_t user) {
    // at() throws std::out_of_range if the balance has no coins entry, so this relies on the
    // economy listing coins.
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

Reply Quests::FetchBought(Call& call) { return JsonReply(200, Json(Find(call.ActingUser()).Bought)); }

// Priced by the quest's definition and charged to the acting user; what the body says is not read.
Reply Quests::UnlockQuest(Call& call) {
    auto& player = Find(call.ActingUser());
    const auto& id = call.Arguments.at("mission");
    // The path's id is that of the player's mission, not of a definition, and Bought keeps the
    // same id. A mission whose definition is not one of the quests gets the 404 below.
    const auto mission = world_.Get<Missions>().DefinitionOfMission(call.ActingUser(), id);
    const auto* quest = mission ? FindDefinition(mission->Id) : nullptr;
    if (!quest) throw Refusal(404, "No such quest");
    if (std::find(player.Bought.begin(), player.Bought.end(), id) != player.Bought.end()) {
        throw Refusal(400, "The quest is already bought");
    }
    const auto price = quest->Price;
    auto& economy = world_.Get<Economy>();
    // The charge follows the other checks and precedes the record, so a purchase refused for lack
    // of coins is not added to Bought.
    if (!economy.Charge(call.ActingUser(), price)) throw Refusal(400, "Not enough coins");
    player.Bought.push_back(id);
    return JsonReply(200, Json{{"Coins", economy.Balance(call.ActingUser()).at(Economy::Coins)}});
}

Reply Quests::FetchBadges(Call& call) {
    const auto user = call.NumberArgument("user");
    // Tested before Find, which would otherwise make a record for each unknown number asked for.
    if (!world_.Accounts().UserById(user)) throw Refusal(404, "No such player");
    const auto& badges = Find(user).Badges;
    return JsonReply(200, Json(std::vector<std::string>(badges.begin(), badges.end())));
}

}  // namespace Korvane::Backend
