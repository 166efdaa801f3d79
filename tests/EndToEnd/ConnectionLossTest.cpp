#include <gtest/gtest.h>

#include "EndToEnd/EndToEndFixture.h"
#include "Foundation/Localization/TranslatorProvider.h"
#include "Platform/Http/Facility.h"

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

    const int closedBefore = app->DashboardCalls("DashboardPresenter.CloseAll");
    app->Dashboard().Pushes().OpponentChosen.OnNext(0);
    app->Dashboard().User().OnNewGame.OnNext({"EN", 0});
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(accept); })) << "no error popup";
    EXPECT_EQ(app->TextOf("ErrorPopup/Panel/ErrorMessage"),
              EngineTranslationClient::TranslatorProvider::GetTranslator()->Translate("kv3_connection_problem"));
    EXPECT_TRUE(app->IsShown("ErrorPopup/Panel/NoConnection"));
    EXPECT_FALSE(app->IsShown("ErrorPopup/Panel/Generic"));
    EXPECT_GT(app->DashboardCalls("DashboardPresenter.CloseAll"), closedBefore) << "the error route closes it";
    EXPECT_EQ(app->DashboardCalls("DashboardPresenter.PresentWithHomeAndResetBGM"), 0);

    // Every request of the offline moment has failed (and presented the popup again) before the accept: an error
    // that comes after the accept is presented anew.
    ASSERT_TRUE(app->RunUntil([] { return Http::Facility::Default().ActiveTransfers() == 0; }));
    app->RunFrames(2);

    backend.Start(port);
    ASSERT_TRUE(app->Tap(accept));
    ASSERT_TRUE(app->RunUntil(
        [&] { return app->DashboardCalls("DashboardPresenter.PresentWithHomeAndResetBGM") == 1; }))
        << "home did not open after the accept";
    // The popup closes once its fade is over.
    ASSERT_TRUE(app->RunUntil([&] { return !app->IsShown("ErrorPopup"); })) << "the error popup stays on";
    app->RunFrames(5 * 60);
    EXPECT_FALSE(app->IsShown("ErrorPopup"));
    EXPECT_EQ(app->DashboardCalls("DashboardPresenter.PresentWithHomeAndResetBGM"), 1);
}

}  // namespace
}  // namespace Korvane::Tallorin::EndToEnd
