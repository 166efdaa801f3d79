#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Authentication/Platform/PlatformServices.h"
#include "Authentication/Platform/Support/SupportView.h"
#include "Authentication/Platform/WebModal/DefaultWebModal.h"
#include "Authentication/Platform/WebModal/EngineWebModal.h"
#include "Authentication/Platform/WebModal/EngineWebModalResponseHandler.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Platform/Engine/Host.h"
#include "Platform/Native/DeviceInfoLibrary.h"

namespace Korvane::Platform::WebModal {
namespace {

class WebModalTest : public ::testing::Test {
protected:
    void TearDown() override { Native::DeviceInfoLibrary::Device().Reset(); }
    int HandlersLeft() { return static_cast<int>(host.FindObjectsOfType<EngineWebModalResponseHandler>(true).size()); }
    void LeaveAndComeBack() {
        host.Application().SetFocus(false);
        host.RunFrame(0.1f);
        host.Application().SetFocus(true);
        host.RunFrame(0.1f);
    }
    Engine::Host host;
};

TEST_F(WebModalTest, TheReturnFromThePageRunsTheCallbackOnceAndLeavesNoHandler) {
    int returns = 0;
    EngineWebModal().OpenWithURL("https://help.test/page", [&] { ++returns; });
    EXPECT_EQ(host.Application().OpenedUrls(), std::vector<std::string>{"https://help.test/page"});
    ASSERT_TRUE(host.Find(EngineWebModalResponseHandler::ObjectName));

    LeaveAndComeBack();
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(host.Find(EngineWebModalResponseHandler::ObjectName));
    EXPECT_EQ(HandlersLeft(), 0);

    LeaveAndComeBack();
    EXPECT_EQ(returns, 1);
}

TEST_F(WebModalTest, AFocusRegainedWithoutALossDoesNothing) {
    int returns = 0;
    host.Application().SetFocus(false);  // opened while the game is in the background
    EngineWebModal().OpenWithURL("https://help.test", [&] { ++returns; });
    host.Application().SetFocus(true);
    host.RunFrame(0.1f);
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(HandlersLeft(), 1) << "no loss of focus since the page opened: the handler waits";
    LeaveAndComeBack();
    EXPECT_EQ(returns, 1);
}

TEST_F(WebModalTest, WithoutACallbackTheReturnOnlyRemovesTheHandler) {
    EngineWebModal().OpenWithURL("https://help.test");
    LeaveAndComeBack();
    EXPECT_EQ(HandlersLeft(), 0);
    DefaultWebModal::Create()->OpenWithURL("https://help.test/2");
    EngineWebModalFactory::CreateModal()->OpenWithURL("https://help.test/3");
    EXPECT_EQ(host.Application().OpenedUrls().size(), 3u);
    EXPECT_EQ(HandlersLeft(), 0) << "the default modal does not wait for the return";
}

TEST_F(WebModalTest, TheSupportViewOpensTheHelpCentreWithTheDeviceOfTheMoment) {
    auto& library = Native::DeviceInfoLibrary::Device();
    library.Answer("getLanguage", "es");
    library.Answer("getPlatform", "Android");
    library.Answer("getDeviceModel", "Pixel 7");
    library.Answer("getOSVersion", "14");
    Support::View::SupportView::OpenZendeskSupport("https://help.test", "Lumbriquette", "1.4.0", "31", "ann",
                                                   "ann@x.test");
    ASSERT_EQ(host.Application().OpenedUrls().size(), 1u);
    const auto& url = host.Application().OpenedUrls()[0];
    if (Generic::kBuildPlatform == Generic::BuildPlatform::Android) {
        EXPECT_EQ(url,
                  "https://help.test/hc/es/requests/new/?application=Lumbriquette&version=1.4.0&userid=31"
                  "&email=ann%40x.test&os=Android&device=Pixel%207&osversion=14&language=es");
        EXPECT_EQ(library.Calls(), (std::vector<std::string>{"getLanguage", "getPlatform", "getDeviceModel",
                                                             "getOSVersion", "getConnectionType", "getCarrier"}));
    } else {
        EXPECT_EQ(url.rfind("https://help.test/hc/Unknown/requests/new/?application=Lumbriquette", 0), 0u) << url;
    }
    EXPECT_EQ(HandlersLeft(), 1);

    Support::View::SupportView::Open("https://board.test", "L", "1", "31", "ann", "a@x");
    Support::View::SupportView::OpenContactForm("https://board.test", "L", "1", "31", "ann", "a@x");
    ASSERT_EQ(host.Application().OpenedUrls().size(), 3u);
    EXPECT_EQ(host.Application().OpenedUrls()[1].rfind("https://board.test?application=L&", 0), 0u);
    EXPECT_EQ(
        host.Application().OpenedUrls()[2].rfind("https://board.test/customer/portal/emails/new?application=L&", 0),
        0u);
}

TEST(PlatformServicesTest, OnlyCompleteValuesInstallTheInstance) {
    PlatformServices::Destroy();
    const auto client = Web::Client::ReactiveWebClient::Create();
    const std::string uninitialised =
        "Platform Services was not initialized. Please use PlatformServices.With to initialize";
    try {
        PlatformServices::With("https://api.test", "", client);
        ADD_FAILURE() << "installed with an empty game id";
    } catch (const PlatformServicesInitializationException& e) {
        EXPECT_STREQ(e.what(), "Initialization values cannot be empty or null");
    }
    EXPECT_THROW(PlatformServices::With("", "KTQ", client), PlatformServicesInitializationException);
    EXPECT_THROW(PlatformServices::With("https://api.test", "KTQ", nullptr), PlatformServicesInitializationException);
    try {
        PlatformServices::Instance();
        ADD_FAILURE() << "an instance before With";
    } catch (const PlatformServicesInitializationException& e) {
        EXPECT_EQ(e.what(), uninitialised);
    }

    const auto installed = PlatformServices::With("https://api.test", "KTQ", client);
    EXPECT_EQ(PlatformServices::Instance(), installed);
    EXPECT_EQ(installed->ApiUrl(), "https://api.test");
    EXPECT_EQ(installed->GameId(), "KTQ");
    EXPECT_EQ(installed->WebClient(), client);
    PlatformServices::Destroy();
    EXPECT_THROW(PlatformServices::Instance(), PlatformServicesInitializationException);
}

}  // namespace
}  // namespace Korvane::Platform::WebModal
