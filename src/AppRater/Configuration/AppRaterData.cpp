/*
 * Builds the rating dialog's texts, passing each through one check before it is stored.
 */
#include "AppRater/Configuration/AppRaterData.h"

#include "AppRater/Domain/Errors/ArgumentError.h"

namespace Korvane::AppRater::Configuration {

namespace {
// Takes and returns the text by value, so the check fits inside an initialiser.
std::string Checked(std::string text, const char* name) {
    if (text.empty()) throw Domain::Errors::ArgumentError("{" + std::string(name) + "} cannot be null or empty.", name);
    return text;
}
}  // namespace

// Members are initialised in the order the class declares them, which decides the text reported
// first.
AppRaterData::AppRaterData(std::string title, std::string message, std::string rateNowLabel,
                           std::string rateLaterLabel, std::string notNowLabel)
    : title_(Checked(std::move(title), "title")),
      message_(Checked(std::move(message), "message")),
      rateNowLabel_(Checked(std::move(rateNowLabel), "rateNowLabel")),
      rateLaterLabel_(Checked(std::move(rateLaterLabel), "rateLaterLabel")),
      notNowLabel_(Checked(std::move(notNowLabel), "notNowLabel")) {}

}  // namespace Korvane::AppRater::Configuration
