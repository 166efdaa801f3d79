#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Native/DynamicLinks.h"
#include "Platform/Rx/Scheduler.h"
#include "Services/Friends/FriendLinkService.h"

namespace Korvane::Tallorin::Services::Friends::Infrastructure {

// Invitation links through the platform's dynamic-link service: the long link names both applications and the
// invite deep link; the service's short form of it is what the player shares, or the long link itself when the
// shortening fails. The service's answer is handed to the main thread before the stream yields it.
class FriendDynamicLink final : public FriendLinkService {
public:
    static constexpr std::string_view Link = "http://invite?id=";
    static constexpr std::string_view Isi = "482915736";
    static constexpr std::string_view BundleIdAndroid = "com.korvane.lumbrique.lite";
    static constexpr std::string_view BundleIdIos = "com.korvane.quindaretos";
    static constexpr std::string_view SettingsPath = "Settings/Friends";

    // The application's dynamic-link domain from the friends settings, the device's service and the current
    // host's main thread.
    FriendDynamicLink();
    FriendDynamicLink(std::string schema, Native::DynamicLinks& links, std::shared_ptr<Rx::MainThreadQueue> mainThread);

    Rx::Observable<std::string> GetFriendInviteLink(const std::string& inviteCode) override;

    // The invite code goes in percent-encoded as one URI component, so that it cannot add parameters to the
    // long link; codes of letters and digits stand as they are.
    std::string LongLink(std::string_view inviteCode) const;
    const std::string& Schema() const { return schema_; }

    // The domain from the settings; ResourceFormatError when they are missing or hold no text there.
    static std::string SchemaSetting();

private:
    std::string schema_;
    Native::DynamicLinks& links_;
    std::shared_ptr<Rx::MainThreadQueue> mainThread_;
};

}  // namespace Korvane::Tallorin::Services::Friends::Infrastructure
