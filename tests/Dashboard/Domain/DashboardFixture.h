/*
 * Puts a Core together over the game's HTTP services, which talk to a local backend whose world
 * answers the requests. SetUp makes the services and signs a player in, then Build makes the Core,
 * and from there a test triggers its inputs and waits with PumpFor or Settle. FailFirst and Delay
 * change the answer for a single path and leave the others to the world. The ignorable errors are
 * collected here, while the bus for shown errors comes from the base fixture.
 */
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Dashboard/Domain/Core.h"
#include "Match/Domain/Services/BuilderMatchReader.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Services/Infrastructure/AccountSettings.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "Services/Infrastructure/EngineFreeContinue.h"
#include "Services/Infrastructure/EngineInMemoryAccountService.h"
#include "Services/Infrastructure/HttpDashboardService.h"
#include "Services/Infrastructure/HttpFriendsService.h"
#include "Services/Infrastructure/HttpMatchService.h"
#include "Services/Infrastructure/HttpSocialService.h"
#include "Services/Infrastructure/HttpTutorialService.h"
#include "Services/Infrastructure/Matches.h"
#include "Services/Infrastructure/Orvu.h"
#include "Shell/Registry/RateAppService.h"
#include "Stories/Services/HttpBadgeService.h"
#include "Support/Recorder.h"
#include "backend/World/Friends.h"
#include "backend/World/Social.h"

namespace Korvane::Tallorin::Dashboard::Domain::Testing {

using Korvane::Testing::Recorder;
using Tallorin::Services::Dtos::User;

// The support forms opened, by kind and player.
class RecordingSupport final : public Shell::Registry::SupportService {
public:
    void Contact(const User& user) override { opened.push_back("contact " + std::to_string(user.Id)); }
    void Request(const User& user) override { opened.push_back("request " + std::to_string(user.Id)); }
    // Holds entries such as "contact 7" in the order of the calls, so one comparison checks the
    // kind, the player and the order.
    std::vector<std::string> opened;
};

// The dynamic-link service as the device answers it: a link for every code, or a failure.
class ScriptedFriendLinks final : public Tallorin::Services::Friends::FriendLinkService {
public:
    Rx::Observable<std::string> GetFriendInviteLink(const std::string& inviteCode) override {
        // Noted before the failure is decided, so a call that fails still leaves its code here.
        codes.push_back(inviteCode);
        // The failure travels through the stream, as a device error would, and is not thrown at
        // the caller.
        if (fail) return Rx::Observable<std::string>::Throw(std::runtime_error("no link"));
        return Rx::Observable<std::string>::Return("https://tallorin.example/invite?id=" + inviteCode);
    }
    std::vector<std::string> codes;
    // Read on each call, so a test can switch it on after a first success.
    bool fail = false;
};

// The dashboard facade over the game's real services against the local backend, for a signed-in player, with
// both error buses recorded.
class DashboardFixture : public Tallorin::Services::Infrastructure::Testing::ClientLayerFixture {
protected:
    void SetUp() override {
        // Comes first because the backend, the clients and the credentials used below belong to
        // the base fixture.
        ClientLayerFixture::SetUp();
        using namespace Tallorin::Services::Infrastructure;
        const std::string base = backend.BaseUrl();
        const AccountSettings accountSettings(base + "/ixtal");
        // The match and the dashboard service share this one reader.
        const auto reader = std::make_shared<Match::Domain::Services::BuilderMatchReader>();
        matches = std::make_shared<HttpMatchService>(authenticated, Matches(base + "/ixtal"), reader);
        dashboard = std::make_shared<HttpDashboardService>(authenticated, *monolith, reader);
        social = std::make_shared<HttpSocialService>(jwtClient, authenticated, credentials, *ixtal, accountSettings,
                                                     *monolith);
        accounts = std::make_shared<EngineInMemoryAccountService>("prod", preferences);
        continues = std::make_shared<EngineFreeContinue>(authenticated, Orvu(base + "/ixtal"), accountSettings);
        friends = std::make_shared<HttpFriendsService>(authenticated, users, Platform(base + "/platform"));
        badges = std::make_shared<Stories::Services::HttpBadgeService>(authenticated, *ixtal);
        tutorials = std::make_shared<HttpTutorialService>(authenticated, accountSettings);
        rateApp = std::make_shared<Shell::Registry::RateAppService>(preferences, host.Application(), "com.tallorin");
        // The player is added and signed in before any Core exists, so a Core made by Build finds
        // stored credentials from the start.
        player = AddDeviceUser();
        StoreSignedIn(player);
        ignorableLog =
            ignorableBus.AsObservable().Subscribe([this](const std::exception_ptr& e) { ignored.push_back(e); });
    }
    void TearDown() override {
        // Core holds the observers of both buses and the services, so it goes before the log is
        // closed and before the base takes its own parts down.
        core.reset();
        ignorableLog.Dispose();
        ClientLayerFixture::TearDown();
    }

    // SetUp leaves `core` null, and a derived class has to call this before it uses it. Services
    // replaced between the two are the ones Core receives.
    void Build() {
        core = std::make_unique<Core>(dashboard, social, matches, accounts, continues, credentials, support, links,
                                      friends, users, badges, rateApp, tutorials, errorBus.AsObserver(),
                                      ignorableBus.AsObserver());
    }
    // The player's own paths.
    std::string Monolith(const std::string& rest) const { return "/monolith/api/users/" + Id() + rest; }
    std::string PlatformUser(const std::string& rest) const { return "/platform/games/KTQ/users/" + Id() + rest; }
    // Gives "0" until SetUp has added the player, so the paths made from it are meant for use
    // after SetUp.
    std::string Id() const { return std::to_string(player); }
    static std::string Avatar(const std::string& facebookId) {
        return "/ixtal/account-settings/fetch-avatar/" + facebookId;
    }
    // Answers the first request for the path with `reply`, the later ones as the world does.
    void FailFirst(const std::string& method, const std::string& path, Backend::Reply reply = Backend::Reply{500}) {
        // The handler outlives this call, so the count is held by shared ownership. It is atomic
        // so that exactly one request gets the first place even if several arrive together.
        auto calls = std::make_shared<std::atomic<int>>(0);
        backend.Handle(method, path, [this, calls, reply](const Backend::RecordedRequest& request) {
            // fetch_add returns the value from before the addition: the first request sees 0 and
            // gets `reply`, later ones see 1, 2 and so on and go to the world.
            return calls->fetch_add(1) == 0 ? reply : world.Answer(request);
        });
    }
    // Answers the path as the world does, `seconds` late.
    void Delay(const std::string& method, const std::string& path, double seconds) {
        backend.Handle(method, path, [this, seconds](const Backend::RecordedRequest& request) {
            // The world works out its answer when the request arrives, and the delay is added to
            // the finished reply.
            auto reply = world.Answer(request);
            reply.DelaySeconds = seconds;
            return reply;
        });
    }
    // A player of the world with a Facebook identity, or none when the id is empty.
    std::int64_t AddPlayer(const std::string& email, const std::string& facebookId = {}) {
        const auto id = world.Accounts().AddUser({.Email = email});
        if (!facebookId.empty()) LinkFacebook(id, facebookId);
        return id;
    }
    // Links the player to a Facebook identity whose picture the backend serves.
    void LinkFacebook(std::int64_t id, const std::string& facebookId) {
        // The identity is registered on the social side first, and the account is then tied to it
        // by the same id.
        world.Get<Backend::Social>().AddFacebookIdentity({.UserId = facebookId, .AccessToken = "token-" + facebookId});
        world.Accounts().SetFacebook(id, facebookId, facebookId);
    }
    // Waits until every transfer is over.
    void Settle() {
        // Asks for no result, which suits triggers that are expected to fail or to do nothing.
        PumpUntil([&] { return facility.ActiveTransfers() == 0; });
    }
    template <class P>
    void PumpFor(P done) {
        // Waits for the result and for the end of all transfers, so no late reply can disturb the
        // next step. A failed ASSERT leaves just this function, which has to return void for it,
        // and the caller goes on with its next line.
        ASSERT_TRUE(PumpUntil([&] { return done() && facility.ActiveTransfers() == 0; }));
    }

    Korvane::Engine::Host host;
    std::shared_ptr<Tallorin::Services::Infrastructure::HttpMatchService> matches;
    std::shared_ptr<Tallorin::Services::Infrastructure::HttpDashboardService> dashboard;
    std::shared_ptr<Tallorin::Services::Infrastructure::HttpSocialService> social;
    std::shared_ptr<Tallorin::Services::Infrastructure::EngineInMemoryAccountService> accounts;
    std::shared_ptr<Tallorin::Services::Infrastructure::EngineFreeContinue> continues;
    std::shared_ptr<Tallorin::Services::Infrastructure::HttpFriendsService> friends;
    std::shared_ptr<Stories::Services::HttpBadgeService> badges;
    std::shared_ptr<Tallorin::Services::Infrastructure::HttpTutorialService> tutorials;
    std::shared_ptr<Shell::Registry::RateAppService> rateApp;
    // This and the link service need nothing from the backend, so they exist before SetUp runs.
    std::shared_ptr<RecordingSupport> support = std::make_shared<RecordingSupport>();
    std::shared_ptr<ScriptedFriendLinks> links = std::make_shared<ScriptedFriendLinks>();
    Rx::Subject<std::exception_ptr> ignorableBus;
    Rx::Disposable ignorableLog;
    std::vector<std::exception_ptr> ignored;
    std::int64_t player = 0;
    // Null until Build. As the last member it is also destroyed before the services and the bus it
    // uses.
    std::unique_ptr<Core> core;
};

}  // namespace Korvane::Tallorin::Dashboard::Domain::Testing
