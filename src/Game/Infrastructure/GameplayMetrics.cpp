/*
 * Translates gameplay events into named metrics with text properties and hands them to the metrics
 * service.
 */
#include "Game/Infrastructure/GameplayMetrics.h"

#include <string>

namespace Korvane::Tallorin::Game::Infrastructure {

namespace {
using Metagame::Domain::Services::Dto::PowerUp;

std::string PowerUpId(PowerUp type) {
    switch (type) {
        case PowerUp::MarkWord:
            return "mark_word";
        case PowerUp::DoubleScore:
            return "double_score";
        case PowerUp::SuggestWords:
            return "suggest_words";
        case PowerUp::TimeFreeze:
            return "time_freeze";
        case PowerUp::GrantWords:
            return "grant_words";
    }
    // Reached only by a value matching no enumerator above, such as one cast from an integer; the
    // switch has no default, which lets compilers warn about an unhandled new power-up.
    throw PowerUpNotFoundError();
}
}  // namespace

void GameplayMetrics::PowerUpConsumed(PowerUp type) {
    // The id is worked out before PublishMetric is called, so a throw leaves no half-described
    // event.
    Analytics::Data::Properties properties({{"pu_type", PowerUpId(type)}});
    service_->PublishMetric("gmp_powerup_use", properties);
}

void GameplayMetrics::PlayGame(int turnToPlay) {
    service_->PublishMetric("gmp_play_game",
                            Analytics::Data::Properties({{"turn_number", std::to_string(turnToPlay)}}));
}

}  // namespace Korvane::Tallorin::Game::Infrastructure
