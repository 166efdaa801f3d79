/*
 * Imitates the rating dialog with console output, showing it only when enough calls have been
 * counted.
 */
#include "AppRater/Domain/Providers/AppRaterEditor.h"

#include "Foundation/Logging/Console.h"

namespace Korvane::AppRater::Domain::Providers {

namespace Console = Generic::Logger::Console;

// Leaves the running count as it is.
void AppRaterEditor::Configure(const std::string&, std::int32_t attemptsToShow) {
    Console::Log("Editor App Rater Configured");
    attemptToShow_ = attemptsToShow;
}

void AppRaterEditor::ShowWith(const Configuration::AppRaterData& data) {
    // With 3 configured, two calls raise the count to 2 and the third shows, as 2 >= 3 - 1. With 1
    // or less every call shows.
    if (!ShouldShowAppRater()) {
        IncrementAttempts();
        return;
    }
    ResetAttempts();
    Console::Log("Showing App rater with: ");
    Console::Log("Title: " + data.Title());
    Console::Log("Message: " + data.Message());
    Console::Log("RateNowLabel: " + data.RateNowLabel());
    Console::Log("RateLaterLabel: " + data.RateLaterLabel());
    Console::Log("NotNowLabel: " + data.NotNowLabel());
}

}  // namespace Korvane::AppRater::Domain::Providers
