#pragma once

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Dashboard::Surface {

// The dashboard frame as navigation drives it: its three tabs and how much of it a route closes.
class DashboardPresenter {
public:
    virtual ~DashboardPresenter() = default;
    // The home tab (banner "banner_dashboard"); also signals the dashboard's ready stream.
    virtual void PresentWithHome() = 0;
    // The matches tab (banner "banner_matches").
    virtual void PresentWithMatches() = 0;
    // The shop tab (no banner).
    virtual void PresentWithShop() = 0;
    // PresentWithHome, then the home theme restarted.
    virtual void PresentWithHomeAndResetBGM() = 0;
    // Hides the tab views, the top bar and the busy screen.
    virtual void Close() = 0;
    // Close, and the dashboard view and the navigation bar too.
    virtual void CloseAll() = 0;
    // Hides the shop and matches views and the busy screen.
    virtual void CloseShopAndMatches() = 0;

    // A tab chosen on the navigation bar.
    virtual Rx::Observable<Rx::Unit> OnHomeSelected() const = 0;
    virtual Rx::Observable<Rx::Unit> OnShopSelected() const = 0;
    virtual Rx::Observable<Rx::Unit> OnMatchesSelected() const = 0;
};

}  // namespace Korvane::Tallorin::Dashboard::Surface
