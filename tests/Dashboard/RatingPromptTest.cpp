/*
 * Drives the rating prompt from both ends: the presenter with a popup built by hand, and the
 * adapter that passes check, show and reset signals to the rating cooldown. The fixture signs a
 * user in, wires the view, creates the presenter and attaches recorders to its like, dislike and
 * close streams. The tests then click the view's buttons and read the outcome from the recorders,
 * the fake ads, the sounds and the requests the local backend received. The adapter's test stands
 * outside the fixture and moves a clock of its own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Dashboard/AppRater.h"
#include "Dashboard/AppRaterPopUpPresenter.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Services/Infrastructure/AccountSettings.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "Services/Infrastructure/HttpAccountService.h"
#include "Shell/Navigation/PopupPresenter.h"
#include "Shell/Registry/RateAppService.h"
#include "Support/Recorder.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Dashboard {
namespace {

using Korvane::Testing::Recorder;

// The "/ixtal" part has to match the prefix SetUp gives AccountSettings, or the request counts
// below would stay at zero.
constexpr const char* kSettingsPath = "/ixtal/account-settings";

// The prompt as the dashboard scene holds it, its rated flag kept by the local backend's account settings.
class RatingPromptTest : public Services::Infrastructure::Testing::ClientLayerFixture {
protected:
    // The base fixture goes first because the account service is built from what it provides. The
    // view is filled in completely before the presenter receives it.
    void SetUp() override {
        ClientLayerFixture::SetUp();
        StoreSignedIn(AddDeviceUser());
        account = std::make_shared<Services::Infrastructure::HttpAccountService>(
            authenticated, Services::Infrastructure::AccountSettings(backend.BaseUrl() + "/ixtal"));

        auto root = host.CreateObject("AppRaterPopup");
        view = root->AddComponent<AppRaterPopupView>();
        view->elements = root->CreateChild("Elements");
        view->elements->SetActive(false);
        view->Animator = view->elements->AddComponent<Ui::Animator>();
        view->Confirm = view->elements->CreateChild("Confirm")->AddComponent<Ui::Button>();
        view->Close = view->elements->CreateChild("Close")->AddComponent<Ui::Button>();
        view->Later = view->elements->CreateChild("Later")->AddComponent<Ui::Button>();
        // Pushed in order, so an index is one less than the star's number: starView[3] is "Star4"
        // and the fourth character of Stars().
        for (int i = 0; i < 5; ++i) {
            auto object = view->elements->CreateChild("Star" + std::to_string(i + 1));
            auto star = object->AddComponent<StarAppRaterView>();
            star->Button = object->AddComponent<Ui::Button>();
            star->StarOn = object->CreateChild("On");
            star->StarOff = object->CreateChild("Off");
            view->starView.push_back(star);
        }
        particles = host.CreateObject("UIParticles")->AddComponent<EngineUIParticleSystem>();
        sounds = host.CreateObject("Sounds")->AddComponent<Shell::Audio::SFXManager>();
        // Two separate sources on one object, so the sound of a confirm and that of a way back are
        // counted apart.
        for (auto* source : {&sounds->StandardButton, &sounds->BackButton}) {
            *source = sounds->Object().AddComponent<Audio::AudioSource>();
            (*source)->SetClip(std::make_shared<Audio::AudioClip>("clip", 0.2f));
        }
        presenter = std::make_unique<AppRaterPopUpPresenter>(ads, particles, view, popups, account, sounds);
        // Attached before any test calls Show, so the recorders see each stream from its first
        // value.
        likes.Attach(presenter->OnLike());
        dislikes.Attach(presenter->OnDislike());
        closes.Attach(presenter->OnClose());
    }
    void TearDown() override {
        // The presenter goes while the base fixture's services still stand; left to the member's
        // destruction, it would outlive their teardown.
        presenter.reset();
        ClientLayerFixture::TearDown();
    }

    // The lit stars, from the first to the fifth.
    std::string Stars() const {
        std::string lit;
        for (const auto& star : view->starView) lit += star->IsOn() ? '*' : '.';
        return lit;
    }
    // `count` is the total since the test began, at least 1, not the number of new requests. The
    // wait accepts more than `count` so that a surplus request fails the equality at once instead
    // of running into a timeout. The ASSERT also guards back() against an empty list, but it
    // leaves only this helper: the calling test goes on.
    void AwaitRatedFlags(std::size_t count) {
        PumpUntil([&] { return RequestsTo(kSettingsPath).size() >= count && facility.ActiveTransfers() == 0; });
        ASSERT_EQ(RequestsTo(kSettingsPath).size(), count);
        EXPECT_EQ(RequestsTo(kSettingsPath).back().Body, R"({"RatedApp":true})");
    }

    Korvane::Engine::Host host;
    std::shared_ptr<Services::Infrastructure::HttpAccountService> account;
    std::shared_ptr<AppRaterPopupView> view;
    std::shared_ptr<EngineUIParticleSystem> particles;
    std::shared_ptr<Shell::Audio::SFXManager> sounds;
    std::shared_ptr<Tallorin::Testing::FakeAdsServices> ads = std::make_shared<Tallorin::Testing::FakeAdsServices>();
    std::shared_ptr<Shell::Navigation::PopupPresenter> popups = std::make_shared<Shell::Navigation::PopupPresenter>();
    std::unique_ptr<AppRaterPopUpPresenter> presenter;
    Recorder<Rx::Unit> likes, dislikes, closes;
};

TEST_F(RatingPromptTest, ShowingHidesTheBannerAndOpensThePopupWithFiveStars) {
    presenter->Show();
    EXPECT_EQ(ads->calls, std::vector<std::string>{"HideBanner"});
    EXPECT_TRUE(view->IsShown());
    EXPECT_TRUE(popups->IsPopupActive());
    EXPECT_EQ(Stars(), "*****");
}

TEST_F(RatingPromptTest, ConfirmingAtOnceIsALikeAndMarksTheAccountAsRated) {
    presenter->Show();
    // No star was touched, so this confirms the five stars the prompt opens with.
    view->Confirm->Click();
    EXPECT_EQ(likes.Values().size(), 1U);
    EXPECT_TRUE(dislikes.Values().empty());
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"HideBanner", "ShowBanner banner_dashboard"}));
    EXPECT_EQ(sounds->StandardButton->Starts(), 1);
    EXPECT_FALSE(popups->IsPopupActive()) << "a confirm closes the prompt";
    EXPECT_TRUE(view->Animator->IsTriggerSet("FadeOut"));
    // The popup presenter reports the prompt closed straight after the click; the view is checked
    // only after half a second of frame time, once the fade has been triggered.
    host.RunFrame(0.5f);
    EXPECT_FALSE(view->IsShown());
    EXPECT_TRUE(closes.Values().empty()) << "and postpones nothing";
    AwaitRatedFlags(1);
}

TEST_F(RatingPromptTest, ThreeStarsOrFewerAreADislikeFourOrFiveALike) {
    struct Case {
        int star;
        const char* lit;
        bool like;
    };
    // Stars are given by index, so the boundary lies between 2 and 3: the third star lights
    // "***.." and is a dislike, the fourth lights "****." and is a like.
    const Case cases[] = {{0, "*....", false}, {2, "***..", false}, {3, "****.", true}, {4, "*****", true}};
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        // The recorders keep their values from case to case, so each case compares with the counts
        // taken before it.
        const auto liked = likes.Values().size();
        const auto disliked = dislikes.Values().size();
        presenter->Show();
        view->starView[c.star]->Button->Click();
        EXPECT_EQ(Stars(), c.lit);
        view->Confirm->Click();
        EXPECT_EQ(likes.Values().size(), liked + (c.like ? 1 : 0));
        EXPECT_EQ(dislikes.Values().size(), disliked + (c.like ? 0 : 1));
        // Likes and dislikes alike send one request, so the fourth case waits for a total of 4.
        // Waiting here also ends each transfer before the next case starts.
        AwaitRatedFlags(++sent);
    }
    EXPECT_TRUE(closes.Values().empty());
}

TEST_F(RatingPromptTest, LaterAndCloseEmitOneCloseAndHideTheStarsKeepTheirSelection) {
    for (auto button : {&AppRaterPopupView::Later, &AppRaterPopupView::Close}) {
        SCOPED_TRACE(button == &AppRaterPopupView::Later ? "later" : "close");
        const auto closed = closes.Values().size();
        const int backs = sounds->BackButton->Starts();
        presenter->Show();
        view->starView[1]->Button->Click();
        ((*view).*button)->Click();
        EXPECT_EQ(closes.Values().size(), closed + 1);
        EXPECT_EQ(sounds->BackButton->Starts(), backs + 1);
        EXPECT_FALSE(popups->IsPopupActive());
        EXPECT_TRUE(view->Animator->IsTriggerSet("FadeOut"));
        host.RunFrame(0.5f);
        EXPECT_FALSE(view->IsShown());
        // Without this, the trigger left by the first round could satisfy the second round's
        // check.
        view->Animator->ResetTrigger("FadeOut");
    }
    // Both rounds touched index 1, so two stars are still lit instead of the opening five, and
    // confirming them is a dislike. The total of one request below also shows that Later and Close
    // sent none.
    presenter->Show();
    EXPECT_EQ(Stars(), "**...");
    view->Confirm->Click();
    EXPECT_EQ(dislikes.Values().size(), 1U);
    EXPECT_TRUE(likes.Values().empty());
    AwaitRatedFlags(1);
}

TEST_F(RatingPromptTest, HidingThePromptAnyOtherWayEmitsNothing) {
    presenter->Show();
    popups->HidePopup();
    EXPECT_TRUE(closes.Values().empty());
    EXPECT_TRUE(likes.Values().empty());
    EXPECT_TRUE(dislikes.Values().empty());
    EXPECT_TRUE(RequestsTo(kSettingsPath).empty());
}

TEST(DashboardAppRaterTest, CheckShowAndResetReachTheRatingCooldown) {
    Korvane::Engine::Host host;
    auto preferences = std::make_shared<Storage::InMemoryPreferences>();
    // The service's clock captures this variable by reference, so adding to it moves the service's
    // time without waiting.
    auto now = LocalClock::Now();
    auto rateApp = std::make_shared<Shell::Registry::RateAppService>(preferences, host.Application(),
                                                                     "com.korvane.tallorin", [&now] { return now; });
    Rx::Subject<Rx::Unit> check, show, reset;
    AppRater adapter(check.AsObservable(), show.AsObservable(), reset.AsObservable(), rateApp);
    Recorder<Rx::Unit> ready(adapter.OnShowPreAppRater());

    check.OnNext(Rx::unit);
    EXPECT_TRUE(ready.Values().empty()) << "two days after the first start";
    // One hour beyond the two days, so the next check must emit.
    now += std::chrono::hours(49);
    check.OnNext(Rx::unit);
    EXPECT_EQ(ready.Values().size(), 1U);

    show.OnNext(Rx::unit);
    EXPECT_EQ(host.Application().OpenedUrls(), std::vector<std::string>{"market://details?id=com.korvane.tallorin"});

    // The clock stands still from here on: the check that emitted a moment ago now stays silent
    // because of the reset alone. With the 49 hours already added, the stored time is 97 hours
    // after the start.
    reset.OnNext(Rx::unit);
    check.OnNext(Rx::unit);
    EXPECT_EQ(ready.Values().size(), 1U) << "postponed by two days";
    EXPECT_EQ(preferences->GetString("rateUsTime"),
              std::to_string(Shell::Registry::RateAppService::ToTicks(now + std::chrono::hours(48))));
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard
