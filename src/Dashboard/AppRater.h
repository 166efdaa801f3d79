#pragma once

#include <memory>

#include "Platform/Rx/Rx.h"
#include "Shell/Registry/RateApp.h"

namespace Korvane::Tallorin::Dashboard {

// The dashboard's side of the rating cooldown: its check, store-page and reset inputs reach the rating service.
class AppRater {
public:
    AppRater(const Rx::Observable<Rx::Unit>& check, const Rx::Observable<Rx::Unit>& show,
             const Rx::Observable<Rx::Unit>& reset, std::shared_ptr<Shell::Registry::RateApp> rateApp);
    ~AppRater();
    AppRater(const AppRater&) = delete;
    AppRater& operator=(const AppRater&) = delete;

    // Shared: the cooldown is over and the prompt may open.
    const Rx::Observable<Rx::Unit>& OnShowPreAppRater() const { return onShowPreAppRater_; }

private:
    Rx::CompositeDisposable own_;
    Rx::Observable<Rx::Unit> onShowPreAppRater_;
};

}  // namespace Korvane::Tallorin::Dashboard
