#pragma once

#include <string>

namespace Korvane::AppRater::Configuration {

// The five texts of the rating dialog, each checked at construction.
class AppRaterData {
public:
    // Domain::Errors::ArgumentError "{name} cannot be null or empty." for the first empty text, in the order title,
    // message, rateNowLabel, rateLaterLabel, notNowLabel.
    AppRaterData(std::string title, std::string message, std::string rateNowLabel, std::string rateLaterLabel,
                 std::string notNowLabel);
    static AppRaterData With(std::string title, std::string message, std::string rateNowLabel,
                             std::string rateLaterLabel, std::string notNowLabel) {
        return AppRaterData(std::move(title), std::move(message), std::move(rateNowLabel), std::move(rateLaterLabel),
                            std::move(notNowLabel));
    }

    const std::string& Title() const { return title_; }
    const std::string& Message() const { return message_; }
    const std::string& RateNowLabel() const { return rateNowLabel_; }
    const std::string& RateLaterLabel() const { return rateLaterLabel_; }
    const std::string& NotNowLabel() const { return notNowLabel_; }
    friend bool operator==(const AppRaterData&, const AppRaterData&) = default;

private:
    std::string title_;
    std::string message_;
    std::string rateNowLabel_;
    std::string rateLaterLabel_;
    std::string notNowLabel_;
};

}  // namespace Korvane::AppRater::Configuration
