/*
 * Derives changed copies of a quest, all made by UpdateQuest, and leaves the quest they are called
 * on as it was. SetCanBeBought reads IsBought, so SetIsBought must come earlier in a chain of
 * calls.
 */
#include "Stories/Dtos/Quest.h"

#include <algorithm>

namespace Korvane::Tallorin::Stories::Dtos {

Quest Quest::SetIsBought(const std::vector<std::string>& boughtIds) const {
    return UpdateQuest({.IsBought = std::find(boughtIds.begin(), boughtIds.end(), Id) != boughtIds.end()});
}

// With 100 coins a price of 100 gives true and 101 gives false; a bought quest gives false at any
// price.
Quest Quest::SetCanBeBought(std::int32_t price, std::int32_t availableCoins) const {
    return UpdateQuest({.CanBeBought = !IsBought && availableCoins >= price});
}

Quest Quest::MarkLastAsStoryCompleter() const {
    return UpdateQuest({.CompletesStory = true});
}

Quest Quest::UpdateQuest(const Update& update) const {
    Quest copy = *this;
    if (update.IsBought) copy.IsBought = *update.IsBought;
    if (update.CanBeBought) copy.CanBeBought = *update.CanBeBought;
    if (update.CompletesStory) copy.CompletesStory = *update.CompletesStory;
    if (update.Status) copy.Status = *update.Status;
    return copy;
}

}  // namespace Korvane::Tallorin::Stories::Dtos
