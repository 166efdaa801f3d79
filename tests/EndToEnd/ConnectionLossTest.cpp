#include <gtest/gtest.h>

#include "EndToEnd/EndToEndFixture.h"
#include "Foundation/Localization/TranslatorProvider.h"

namespace Korvane::Tallorin::EndToEnd {
namespace {

using ConnectionLossTest = EndToEndFixture;

constexpr const char* accept = "ErrorPopup/Panel/AcceptButton";

// The backend goes away while the player is on home and asks for a new game; it is back before the popup is
// accepted.
TEST_F(ConnectionLossTest, ABackendStoppedInMidFlowGivesTheConnectionPopupAndItsAcceptOpensHome) {
    Boot();
    ASSERT_TRUE(SignUp("offline@example.com"));
    const int port = backend.Port();
    backend.Stop();

    app->Dashboard().Scene.HomeView->NewGame->Click();
    app->RunFrames(30);
    app->Dashboard().Scene.OpponentSelectorView->Play->Click();
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(accept); })) << "no error popup";
    EXPECT_EQ(app->TextOf("ErrorPopup/Panel/ErrorMessage"),
              EngineTranslationClient::TranslatorProvider::GetTranslator()->Translate("kv3_connection_problem"));
    EXPECT_TRUE(app->IsShown("ErrorPopup/Panel/NoConnection"));
    EXPECT_FALSE(app->IsShown("ErrorPopup/Panel/Generic"));
    EXPECT_FALSE(app->Dashboard().Scene.DashboardView->IsShown()) << "the error route closes it";
    EXPECT_FALSE(app->HomeShown());

    backend.Start(port);
    // Requests sent while it was away may still fail after it is back, each showing the popup again; every accept
    // leads home.
    ASSERT_TRUE(app->Tap(accept));
    ASSERT_TRUE(app->RunUntil([&] {
        if (app->IsTouchable(accept)) app->Tap(accept);
        return app->HomeShown() && !app->IsTouchable(accept);
    })) << "home did not open after the accept";
}

}  // namespace
}  // namespace Korvane::Tallorin::EndToEnd
