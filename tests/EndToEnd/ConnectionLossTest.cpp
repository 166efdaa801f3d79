#include <gtest/gtest.h>

#include <string>

#include "EndToEnd/ElementPaths.h"
#include "EndToEnd/EndToEndFixture.h"
#include "Foundation/Localization/TranslatorProvider.h"

namespace Korvane::Tallorin::EndToEnd {
namespace {

using ConnectionLossTest = EndToEndFixture;

constexpr const char* newGame = "Home/Content/NewGame";

// The backend goes away while the player asks for a new game: on home, before the opponent selector has loaded the
// friends, or on the selector, before the match is made. It is back before the popup is accepted.
TEST_F(ConnectionLossTest, ABackendStoppedInMidFlowGivesTheConnectionPopupAndItsAcceptOpensHome) {
    struct Case {
        const char* name;
        bool onTheSelector;  // the backend goes once the selector has loaded, else on home
    };
    const Case cases[] = {{"on home, tapping new game", false}, {"on the selector, tapping play", true}};
    int players = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.reset();
        AppHarness::WipeDevice();
        Boot();
        ASSERT_TRUE(SignUp("offline" + std::to_string(++players) + "@example.com"));
        ASSERT_TRUE(app->RunUntilNetworkQuiet()) << "home never finished loading";
        const int port = backend.Port();
        if (c.onTheSelector) {
            TapOn(newGame);
            ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(randomOpponent); }));
            ASSERT_TRUE(app->RunUntilNetworkQuiet()) << "the opponent selector never finished loading";
            backend.Stop();
            TapOn(randomOpponent);
            TapOn(selectorPlay);
        } else {
            backend.Stop();
            TapOn(newGame);
        }
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(accept); })) << "no error popup";
        EXPECT_EQ(app->TextOf("ErrorPopup/Panel/ErrorMessage"),
                  EngineTranslationClient::TranslatorProvider::GetTranslator()->Translate("kv3_connection_problem"));
        EXPECT_TRUE(app->IsShown("ErrorPopup/Panel/NoConnection"));
        EXPECT_FALSE(app->IsShown("ErrorPopup/Panel/Generic"));
        EXPECT_FALSE(app->IsShown("Dashboard/Dashboard")) << "the error route closes it";
        EXPECT_FALSE(app->IsShown("OpponentSelector")) << "the error route closes it";
        EXPECT_FALSE(app->HomeShown());

        backend.Start(port);
        // Requests sent while it was away may still fail after it is back, each showing the popup again; every
        // accept leads home.
        ASSERT_TRUE(app->Tap(accept));
        ASSERT_TRUE(app->RunUntil([&] {
            if (app->IsTouchable(accept)) app->Tap(accept);
            return app->HomeShown() && !app->IsTouchable(accept);
        })) << "home did not open after the accept";
        // Home as a player finds it: nothing of the way to the new game lies over it.
        EXPECT_FALSE(app->IsShown("OpponentSelector"));
        EXPECT_TRUE(app->RunUntil([&] { return app->IsTouchable(newGame); }, 600)) << app->WhyNotTouchable(newGame);
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::EndToEnd
