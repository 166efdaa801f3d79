/*
 * Wraps a provider as a single action that passes the dialog's texts on to it.
 */
#pragma once

#include <memory>

#include "AppRater/Domain/Providers/IAppRaterProvider.h"

namespace Korvane::AppRater::Domain::Actions {

// Shows the rating dialog through the provider.
class ShowAppRater {
public:
    static ShowAppRater CreateWith(std::shared_ptr<Providers::IAppRaterProvider> provider) {
        return ShowAppRater(std::move(provider));
    }
    // Const here, yet the provider may change: the editor's one counts attempts in this call.
    void With(const Configuration::AppRaterData& data) const { provider_->ShowWith(data); }

private:
    // Private, so CreateWith is the way in.
    explicit ShowAppRater(std::shared_ptr<Providers::IAppRaterProvider> provider) : provider_(std::move(provider)) {}
    std::shared_ptr<Providers::IAppRaterProvider> provider_;
};

}  // namespace Korvane::AppRater::Domain::Actions
