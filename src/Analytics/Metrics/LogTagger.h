#pragma once

#include <string>

#include "Analytics/Taggers/Tagger.h"

namespace Korvane::Generic::Metrics {

// Writes every event, purchase and user change to the engine's console log. A purchase's receipt and signature
// are cut as the request log cuts tokens.
class LogTagger final : public Analytics::Taggers::Tagger {
public:
    static constexpr const char* TaggerId = "LogTagger";

    std::string Id() const override { return TaggerId; }
    void TagEvent(const std::string& eventKey, const Analytics::Data::Properties& properties) override;
    void RevenueTagEvent(const Analytics::Data::RevenueProperties& revenue) override;
    void UpdateUserInfo(const Analytics::User::UserInfo& userInfo) override;
};

}  // namespace Korvane::Generic::Metrics
