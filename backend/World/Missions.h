#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Platform/Maybe.h"
#include "backend/World/Routes.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

// The missions family: every user's missions, made from definitions told apart by their tags (the three daily
// missions carry "DailyMissions", a story's quests their story tag), the events counted against their tasks,
// claims that hand a completed mission's rewards to the family keeping the player's resources, and the time
// until the user's next daily missions. Every call acts for the token's user alone (403 for another user's path).
class Missions final : public Family {
public:
    using Time = std::chrono::system_clock::time_point;

    static constexpr const char* DailyTag = "DailyMissions";
    // How long after the client reports new daily missions the next ones are due.
    static constexpr std::chrono::hours DailyPeriod{24};

    struct Reward {
        std::string Type;  // "coins", "time freeze", ...
        std::int32_t Amount = 0;
    };
    struct Task {
        std::string EventId;
        std::int32_t Quantity = 1;  // the count at which the mission is completed
        // A goal: an event counts only when its "score" or "amount" reaches it.
        Maybe<std::int64_t> Score;
    };
    struct Definition {
        std::string Id;
        std::string Title;
        std::string Description;
        std::vector<std::string> Tags;
        std::vector<Reward> Rewards;
        Task Goal;
    };
    struct Mission {
        std::string Id;
        std::string DefinitionId;
        std::string Status = "ACTIVE";  // "ACTIVE", "COMPLETED" or "CLAIMED"
        std::int32_t Progress = 0;
    };

    explicit Missions(World& world);
    // The family's routes.
    static void Register(World& world, Routes& routes);

    // ---- commands (thread-safe) --------------------------------------------------------------------------
    // Replaces the definition of that id, or adds it after the others. The world starts with six daily ones.
    void AddDefinition(Definition definition);
    std::vector<Definition> DefinitionsTagged(const std::string& tag) const;
    // The user's missions, oldest first.
    std::vector<Mission> MissionsOf(std::int64_t user) const;
    // Counts the user's active missions of that definition as far as `progress` (at most the goal's quantity,
    // which completes them), as that many updates of their event would; false when the user has none.
    bool SetProgress(std::int64_t user, const std::string& definitionId, std::int32_t progress);
    // The next daily missions are due then (a past time included); until set or reported, they are due now.
    void SetNextMissionsDue(std::int64_t user, Time due);
    Time NextMissionsDue(std::int64_t user) const;
    // The definition of one of the user's missions.
    Maybe<Definition> DefinitionOfMission(std::int64_t user, const std::string& missionId) const;
    // Where a claim's rewards go, one call per reward: the family that keeps the player's resources.
    using RewardSink = std::function<void(std::int64_t user, const Reward& reward)>;
    void SetRewardSink(RewardSink sink);

    // "[-][d.]hh:mm:ss[.fffffff]", as the client reads a waiting time.
    static std::string FormatTimeSpan(std::chrono::nanoseconds span);

private:
    struct UserMissions {
        std::vector<Mission> Missions;
        Maybe<Time> NextDue;
        std::size_t Created = 0;  // daily creations so far: where the next one starts in the pool
    };

    const Definition* FindDefinition(const std::string& id) const;
    UserMissions& Of(std::int64_t user);

    // ---- the calls ---------------------------------------------------------------------------------------
    Reply Create(Call& call);
    Reply Fetch(Call& call);
    Reply Update(Call& call);
    Reply Claim(Call& call);
    Reply NextTime(Call& call);
    Reply UpdateTime(Call& call);

    World& world_;
    std::vector<Definition> definitions_;
    std::map<std::int64_t, UserMissions> users_;
    RewardSink rewardSink_;
    std::int64_t nextId_ = 1;
};

}  // namespace Korvane::Backend
