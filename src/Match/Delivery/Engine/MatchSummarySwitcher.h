#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

// The summary's look.
enum class MatchStatus { WON = 0, LOST = 1, REJECTED = 2, ACTIVE = 3 };

// One look: the background colour, the chest picture and the title shown.
struct MatchSummaryStatus {
    Korvane::Engine::Color Colour;
    Ui::Sprite ChestSprite;
    std::shared_ptr<Korvane::Engine::GameObject> Title;
};

// Switches the summary between its four looks.
class MatchSummarySwitcher final : public Korvane::Engine::Component {
public:
    using ObjectPtr = std::shared_ptr<Korvane::Engine::GameObject>;

    // Scene settings.
    std::shared_ptr<Ui::Button> Resign, Reject;
    ObjectPtr ChestLock, RoundsTitle, WonTitle, LostTitle, RejectedTitle;
    std::shared_ptr<Ui::Image> Background, Chest;
    Korvane::Engine::Color Won, Lost, Rejected, Active;
    Ui::Sprite ChestInProgress, ChestWon, ChestLost, ChestEmpty;

    // Builds the four looks from the scene settings.
    void Initialize();
    void SetLook(MatchStatus status);
    void SetEmptyChest();

    const MatchSummaryStatus& Look(MatchStatus status) const;

private:
    void SetEnded();

    MatchSummaryStatus wonStatus_, lostStatus_, rejectedStatus_, activeStatus_;
};

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
