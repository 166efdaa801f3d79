/*
 * Turns each analytics call into one console line that starts with "Metrics: ". Entries writes a
 * bag as text, and Shortened cuts the receipt and its signature before they join the line.
 */
#include "Analytics/Metrics/LogTagger.h"

#include <fmt/format.h>

#include "Foundation/Logging/Console.h"
#include "Foundation/Web/Masking.h"

namespace Korvane::Generic::Metrics {

namespace {

// "key = value" for every entry, joined with ", ".
std::string Entries(const Analytics::Data::Properties& properties) {
    std::string text;
    for (const auto& [key, value] : properties) {
        // The text is empty only before the first entry, because each entry adds at least " = ".
        // Entries a=1 and b=2 give "a = 1, b = 2".
        if (!text.empty()) text += ", ";
        text += key;
        text += " = ";
        text += Analytics::Data::ToText(value);
    }
    return text;
}

// An absent receipt or signature gives an empty text, so its label stays in the line with nothing
// after it.
std::string Shortened(const Maybe<std::string>& secret) {
    return secret ? Web::Client::Masking::Cut(*secret) : std::string();
}

}  // namespace

void LogTagger::TagEvent(const std::string& eventKey, const Analytics::Data::Properties& properties) {
    Logger::Console::Log("Metrics:  " + eventKey + ": " + Entries(properties) + " ");
}

void LogTagger::RevenueTagEvent(const Analytics::Data::RevenueProperties& revenue) {
    Logger::Console::Log(fmt::format("{0}: price={1}, product id={2}, ",
                                     "Metrics: ", Analytics::Data::ToText(revenue.Price), revenue.ProductId) +
                         fmt::format("quantity={0}, receipt={1}, ", revenue.Quantity, Shortened(revenue.Receipt)) +
                         "receipt signature=" + Shortened(revenue.ReceiptSignature));
}

void LogTagger::UpdateUserInfo(const Analytics::User::UserInfo& userInfo) {
    Logger::Console::Log("Metrics:  User Id: " + userInfo.Id() + ", " + Entries(userInfo.Properties()));
}

}  // namespace Korvane::Generic::Metrics
