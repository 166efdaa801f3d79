/*
 * Gives tests a working client stack that talks to a local backend over its real address. SetUp
 * builds the endpoint classes first, then the proxies, the clients and the services, since each
 * step takes objects made by the ones before it. A test seeds the backend's world with an account,
 * passes a service's stream to Run, and then checks the recorder, the requests the backend saw and
 * the errors gathered from the bus. The stored credentials and the installation id are shared
 * objects, so a change made through the fixture is seen by the clients that hold them.
 */
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Web/ReactiveWebClient.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/EngineCredentialsService.h"
#include "Services/Infrastructure/EngineReactiveWebLogger.h"
#include "Services/Infrastructure/HttpLoginService.h"
#include "Services/Infrastructure/HttpUserService.h"
#include "Services/Infrastructure/TallorinWebClientRequestProxy.h"
#include "Services/Infrastructure/TallorinWebClientResponseProxy.h"
#include "Support/ConsoleCapture.h"
#include "Support/InMemorySecureStorage.h"
#include "Support/Recorder.h"
#include "Support/TestBackendFixture.h"
#include "backend/World/Accounts.h"

namespace Korvane::Tallorin::Services::Infrastructure::Testing {

using Services::Dtos::User;

// The installation id the device reports.
class FixedInstallationId final : public InstallationIdProvider {
public:
    std::string Get() override { return id; }
    // AddDeviceUser reads this same field when it registers an account, so device and account
    // agree. Changing it after an account was added leaves that account under the old id.
    std::string id = "4c1f0e2d9b8a7c6d5e4f3a2b1c0d9e8f";
};

// The game's web-client layer over the local backend, wired as the registry wires it: the 401 client (request
// proxy, 401 response proxy, logger), the plain client (request proxy, logger), the authenticated client, the
// log-in and user services, stored credentials in memory and a recorded error bus.
class ClientLayerFixture : public Korvane::Testing::LocalBackendFixture {
protected:
    void SetUp() override {
        LocalBackendFixture::SetUp();
        const std::string base = backend.BaseUrl();
        ixtal = std::make_unique<Ixtal>(base + "/ixtal");
        monolith = std::make_unique<Monolith>(base + "/monolith");
        // Built here and not in a member initialiser because it needs the backend's address. It
        // holds the same credentials object that StoreSignedIn writes to.
        responseProxy = std::make_shared<TallorinWebClientResponseProxy>(credentials, Platform(base + "/platform"));
        jwtClient = Web::Client::ReactiveWebClientBuilder::New()
                        .WithLogger(logger)
                        .WithRequestProxy(requestProxy)
                        .WithResponseProxy(responseProxy)
                        .Build();
        // Without a response proxy, a 401 on this client goes to the caller as an ordinary failed
        // answer.
        plainClient =
            Web::Client::ReactiveWebClientBuilder::New().WithLogger(logger).WithRequestProxy(requestProxy).Build();
        login = std::make_shared<HttpLoginService>(plainClient, jwtClient, *ixtal);
        // The pointer to the log-in service is copied here, so login has to be filled already;
        // building this client earlier would hand it a null pointer.
        authenticated =
            std::make_shared<AuthenticatedWebClient>(errorBus, jwtClient, credentials, installationId, login);
        users = std::make_shared<HttpUserService>(jwtClient, authenticated, *ixtal, *monolith);
        // The callback writes into a member through this, and reported is destroyed before
        // errorBus and busLog because it is declared last. TearDown therefore has to end the
        // subscription while the fixture is still whole.
        busLog = errorBus.AsObservable().Subscribe([this](const std::exception_ptr& e) { reported.push_back(e); });
    }
    void TearDown() override {
        // Disposed before the backend goes down, so errors published during the shutdown are not
        // added to reported.
        busLog.Dispose();
        LocalBackendFixture::TearDown();
    }

    // Building the recorder subscribes to the stream, and the pump then runs until the stream
    // completes or fails. A failure is recorded and not thrown, so the caller has to check the
    // outcome. It suits streams that end; one that stays open needs a recorder of its own.
    template <class T>
    std::unique_ptr<Korvane::Testing::Recorder<T>> Run(const Rx::Observable<T>& stream) {
        auto recorder = std::make_unique<Korvane::Testing::Recorder<T>>(stream);
        PumpUntil([&] { return recorder->Ended(); });
        return recorder;
    }

    // An account of the world that logs in by installation id from this device.
    std::int64_t AddDeviceUser(const std::string& email = "ana@example.com") {
        return world.Accounts().AddUser({.Email = email, .InstallationIds = {installationId->id}});
    }
    // The world's account signed in, its session and tokens stored as a log-in stores them.
    User StoreSignedIn(std::int64_t id, DateTime expires = LocalClock::Now() + std::chrono::hours(24)) {
        // The result is dereferenced unchecked, so id must belong to an account already in the
        // world, such as one returned by AddDeviceUser.
        const auto account = *world.Accounts().UserById(id);
        const auto issued = world.Accounts().SignIn(id);
        // The expiry goes into the stored user alone and is not passed to the world's SignIn. A
        // time in the past thus gives a client whose stored session looks expired although the
        // backend has just issued it.
        User user{.Id = id,
                  .Username = account.Username,
                  .Email = account.Email,
                  .Session = issued.Session,
                  .jwt_token = issued.AccessToken,
                  .refresh_token = issued.RefreshToken,
                  .ExpirationTime = expires};
        credentials->Save(user);
        return user;
    }
    std::vector<Backend::RecordedRequest> RequestsTo(const std::string& pathEnd) const {
        std::vector<Backend::RecordedRequest> found;
        for (const auto& request : backend.Requests()) {
            // Matches the end of the path: "/login" finds "/api/authentication/login" but not
            // "/api/authentication/login-with-jwt". The length test has to come first, because the
            // unsigned subtraction would wrap on a shorter path and compare would throw.
            if (request.Path.size() >= pathEnd.size() &&
                request.Path.compare(request.Path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0) {
                found.push_back(request);
            }
        }
        return found;
    }
    template <class E>
    int Reported() const {
        int count = 0;
        for (const auto& error : reported) count += IsError<E>(error) ? 1 : 0;
        return count;
    }

    std::shared_ptr<Storage::InMemoryPreferences> preferences = std::make_shared<Storage::InMemoryPreferences>();
    std::shared_ptr<Korvane::Testing::InMemorySecureStorage> secure =
        std::make_shared<Korvane::Testing::InMemorySecureStorage>();
    // Initialised from preferences and secure, so both must stay declared above it; members are
    // initialised in declaration order.
    std::shared_ptr<EngineCredentialsService> credentials =
        std::make_shared<EngineCredentialsService>("prod", preferences, secure);
    std::shared_ptr<FixedInstallationId> installationId = std::make_shared<FixedInstallationId>();
    std::shared_ptr<EngineReactiveWebLogger> logger = std::make_shared<EngineReactiveWebLogger>();
    std::shared_ptr<TallorinWebClientRequestProxy> requestProxy = std::make_shared<TallorinWebClientRequestProxy>();
    // This pointer and the clients, endpoint classes and services below stay null until SetUp
    // fills them.
    std::shared_ptr<TallorinWebClientResponseProxy> responseProxy;
    std::shared_ptr<Web::Client::ReactiveWebClient> jwtClient;
    std::shared_ptr<Web::Client::ReactiveWebClient> plainClient;
    std::unique_ptr<Ixtal> ixtal;
    std::unique_ptr<Monolith> monolith;
    std::shared_ptr<HttpLoginService> login;
    std::shared_ptr<AuthenticatedWebClient> authenticated;
    std::shared_ptr<HttpUserService> users;
    Korvane::Testing::ConsoleCapture console;  // the web log's lines, kept off the test's output
    Rx::Subject<std::exception_ptr> errorBus;
    Rx::Disposable busLog;
    std::vector<std::exception_ptr> reported;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::Testing
