#pragma once

namespace Korvane::Tallorin::Shell::Registry {

// The text translation service of the registry. The game screen only hands it on to the daily missions.
class LocalizationService {
public:
    virtual ~LocalizationService() = default;
};

}  // namespace Korvane::Tallorin::Shell::Registry
