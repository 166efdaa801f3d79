#pragma once

#include <memory>

#include "Platform/Rx/Rx.h"
#include "Services/CredentialsService.h"

namespace Korvane::Tallorin::Authentication::Delivery::Presentation {

// Decides, right after navigation is set up, whether the first screen is a match chosen from a notification, and
// where to go once a no-connection error has been accepted. Its event subjects are one set for the process.
class StartUpPresenter {
public:
    // How long a match chosen from a notification may take to arrive after the start.
    static constexpr double SelectionWindow = 0.125;  // seconds

    // The window is timed on the scheduler (the host's frame clock unless given).
    explicit StartUpPresenter(std::shared_ptr<Services::CredentialsService> credentials,
                              Rx::SchedulerPtr scheduler = nullptr);
    ~StartUpPresenter();
    StartUpPresenter(const StartUpPresenter&) = delete;
    StartUpPresenter& operator=(const StartUpPresenter&) = delete;

    Rx::Observer<Rx::Unit> SelectMatch() const;
    Rx::Observable<Rx::Unit> OnMatchSelected() const;
    Rx::Observable<Rx::Unit> OnPresentDashboard() const;
    Rx::Observable<Rx::Unit> OnPresentAuthentication() const;
    Rx::Observable<Rx::Unit> OnPresentDashboardFromNoConnection() const;

    // The target is chosen now by the stored credentials; a selection within the window is sent again into the
    // selections instead, and otherwise the target gets one event when the window closes.
    void Start();
    // The dashboard when credentials are stored now, else the authentication screens.
    void RecoverNoConnection();

private:
    std::shared_ptr<Services::CredentialsService> credentials_;
    Rx::SchedulerPtr scheduler_;
    Rx::SerialDisposable race_;
};

}  // namespace Korvane::Tallorin::Authentication::Delivery::Presentation
