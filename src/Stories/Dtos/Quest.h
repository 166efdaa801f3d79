#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Maybe.h"

namespace Korvane::Tallorin::Stories::Dtos {

// The backend state of a quest.
enum class QuestStatus { Active = 0, Completed = 1, Claimed = 2, Error = 3 };

// What claiming a quest gives: the five power-ups, coins and the stories' badges.
enum class ResourceType {
    MarkWord = 0,
    DoubleScore = 1,
    SuggestWords = 2,
    TimeFreeze = 3,
    GrantWords = 4,
    Coins = 5,
    PirateBronzeBadge = 6,
    KingBronzeBadge = 7,
    QueenBronzeBadge = 8,
    NinjaBronzeBadge = 9,
    WizardBronzeBadge = 10,
    Undefined = 11,
};

// A story quest as the story mode sees it; made from a backend mission.
struct Quest {
    std::string Id;            // the mission's id: the key of buying, claiming and button events
    std::string DefinitionId;  // several missions of a user may share a definition
    std::string EventId;       // sent as the completion's event; names the quest's collectable
    Maybe<std::string> Tag;    // the story tag, or the completion tag of a completion quest
    std::int32_t Goal = 0;     // the score to reach
    QuestStatus Status = QuestStatus::Active;
    std::string Title;  // a translation id, also the key of the quest's collectable
    std::string Description;
    bool IsBought = false;
    bool CanBeBought = false;
    bool CompletesStory = false;
    std::map<ResourceType, std::int32_t> Rewards;

    bool IsCompleted() const { return Status == QuestStatus::Completed; }
    bool IsClaimed() const { return Status == QuestStatus::Claimed; }
    bool IsCompletedOrClaimed() const { return IsCompleted() || IsClaimed(); }

    // Copies; a record is never changed.
    Quest SetIsBought(const std::vector<std::string>& boughtIds) const;
    Quest SetCanBeBought(std::int32_t price, std::int32_t availableCoins) const;
    Quest MarkLastAsStoryCompleter() const;
    struct Update {
        std::optional<bool> IsBought;
        std::optional<bool> CanBeBought;
        std::optional<bool> CompletesStory;
        std::optional<QuestStatus> Status;
    };
    // The general copy: an absent field keeps the old value.
    Quest UpdateQuest(const Update& update) const;

    friend bool operator==(const Quest&, const Quest&) = default;
};

}  // namespace Korvane::Tallorin::Stories::Dtos
