#pragma once

#include <memory>
#include <string>

#include "Analytics/MetricsService.h"

namespace Korvane::Tallorin::Shell::Navigation {

// The navigation events of the screens that the game screen opens or shows.
class NavigationMetrics {
public:
    // Where the match summary was opened from; sent by its name.
    enum class FromLocation { gameplay = 0, matchesList = 1 };

    explicit NavigationMetrics(std::shared_ptr<Generic::Metrics::MetricsService> metricsService)
        : metricsService_(std::move(metricsService)) {}

    // "nav_match_summary" with "from_location".
    void NavigateToMatchSummary(FromLocation from);
    // "nav_tutorial_classic_gameplay", "nav_tutorial_classic_double", "nav_tutorial_classic_triple".
    void TutorialClassicGameplaySeen();
    void TutorialClassicDoubleSeen();
    void TutorialClassicTripleSeen();

    static std::string ToString(FromLocation from);

private:
    void Publish(const std::string& name);

    std::shared_ptr<Generic::Metrics::MetricsService> metricsService_;
};

}  // namespace Korvane::Tallorin::Shell::Navigation
