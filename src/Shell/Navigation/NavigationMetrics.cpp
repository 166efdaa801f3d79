#include "Shell/Navigation/NavigationMetrics.h"

namespace Korvane::Tallorin::Shell::Navigation {

using Analytics::Data::Properties;

std::string NavigationMetrics::ToString(FromLocation from) {
    return from == FromLocation::gameplay ? "gameplay" : "matchesList";
}

void NavigationMetrics::NavigateToMatchSummary(FromLocation from) {
    metricsService_->PublishMetric("nav_match_summary", Properties({{"from_location", ToString(from)}}));
}

void NavigationMetrics::TutorialClassicGameplaySeen() {
    Publish("nav_tutorial_classic_gameplay");
}

void NavigationMetrics::TutorialClassicDoubleSeen() {
    Publish("nav_tutorial_classic_double");
}

void NavigationMetrics::TutorialClassicTripleSeen() {
    Publish("nav_tutorial_classic_triple");
}

void NavigationMetrics::Publish(const std::string& name) {
    metricsService_->PublishMetric(name, Properties());
}

}  // namespace Korvane::Tallorin::Shell::Navigation
