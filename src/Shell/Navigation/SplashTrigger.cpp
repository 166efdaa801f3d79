/*
 * Sends the splash-visit event when the component starts, or nothing when no metrics service was
 * set.
 */
#include "Shell/Navigation/SplashTrigger.h"

#include "Shell/Navigation/NavigationMetrics.h"

namespace Korvane::Tallorin::Shell::Navigation {

void SplashTrigger::Start() {
    if (MetricsService) NavigationMetrics(MetricsService).SplashScreenVisited();
}

}  // namespace Korvane::Tallorin::Shell::Navigation
