#pragma once

#include <map>
#include <memory>

#include "Common/Metagame/PowerUp.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The bar of the five power-up buttons: how many of each the player owns, which one was pressed, the
// greyed-out buttons while a power-up runs or none is left, the cooldown fills and the empty badges.
class PowerUpsView final : public Korvane::Engine::Component {
public:
    using PowerUp = Metagame::Domain::Services::Dto::PowerUp;
    using Counts = std::map<PowerUp, int>;

    // Scene settings.
    std::shared_ptr<Ui::Button> MarkWord;
    std::shared_ptr<Ui::Button> DoubleScore;
    std::shared_ptr<Ui::Button> SuggestWord;
    std::shared_ptr<Ui::Button> TimeFreeze;
    std::shared_ptr<Ui::Button> GrantWords;
    std::shared_ptr<Ui::Image> DoubleScoreFill;
    std::shared_ptr<Ui::Image> SuggestWordFill;
    std::shared_ptr<Ui::Image> TimeFreezeFill;
    std::shared_ptr<Ui::Image> GrantWordsFill;
    std::shared_ptr<Ui::Text> MarkWordAmount;
    std::shared_ptr<Ui::Text> DoubleScoreAmount;
    std::shared_ptr<Ui::Text> SuggestWordAmount;
    std::shared_ptr<Ui::Text> TimeFreezeAmount;
    std::shared_ptr<Ui::Text> GrantWordsAmount;
    std::shared_ptr<Korvane::Engine::GameObject> NoDoubleScore;
    std::shared_ptr<Korvane::Engine::GameObject> NoTimeFreeze;
    std::shared_ptr<Korvane::Engine::GameObject> NoSuggestWords;
    std::shared_ptr<Korvane::Engine::GameObject> NoGrantedWords;

    // The pressed button's kind; each read makes a new merged stream.
    Rx::Observable<PowerUp> OnUsePowerUp() const;

    // Round start: a button is operable exactly when some are left; the badges follow the counts.
    void Initialize();
    // Kinds missing from the map keep their state. A count never makes a greyed-out button operable.
    void UpdatePowerUps(const Counts& powerUps);
    void ResetButtons();

    void ActivateMarkWordInput();
    void DeactivateMarkWordInput();
    void ActivateDoubleScoreInput();
    void DeactivateDoubleScoreInput();
    void ActivateSuggestWordInput();
    void DeactivateSuggestWordInput();
    void ActivateTimeFreezeInput();
    void DeactivateTimeFreezeInput();
    void ActivateGrantWordsInput();
    void DeactivateGrantWordsInput();
    void UpdateDoubleScoreCooldown(float amount);
    void UpdateSuggestWordCooldown(float amount);
    void UpdateTimeFreezeCooldown(float amount);
    void UpdateGrantWordsCooldown(float amount);
    // The power-up has no word left: the button stays greyed out until ResetButtons.
    void DisableMarkWordButton();
    void DisableSuggestWordButton();
    void DisableGrantWordButton();

    int Count(PowerUp powerUp) const;

private:
    void UpdatePowerUp(PowerUp powerUp, int amount);

    int markWordAmount_ = 0;
    int doubleScoreAmount_ = 0;
    int suggestWordAmount_ = 0;
    int timeFreezeAmount_ = 0;
    int grantWordsAmount_ = 0;
    bool blockMarkWord_ = false;
    bool blockGrantWords_ = false;
    bool blockSuggestWords_ = false;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
