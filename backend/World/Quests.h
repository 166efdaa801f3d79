#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/World/Routes.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

// The quest family: the five stories' quests (three each and a completion quest), which it puts among the
// missions family's definitions, the quests a player bought with coins, the player's coins and power-ups, and the
// story badges; a claimed mission's rewards come here. Everything is priced by the world: a quest costs its
// definition's price, charged to the acting user whatever the client sends.
class Quests final : public Family {
public:
    struct Reward {
        std::string Type;  // the reward name: "coins", "mark word", ..., "pirate bronze badge"
        std::int32_t Amount = 0;
    };
    struct Definition {
        std::string Id;
        std::string Title;
        std::string Description;
        std::vector<std::string> Tags;
        std::vector<Reward> Rewards;
        std::string EventId;
        std::int32_t Score = 0;  // the goal
        std::int32_t Price = 0;  // in coins
    };

    explicit Quests(World& world);
    static void Register(World& world, Routes& routes);

    // ---- commands (thread-safe) --------------------------------------------------------------------------
    const std::vector<Definition>& Definitions() const { return definitions_; }
    // The player's coins and power-ups are the economy's balance.
    std::int32_t Coins(std::int64_t user);
    void SetCoins(std::int64_t user, std::int32_t coins);
    std::map<std::string, std::int32_t> PowerUps(std::int64_t user);
    std::vector<std::string> Badges(std::int64_t user);
    std::vector<std::string> Bought(std::int64_t user);

private:
    struct Player {
        std::set<std::string> Badges;
        std::vector<std::string> Bought;
    };
    Player& Find(std::int64_t user);
    const Definition* FindDefinition(const std::string& id) const;

    Reply FetchBought(Call& call);
    Reply UnlockQuest(Call& call);
    Reply FetchBadges(Call& call);

    World& world_;
    std::vector<Definition> definitions_;
    std::map<std::int64_t, Player> players_;
};

}  // namespace Korvane::Backend
