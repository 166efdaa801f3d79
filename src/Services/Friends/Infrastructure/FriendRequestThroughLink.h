#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Maybe.h"
#include "Platform/Native/DynamicLinks.h"
#include "Platform/Rx/Rx.h"
#include "Services/Friends/FriendRequestService.h"

namespace Korvane::Tallorin::Services::Friends::Infrastructure {

// Hears the invitation links that open the application, from the first time the dashboard is ready on. The link
// handler is registered once, however often the dashboard becomes ready again. A link is reported only when it
// is the invite deep link ("http://invite?id=" and the code) with a code of 1 to 64 letters, digits, "-" or "_";
// any other link is written to the log, cut, and dropped. The platform raises its event on a thread of its own:
// the link is handed to the main thread before anything reads it.
class FriendRequestThroughLink final : public FriendRequestService {
public:
    static constexpr std::size_t LongestInviteCode = 64;

    // The device's dynamic-link service and the current host's main thread.
    FriendRequestThroughLink();
    FriendRequestThroughLink(Native::DynamicLinks& links, std::shared_ptr<Rx::MainThreadQueue> mainThread);
    ~FriendRequestThroughLink() override;
    FriendRequestThroughLink(const FriendRequestThroughLink&) = delete;
    FriendRequestThroughLink& operator=(const FriendRequestThroughLink&) = delete;

    Rx::Observer<Rx::Unit> DashboardReady() const override { return onDashboardReady_.AsObserver(); }
    Rx::Observable<std::string> OnFriendReceived() const override;

    // The invite code of a received link's URL; absent for any other link.
    static Maybe<std::string> InviteCodeOf(std::string_view url);

private:
    struct State;
    void Listen();

    Native::DynamicLinks& links_;
    std::shared_ptr<Rx::MainThreadQueue> mainThread_;
    std::shared_ptr<State> state_;
    Rx::Subject<Rx::Unit> onDashboardReady_;
    Rx::Disposable readiness_;
    Maybe<std::int64_t> handler_;
};

}  // namespace Korvane::Tallorin::Services::Friends::Infrastructure
