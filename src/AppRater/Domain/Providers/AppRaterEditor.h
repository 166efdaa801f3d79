#pragma once

#include "AppRater/Domain/Providers/IAppRaterProvider.h"

namespace Korvane::AppRater::Domain::Providers {

// The editor's simulation: counts the attempts and writes the dialog's texts to the console when it would show.
class AppRaterEditor final : public IAppRaterProvider {
public:
    // Logs "Editor App Rater Configured" and keeps the attempts.
    void Configure(const std::string& appId, std::int32_t attemptsToShow) override;
    // Shows (and starts counting again) once the attempts so far reach the configured number minus 1; otherwise
    // only counts the attempt.
    void ShowWith(const Configuration::AppRaterData& data) override;

    bool ShouldShowAppRater() const { return currentAttempts_ >= attemptToShow_ - 1; }
    void IncrementAttempts() { ++currentAttempts_; }
    void ResetAttempts() { currentAttempts_ = 0; }
    std::int32_t CurrentAttempts() const { return currentAttempts_; }

private:
    std::int32_t attemptToShow_ = 0;
    std::int32_t currentAttempts_ = 0;
};

}  // namespace Korvane::AppRater::Domain::Providers
