#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Authentication/Platform/AppleSignIn/Engine/AppleSignInModule.h"
#include "Authentication/Platform/SharedAccount/AndroidSharedCredentials.h"
#include "Foundation/Logging/LogTool.h"
#include "Notifications/Game/PushNotifications.h"
#include "Platform/Engine/Host.h"
#include "Platform/Native/AndroidBridge.h"
#include "Platform/Native/FacebookSdk.h"
#include "Platform/Native/SharedAccountPlugin.h"
#include "Platform/Native/SignInWithApple.h"
#include "Services/Infrastructure/AccountSettings.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "Services/Infrastructure/EngineAdsDisabler.h"
#include "Services/Infrastructure/EngineAppleLogin.h"
#include "Services/Infrastructure/HttpSocialService.h"

namespace Korvane::Tallorin::Authentication::Testing {

using Services::Dtos::User;

// The device's push registration: a token, or a refusal, counted.
class ScriptedPush final : public Services::PushNotifications {
public:
    Rx::Observable<std::string> Register() override {
        // Defer runs this body once per subscription, not when Register is called. A test may
        // therefore change the token or the refusal after a use case has been composed, and a
        // retry counts as another registration. The body holds a bare this, so the fake has to
        // outlive the stream.
        return Rx::Observable<std::string>::Defer([this] {
            ++registrations;
            if (refuse) return Rx::Observable<std::string>::Throw(std::runtime_error("push registration refused"));
            return Rx::Observable<std::string>::Return(token);
        });
    }
    Rx::Observable<Services::Infrastructure::PushNotification::Notification> OnNotificationTapped() override {
        // Emits nothing and does not complete, so a subscriber simply stays silent.
        return Rx::Observable<Services::Infrastructure::PushNotification::Notification>::Never();
    }
    void ReadyToProcessNotifications() override {}

    std::string token = "push-token-7";
    bool refuse = false;
    int registrations = 0;
};

// The stored credentials, with the users saved through it recorded in order.
class SavesRecorded final : public Services::CredentialsService {
public:
    explicit SavesRecorded(std::shared_ptr<Services::CredentialsService> stored) : stored_(std::move(stored)) {}
    std::int64_t UserId() override { return stored_->UserId(); }
    Maybe<User> Credentials() override { return stored_->Credentials(); }
    void Clear() override { stored_->Clear(); }
    // The user is recorded before the call goes on, so a save that throws in the real store is
    // still listed. The other methods forward unchanged.
    void Save(const User& user) override {
        saved.push_back(user);
        stored_->Save(user);
    }
    void SetCredentialsHasPassword() override { stored_->SetCredentialsHasPassword(); }
    void SetNotificationId(const std::string& id) override { stored_->SetNotificationId(id); }
    std::string GetNotificationId() override { return stored_->GetNotificationId(); }
    bool HasNotificationId() override { return stored_->HasNotificationId(); }
    std::string GetRefreshToken() override { return stored_->GetRefreshToken(); }
    void SetJwtToken(const std::string& token) override { stored_->SetJwtToken(token); }
    void SetRefreshToken(const std::string& token) override { stored_->SetRefreshToken(token); }

    std::vector<User> saved;

private:
    std::shared_ptr<Services::CredentialsService> stored_;
};

// The log-in use cases' ground: the client layer over the local backend, the push registration, the maker's
// shared-account library on its device stand-in, and the use cases' error observer, recorded.
class AuthenticationFixture : public Services::Infrastructure::Testing::ClientLayerFixture {
protected:
    void SetUp() override {
        ClientLayerFixture::SetUp();
        Native::Android::JavaVm::Device().Reset();
        // A subject passes on only what comes after the subscription, so this has to be in place
        // before a test runs a use case that reports to it.
        errorLog = errors.AsObservable().Subscribe([this](const std::exception_ptr& e) { errorsSeen.push_back(e); });
    }
    void TearDown() override {
        // The callback writes into this fixture, so it is cut off before the layers below are
        // taken down.
        errorLog.Dispose();
        Native::Android::JavaVm::Device().Reset();
        ClientLayerFixture::TearDown();
    }

    // What another of the maker's apps left on the device.
    static void ShareAccount(const std::string& email, const std::string& installation) {
        auto plugin = Native::Android::SharedAccountPlugin::Device();
        plugin->SetMail(Native::Android::ScriptedText::Text(email));
        // The key is the one the reading class declares, so the writer here and the reader under
        // test cannot drift apart.
        plugin->Store(Korvane::Credentials::AndroidSharedCredentials::InstallationIdKey, installation);
    }
    // Pumps until no transfer is under way: every step of the attempts has run.
    void Settle() {
        // Looks at transfers alone. Work queued on a host's main thread is not waited for; the
        // derived fixture has SettleAll for that.
        PumpUntil([this] { return facility.ActiveTransfers() == 0; });
    }
    // Counts over everything recorded since SetUp; the list is not emptied between two attempts in
    // one test.
    template <class E>
    int ErrorsOf() const {
        int count = 0;
        for (const auto& error : errorsSeen) count += IsError<E>(error) ? 1 : 0;
        return count;
    }
    // A member of the last body sent to the path.
    std::string SentMember(const std::string& pathEnd, const std::string& member) const {
        const auto sent = RequestsTo(pathEnd);
        if (sent.empty()) return "<nothing sent>";
        return nlohmann::json::parse(sent.back().Body).value(member, std::string("<none>"));
    }

    // Runs while the fixture is constructed, before SetUp, and wraps the store that the base holds
    // at that moment. Pointing credentials at another store later would not change what is
    // wrapped.
    std::shared_ptr<SavesRecorded> saves = std::make_shared<SavesRecorded>(credentials);
    std::shared_ptr<ScriptedPush> push = std::make_shared<ScriptedPush>();
    std::shared_ptr<Korvane::Credentials::SharedCredentials> shared =
        std::make_shared<Korvane::Credentials::AndroidSharedCredentials>();
    Rx::Subject<std::exception_ptr> errors;
    std::vector<std::exception_ptr> errorsSeen;
    Rx::Disposable errorLog;
};

// Swallows the log's text, so log output does not depend on a text element being there.
class NoLogText final : public Generic::Logger::LogTool::LogText {
public:
    void SetText(const std::string&) override {}
};

// With the social and second sign-ins too (their device stand-ins answer on the host's main thread), and the
// ads-free flag of the account settings.
class SignInFixture : public AuthenticationFixture {
protected:
    void SetUp() override {
        AuthenticationFixture::SetUp();
        Generic::Logger::LogTool::SetLogger(std::make_shared<NoLogText>());
        Native::FacebookSdk::Device().Reset();
        Native::SignInWithApple::Reset();
        // The path prefix tells the local backend's services apart: a settings request arrives as
        // "/ixtal/account-settings".
        const Services::Infrastructure::AccountSettings settings(backend.BaseUrl() + "/ixtal");
        social = std::make_shared<Services::Infrastructure::HttpSocialService>(jwtClient, authenticated, credentials,
                                                                               *ixtal, settings, *monolith);
        apple = std::make_shared<Services::Infrastructure::EngineAppleLogin>(jwtClient, *ixtal, preferences);
        adsFree = std::make_shared<Services::Infrastructure::EngineAdsDisabler>(authenticated, settings);
        host.RunFrame(0.02f);
    }
    void TearDown() override {
        AppleSignIn::Engine::AppleSignInModule::Reset();
        Native::SignInWithApple::Reset();
        Native::FacebookSdk::Device().Reset();
        AuthenticationFixture::TearDown();
    }
    // Frames and transfers until nothing is pending on either.
    void SettleAll() {
        // The condition itself runs a frame each time it is asked, so waiting also moves the
        // host's time on. Both counts have to be zero in the same check, because a finished
        // transfer can queue main-thread work and that work can start another transfer.
        PumpUntil([this] {
            host.RunFrame(0.02f);
            return facility.ActiveTransfers() == 0 && host.MainThread()->Pending() == 0;
        });
    }
    static void CancelFacebookDialog() {
        // Starting from the default script changes the log-in outcome and leaves the rest of the
        // dialog's behaviour as it was.
        auto script = Native::FacebookSdk::Script::Default();
        script.LogIn = Native::FacebookSdk::LogInOutcome::Cancelled;
        Native::FacebookSdk::Device().SetScript(script);
    }
    // The backend requests, as their paths, from the given one on.
    std::vector<std::string> PathsSince(std::size_t first) const {
        std::vector<std::string> paths;
        const auto requests = backend.Requests();
        for (std::size_t i = first; i < requests.size(); ++i)
            paths.push_back(requests[i].Method + " " + requests[i].Path);
        return paths;
    }

    Korvane::Engine::Host host;
    std::shared_ptr<Services::Infrastructure::HttpSocialService> social;
    std::shared_ptr<Services::Infrastructure::EngineAppleLogin> apple;
    std::shared_ptr<Services::Infrastructure::EngineAdsDisabler> adsFree;
};

}  // namespace Korvane::Tallorin::Authentication::Testing
