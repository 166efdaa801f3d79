/*
 * Connects the device's Apple sign-in with the backend's Apple log-in. Fetching credentials runs
 * the sign-in action and converts its result; the identity token in them is what the log-in then
 * posts. The answer of that request is read into a user, which is returned to the caller and not
 * saved here.
 */
#include "Services/Infrastructure/EngineAppleLogin.h"

#include "Authentication/Platform/AppleSignIn/Engine/AppleSignInModule.h"
#include "Authentication/Platform/AppleSignIn/Engine/Providers/AppleSignInActionProvider.h"
#include "Foundation/Logging/Console.h"
#include "Foundation/Logging/LogTool.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Foundation/Web/Masking.h"
#include "Services/Infrastructure/Dtos/SocialBodies.h"
#include "Services/Infrastructure/EngineReactiveWebLogger.h"
#include "Services/Infrastructure/UserBuilder.h"
#include "Services/ServiceErrors.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace {

using Generic::Http::HttpWebResponseError;
using Web::Client::HttpWebResponse;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;
namespace Mapping = Generic::Http::HttpExtension;
namespace LogTool = Generic::Logger::LogTool;
namespace Console = Generic::Logger::Console;

// Writes to both the console and the log tool, so callers must shorten tokens and bodies before
// passing them in.
void WriteLine(const std::string& line) {
    Console::Log(line);
    LogTool::AddLine(line);
}

}  // namespace

EngineAppleLogin::EngineAppleLogin(std::shared_ptr<Web::Client::IWebClient> webClient, Ixtal ixtal,
                                   std::shared_ptr<Storage::Preferences> preferences)
    : webClient_(std::move(webClient)), ixtal_(std::move(ixtal)) {
    // The lambda captures the constructor's parameter by reference and moves from it, so it must
    // run before the constructor returns and no more than once.
    Generic::FeatureToggles::Choose(Generic::Features::AppleLogin, [&preferences] {
        AppleSignIn::Engine::AppleSignInModule::Init(std::move(preferences));
    });
}

Rx::Observable<Services::Dtos::AppleAccountCredentials> EngineAppleLogin::FetchCredentials() {
    // Defer puts off asking for the sign-in action until subscription, and each subscription asks
    // for a new one.
    return Rx::Observable<Services::Dtos::AppleAccountCredentials>::Defer([] {
        return AppleSignIn::Engine::Providers::AppleSignInActionProvider::ProvideSignIn()->Execute().Select(
            [](const AppleSignIn::Core::SignInResult& result) {
                const auto& user = result.UserInfo;
                auto credentials = Services::Dtos::AppleAccountCredentials::Create(user.UserId, user.Email,
                                                                                  user.DisplayName, user.IdToken);
                LogTool::AddLine("EngineAppleLogin/FetchCredentials apple credentials:" +
                                 Services::Dtos::ToString(credentials));
                return credentials;
            });
    });
}

Rx::Observable<Services::Dtos::User> EngineAppleLogin::LoginWithApple(const std::string& jwtToken) {
    WriteLine("EngineAppleLogin/LoginWithApple token:" + Web::Client::Masking::Cut(jwtToken));
    // The request is built when the method is called, with the stored cookies cleared and the user
    // agent set before anything is sent.
    auto request = Extensions::WithClearedHttpCookies(Extensions::WithUserAgentHeader(
        webClient_->Post(ixtal_.LoginWithApple())));
    // Logging sits inside the mapping, so the log sees the original HTTP error before it is
    // wrapped in AppleLoginError.
    auto answers = Mapping::HandleNonAuthorizedHttpErrors(
        Mapping::LogHttpError(request->SendJson(Extensions::ToJson(Dtos::AppleIdentityBody{jwtToken}))),
        [](const HttpWebResponseError& error) { return AppleLoginError(std::make_exception_ptr(error)); });
    // Runs for a successful answer only; the body is shortened for the log, while the builder
    // reads the full response.
    return answers.Select([](const HttpWebResponse& response) {
        WriteLine("EngineAppleLogin/LoginWithApple response: " + EngineReactiveWebLogger::Shorten(response.Body()));
        return UserBuilder::Read(UserBuilder::LoginKind::Apple, response);
    });
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
