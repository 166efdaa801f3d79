#pragma once

#include <map>
#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The panel of the countdown before a round: the match round or the story's title and medal, and the board's
// language. While it shows, the pause and help buttons are greyed out and the power-ups and rotation hidden.
class PreGameView final : public Korvane::Engine::Component {
public:
    static constexpr const char* RoundKey = "kv3_round_gameplay";
    static constexpr const char* PirateKey = "kv3_event_dorvik_title";
    static constexpr const char* KingKey = "kv3_event_kingtarvo_title";
    static constexpr const char* QueenKey = "kv3_event_queenbrisela_title";
    static constexpr const char* NinjaKey = "kv3_event_kenzaro_title";
    static constexpr const char* WizardKey = "kv3_event_telmar_title";

    // Scene settings.
    std::shared_ptr<Ui::Text> Round;
    std::shared_ptr<Ui::Text> League;
    std::shared_ptr<Ui::Text> Language;
    std::shared_ptr<Ui::Image> Icon;
    Ui::Sprite Lightning;
    Ui::Sprite PirateBronzeLeague;
    Ui::Sprite KingBronzeLeague;
    Ui::Sprite QueenBronzeLeague;
    Ui::Sprite NinjaBronzeLeague;
    Ui::Sprite WizardBronzeLeague;
    std::shared_ptr<Korvane::Engine::GameObject> DisabledPause;
    std::shared_ptr<Korvane::Engine::GameObject> EnabledPause;
    std::shared_ptr<Korvane::Engine::GameObject> DisabledHelp;
    std::shared_ptr<Korvane::Engine::GameObject> EnabledHelp;
    std::shared_ptr<Korvane::Engine::GameObject> Powerups;
    std::shared_ptr<Korvane::Engine::GameObject> Rotate;
    // The length of the countdown in seconds.
    float CountDownTime = 3.0f;

    PreGameView();

    void Show();
    void Hide();
    // "Round 2".
    void UpdateRound(int round);
    // The story's title and medal; KeyNotFoundError for a bronze tag that is no story's.
    void UpdateLeague(const std::string& tag);
    // The name of the board's language.
    void UpdateLanguage(const std::string& language);

private:
    const Ui::Sprite& Medal(const std::string& tag) const;

    // Story tag to title key.
    const std::map<std::string, std::string, std::less<>> eventKeys_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
