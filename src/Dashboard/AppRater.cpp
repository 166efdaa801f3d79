/*
 * Forwards three input streams to the rating service and offers its readiness signal as one shared
 * stream. The subscriptions capture the service by shared pointer, so it lives at least as long as
 * they do.
 */
#include "Dashboard/AppRater.h"

namespace Korvane::Tallorin::Dashboard {

AppRater::AppRater(const Rx::Observable<Rx::Unit>& check, const Rx::Observable<Rx::Unit>& show,
                   const Rx::Observable<Rx::Unit>& reset, std::shared_ptr<Shell::Registry::RateApp> rateApp)
    : onShowPreAppRater_(rateApp->OnRateAppReady().Share()) {
    own_.Add(check.Subscribe([rateApp] { rateApp->CheckRateUsCooldown(); }));
    own_.Add(show.Subscribe([rateApp] { rateApp->Show(); }));
    own_.Add(reset.Subscribe([rateApp] { rateApp->Reset(); }));
}

AppRater::~AppRater() {
    own_.Dispose();
}

}  // namespace Korvane::Tallorin::Dashboard
