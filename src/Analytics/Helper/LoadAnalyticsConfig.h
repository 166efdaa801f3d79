#pragma once

#include <string>
#include <string_view>

#include "Platform/Error.h"

namespace Korvane::Analytics::Helper {

// The analytics configuration file could not be read.
class AnalyticsConfigError final : public Korvane::Error {
public:
    explicit AnalyticsConfigError(const std::string& path) : Korvane::Error("Could not read " + path) {}
    std::string_view TypeName() const override { return "AnalyticsConfigError"; }
};

// Reads the analytics configuration file whole; nothing parses it.
class LoadAnalyticsConfig {
public:
    // Relative to the working directory.
    static constexpr std::string_view Path = "Data/analytics-config.yml";

    // The file's whole text; AnalyticsConfigError when it cannot be read.
    std::string Execute() const;
};

}  // namespace Korvane::Analytics::Helper
