/*
 * Tests the dashboard frame together with the presenters of its home tab and top bar, from a tap
 * or a back key to the view, sound, ad call and metric that follow. The fixture builds the views
 * from the shipped settings, connects both presenters to them and shows the frame, so each fixture
 * test starts with the home tab on screen. Further tests work on the views directly: logo, default
 * avatar and the fitter that leaves room for the banner. The last test needs no fixture and
 * assembles the frame and the settings popup from deliberately broken layout records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Dashboard/Delivery/Engine/DashboardFrameScene.h"
#include "Dashboard/Delivery/Engine/ExitPopupView.h"
#include "Dashboard/Delivery/Presentation/DashboardCanvasTest.h"
#include "Dashboard/Delivery/Presentation/HomePresenter.h"
#include "Dashboard/Delivery/Presentation/TopBarPresenter.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Host.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Shell/Navigation/PopupPresenter.h"
#include "Shell/Registry/TimeService.h"
#include "Support/EditedResources.h"
#include "Support/Recorder.h"
#include "Support/RegistryFakes.h"
#include "Support/ScopedEnvironment.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {
namespace {

using Korvane::Engine::GameObject;
using Korvane::Testing::Recorder;

// The signature and header chunk of a PNG picture of 3 by 2 pixels: all a headless texture reads.
const Services::Dtos::Bytes Png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                0,    0,   0,   3,   0,    0,    0,    2,    8, 6, 0, 0, 0};

// The dashboard's frame with its top bar and home tab as the scene holds them, on a canvas over the shipped
// settings, with the shell's popups and back key; the home tab shows.
class DashboardFrameTest : public Testing::DashboardCanvasTest {
protected:
    // The base fixture has already made the canvas, sounds and fakes, and the members below are
    // initialised before this body runs. The views come first because both presenters take them;
    // the frame is shown only once the presenters are in place, and a frame of zero length lets
    // the views start without moving time on.
    DashboardFrameTest() {
        frame = Engine::BuildDashboardFrame(*canvas, settings);
        home = std::make_unique<HomePresenter>(loggedOut.AsObservable(), frame.Home, frame.UserInfo, particles,
                                               sounds, navigation, ads, popups, back);
        topBar = std::make_unique<TopBarPresenter>(frame.TopBar, frame.Home, particles, ads, sounds);
        frame.Dashboard->Show();
        host.RunFrame(0.0f);
    }

    void PressBack() {
        events.PressBack();
        host.RunFrame(0.02f);
    }
    // The badges shown: one, two, three.
    std::string Badges() const {
        std::string shown;
        for (const auto& badge : {frame.Home->NotificationOne, frame.Home->NotificationTwo,
                                  frame.Home->NotificationThree}) {
            // One character per badge in order, so "-1-" means that only the second badge is
            // active.
            shown += badge->ActiveSelf() ? '1' : '-';
        }
        return shown;
    }

    Engine::DashboardFrameSettings settings = Engine::DashboardFrameSettings::Load(shipped);
    Engine::DashboardFrame frame;
    std::shared_ptr<Shell::Navigation::NavigationMetrics> navigation =
        std::make_shared<Shell::Navigation::NavigationMetrics>(metrics);
    std::shared_ptr<Shell::Navigation::PopupPresenter> popups = std::make_shared<Shell::Navigation::PopupPresenter>();
    std::shared_ptr<Shell::Registry::TimeService> time =
        std::make_shared<Shell::Registry::TimeService>(host.Timeline());
    // Takes the time service by reference, so time has to be declared above it.
    std::shared_ptr<Shell::Registry::RxDeviceBackService> back =
        std::make_shared<Shell::Registry::RxDeviceBackService>(*time, host.Input());
    Rx::Subject<Rx::Unit> loggedOut;
    // The presenters are declared last and so destroyed first, while the views, the subject and
    // the services they were given still exist.
    std::unique_ptr<HomePresenter> home;
    std::unique_ptr<TopBarPresenter> topBar;
};

// The test does nothing itself: the fixture's Show and first frame are what bring the button up.
TEST_F(DashboardFrameTest, TheMissionsButtonShowsOnceTheHomeTabStarts) {
    EXPECT_TRUE(frame.Home->Missions->Object().ActiveInHierarchy());
}

TEST_F(DashboardFrameTest, TheClaimBadgeShowsOneTwoOrThreeAndIgnoresAnyOtherAmount) {
    struct Case {
        int amount;
        const char* badges;
    };
    // The cases share one presenter and their order matters, since an ignored amount leaves the
    // badges as they were. After 3 the row is "--1", and 4 and -1 keep it; 0 clears it to "---",
    // and the second 4 keeps that. The two cases with 4 together show that it neither sets nor
    // clears a badge.
    const Case cases[] = {{2, "-1-"}, {1, "1--"}, {3, "--1"}, {4, "--1"}, {-1, "--1"}, {0, "---"}, {4, "---"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        home->ShowToClaimNotification(c.amount);
        EXPECT_EQ(Badges(), c.badges);
    }
}

TEST_F(DashboardFrameTest, TheHomeButtonsRunTheirSideEffectsBeforeTheyEmit) {
    std::vector<std::string> seen;
    // Makes a handler that notes the counts of ad calls, sounds and events at the moment the
    // signal arrives. An effect that ran after the signal would be missing from its line. The name
    // is captured by value because it is a parameter of the outer lambda, which has returned by
    // the time the handler runs.
    const auto at = [&](const char* name) {
        return [&, name](Rx::Unit) {
            seen.push_back(std::string(name) + " after " + std::to_string(ads->calls.size()) + " ad calls, " +
                           std::to_string(sounds->StandardButton->Starts()) + " sounds, " +
                           std::to_string(metrics->events.size()) + " events");
        };
    };
    auto newGame = home->OnNewGame().Subscribe(at("new game"));
    // A second listener on the same signal: had the effects run once per listener, its line would
    // show higher counts than the first one's.
    auto again = home->OnNewGame().Subscribe(at("new game again"));
    auto stories = home->OnNewSinglePlayerGame().Subscribe(at("stories"));
    auto missions = home->OnMissions().Subscribe(at("missions"));
    auto offer = home->OnOfferBundle().Subscribe(at("offer"));
    auto logOut = home->OnLoggedOut().Subscribe(at("logged out"));
    Tap(frame.Home->NewGame);
    Tap(frame.Home->SinglePlayer);
    Tap(frame.Home->Missions);
    Tap(frame.Home->OfferBundleButton);
    // Logging out comes from the subject given to the presenter and not from a button, which is
    // why it adds an ad call but neither a sound nor an event.
    loggedOut.OnNext(Rx::unit);
    // The counts are running totals, so each line is read against the one before. Stories goes
    // from 1 to 2 sounds and from 1 to 2 events with the ad calls still at 1; the offer adds a
    // sound but no event.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "new game after 1 ad calls, 1 sounds, 1 events",
                        "new game again after 1 ad calls, 1 sounds, 1 events",  // shared: its effects ran once
                        "stories after 1 ad calls, 2 sounds, 2 events",
                        "missions after 1 ad calls, 3 sounds, 3 events",
                        "offer after 1 ad calls, 4 sounds, 3 events",
                        "logged out after 2 ad calls, 4 sounds, 3 events",
                    }));
    EXPECT_EQ(Events(), (std::vector<std::string>{"nav_new_game", "nav_dashboard_story", "nav_missions_open"}));
    // Index 2 is the missions event, third in the list checked above.
    EXPECT_EQ(metrics->events[2].properties.Data(),
              (Analytics::Data::Properties::Map{{"from", std::string("dashboard")}}));
    // The handlers write to the local vector, while the presenter and the subject outlive this
    // function, so the subscriptions end here.
    for (auto* subscription : {&newGame, &again, &stories, &missions, &offer, &logOut}) subscription->Dispose();
}

TEST_F(DashboardFrameTest, TheBackKeyOnTheHomeTabIsPassedOnOnlyWhenNoPopupTakesIt) {
    Recorder<Rx::Unit> backs(home->OnProcessBack());
    // No popup is active yet, so the first press reaches the listener.
    PressBack();
    EXPECT_EQ(backs.Values().size(), 1u);

    // A bare popup view is enough here: what counts is that the popup presenter has an active
    // popup to close, not what the popup contains.
    auto popupObject = canvas->CreateChild("SomePopup");
    auto popup = popupObject->AddComponent<Engine::ExitPopupView>();
    popups->PresentPopup(popup);
    PressBack();
    EXPECT_EQ(backs.Values().size(), 1u) << "the popup took it";
    EXPECT_FALSE(popups->IsPopupActive());

    // No popup is active any more, so it is the hidden home tab alone that holds this press back.
    frame.Home->Hide();
    PressBack();
    EXPECT_EQ(backs.Values().size(), 1u) << "not while home is hidden";
}

TEST_F(DashboardFrameTest, TheProfileButtonIsIdleWhileTheHomeTabIsHidden) {
    // Subscribed before the tab is hidden and kept throughout, so the same subscription has to
    // drop the first tap and let the second through.
    Recorder<Rx::Unit> profiles(topBar->OnHomeProfile());
    frame.Home->Hide();
    Tap(frame.TopBar->Profile);
    // An ignored tap must leave no trace at all: no signal, no ad call and no sound.
    EXPECT_TRUE(profiles.Values().empty());
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_EQ(sounds->StandardButton->Starts(), 0);

    frame.Home->Show();
    Tap(frame.TopBar->Profile);
    EXPECT_EQ(profiles.Values().size(), 1u);
    EXPECT_EQ(ads->calls, std::vector<std::string>{"HideBanner"});
    EXPECT_EQ(sounds->StandardButton->Starts(), 1);
    EXPECT_TRUE(frame.TopBar->IsShown()) << "the bar itself stays";

    Recorder<Rx::Unit> settingsTaps(topBar->OnSettings());
    Tap(frame.TopBar->Settings);
    EXPECT_EQ(settingsTaps.Values().size(), 1u);
    // Still the one start from the profile tap.
    EXPECT_EQ(sounds->StandardButton->Starts(), 1) << "the settings button has no sound of its own";
}

TEST_F(DashboardFrameTest, TheNameIsTheShownFacebookNameElseTheUserNameAndThePictureNeedsBytesAndTheFlag) {
    struct Case {
        const char* name;
        std::string facebookName;
        bool showingName;
        Services::Dtos::Bytes picture;
        bool showingPicture;
        const char* shownName;
        bool pictureShown;
    };
    // The Facebook name needs both a non-empty value and its flag. "Pat Lopez" with the flag off
    // falls back to "pat", and so does an empty name with the flag on. The picture follows the
    // same rule with its bytes and its own flag.
    const Case cases[] = {
        {"both shown", "Pat Lopez", true, Png, true, "Pat Lopez", true},
        {"neither shown", "Pat Lopez", false, Png, false, "pat", false},
        {"no Facebook name, no picture", "", true, {}, true, "pat", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        home->UpdateName("pat", c.facebookName, c.showingName);
        home->UpdateFacebookAvatar(c.picture, 77, c.showingPicture);
        EXPECT_EQ(frame.UserInfo->Username->GetText(), c.shownName);
        EXPECT_EQ(frame.UserInfo->UserAvatar->Enabled(), c.pictureShown);
        // The texture is looked at only when a picture is expected, as the other cases have none
        // to compare.
        if (c.pictureShown) {
            EXPECT_EQ(frame.UserInfo->UserAvatar->Texture()->Bytes(), c.picture);
            // Comes from the header chunk in Png, whose width field ends in 3.
            EXPECT_EQ(frame.UserInfo->UserAvatar->Texture()->Width(), 3);
        }
    }
    // The picture has bytes, so only the user's flag can keep it hidden. The true passed below
    // brings up the Facebook name, and the disabled image shows that it does not speak for the
    // picture as well.
    Services::Dtos::User linked{.Id = 77, .Username = "pat", .FacebookName = "Pat Lopez",
                                .FacebookAvatar = {0xFF, 0xD8, 0xFF}, .IsShowingFacebookAvatar = false};
    home->FacebookLinkUpdate(linked, true);
    EXPECT_EQ(frame.UserInfo->Username->GetText(), "Pat Lopez");
    EXPECT_FALSE(frame.UserInfo->UserAvatar->Enabled()) << "the picture follows the user's own flag";
    home->LoadCoins(1250);
    // The amount is written as plain digits, without a thousands separator.
    EXPECT_EQ(frame.Home->Coins->GetText(), "1250");
}

TEST_F(DashboardFrameTest, TheLogoFollowsTheDevicesLanguage) {
    struct Case {
        const char* locale;
        std::string logo;
    };
    // The region differs from case to case, but the language decides. French has no logo in the
    // settings and gets the English one.
    const Case cases[] = {{"es_ES.UTF-8", settings.LogoEs},
                          {"pt_BR.UTF-8", settings.LogoPt},
                          {"en_GB.UTF-8", settings.LogoEn},
                          {"fr_FR.UTF-8", settings.LogoEn}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Has to be set before the logo is localised, and lasts for one pass of the loop, so no
        // locale carries over to the next case.
        Korvane::Testing::ScopedDeviceLocale locale(c.locale);
        frame.TopBar->LocalizeTopBarLogo();
        EXPECT_EQ(frame.TopBar->Logo->SpriteName(), c.logo);
    }
}

TEST_F(DashboardFrameTest, OneUserIdAlwaysGetsTheSameDefaultAvatarAndOnlyThatOne) {
    // Gives the index of the active avatar only if exactly one is active. None and several both
    // give -1, so a picture left on from an earlier id fails the check as well.
    const auto shownAvatar = [](const Engine::TopBarView& bar) {
        int shown = -1, count = 0;
        for (std::size_t i = 0; i < bar.DefaultProfileAvatar.size(); ++i) {
            if (!bar.DefaultProfileAvatar[i]->ActiveSelf()) continue;
            shown = static_cast<int>(i);
            ++count;
        }
        return count == 1 ? shown : -1;
    };
    // With a single avatar every id would get the same one and the comparisons below would prove
    // nothing.
    ASSERT_GT(frame.TopBar->DefaultProfileAvatar.size(), 1u);
    // A second, separately built bar shows that the choice depends on the id and not on what a bar
    // has shown before.
    auto other = Engine::BuildDashboardFrame(*canvas, settings);
    std::vector<int> picked;
    // The id 7 stands first and last, so the first and last picks can be compared after other ids
    // came in between. The twelve-digit id does not fit in 32 bits.
    for (const std::int64_t id : {7LL, 123456789012LL, 42LL, 7LL}) {
        SCOPED_TRACE(id);
        frame.TopBar->SetDefaultAvatar(id);
        other.TopBar->SetDefaultAvatar(id);
        const int shown = shownAvatar(*frame.TopBar);
        ASSERT_GE(shown, 0);
        EXPECT_EQ(shownAvatar(*other.TopBar), shown) << "the same on every bar";
        picked.push_back(shown);
    }
    EXPECT_EQ(picked.front(), picked.back()) << "and every time";
    frame.TopBar->ClearDefaultAvatar();
    // No avatar is active now, which the helper reports as -1.
    EXPECT_EQ(shownAvatar(*frame.TopBar), -1);
}

TEST_F(DashboardFrameTest, TheFitterMakesRoomForTheBannerUnlessTheAdsAreRemoved) {
    using Korvane::Engine::Vector2;
    struct Case {
        bool adsFree;
        Vector2 positive, negative;
    };
    // The offsets are set and not added up: with ads, ad-free and with ads again must end at -225,
    // not at -450 or at 0.
    const Case cases[] = {{false, {0, -225}, {0, 225}}, {true, {0, 0}, {0, 0}}, {false, {0, -225}, {0, 225}}};
    Tallorin::Testing::FakeAdsDisabler disabler;
    // The loops below would pass without checking anything if either list were empty.
    ASSERT_FALSE(frame.Fitter->PositiveOffset.empty());
    ASSERT_FALSE(frame.Fitter->NegativeOffset.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adsFree ? "ads-free" : "with ads");
        disabler.adsFree = c.adsFree;
        frame.Fitter->UpdateAdsFree(disabler);
        EXPECT_EQ(frame.Fitter->AdsFree(), c.adsFree);
        for (const auto& rectangle : frame.Fitter->PositiveOffset) {
            // Only OffsetMax makes the room; OffsetMin stays at zero in both lists and in every
            // case.
            EXPECT_EQ(rectangle->Transform().OffsetMin(), (Vector2{0, 0}));
            EXPECT_EQ(rectangle->Transform().OffsetMax(), c.positive);
        }
        for (const auto& rectangle : frame.Fitter->NegativeOffset) {
            EXPECT_EQ(rectangle->Transform().OffsetMin(), (Vector2{0, 0}));
            EXPECT_EQ(rectangle->Transform().OffsetMax(), c.negative);
        }
    }
    // The last case left the layout with room for ads. Binding the ad-free state must not touch
    // it, so -225 remains until the next update.
    frame.Fitter->Bind(true);
    EXPECT_EQ(frame.Fitter->PositiveOffset.front()->Transform().OffsetMax(), (Vector2{0, -225}))
        << "binding leaves the layout alone";
}

TEST_F(DashboardFrameTest, TheFitterFitsWhenItStarts) {
    auto other = Engine::BuildDashboardFrame(*canvas, settings);
    // Bound before the dashboard is shown, so the state is there when the fitter starts on the
    // next frame. Ad-free then means no offset, without a call to UpdateAdsFree.
    other.Fitter->Bind(true);
    other.Dashboard->Show();
    host.RunFrame(0.02f);
    EXPECT_EQ(other.Fitter->PositiveOffset.front()->Transform().OffsetMax(), (Korvane::Engine::Vector2{0, 0}));
}

// The frame's and the settings popup's places come from their records: an element without one, a place of no
// element and an ill-formed place each stop the assembly with the record and the path named.
TEST(DashboardFrameSettingsTest, ABadOrMissingPlaceIsAFormatErrorThatNamesTheRecordAndThePath) {
    struct Case {
        const char* name;
        const char* record;
        // Breaks one place in the record's JSON and leaves the rest as shipped, so the error can
        // only come from that change.
        std::function<void(nlohmann::json&)> edit;
        const char* named;
    };
    const char* frame = Engine::DashboardFrameSettings::ResourcePath;
    const char* popup = Engine::SettingsPopupSettings::ResourcePath;
    // The cases cover both records. An erased entry leaves an element without a place, an added
    // one names an element that does not exist, and a changed one is malformed: in the anchor
    // {0.5, 2} the first value is valid and the 2 is out of range.
    const Case cases[] = {
        {"the new-game button unplaced", frame, [](auto& r) { r["Layout"].erase("Home/Content/NewGame"); },
         "does not place \"Home/Content/NewGame\""},
        {"the settings button anchored off the bar", frame,
         [](auto& r) {
             r["Layout"]["TopBar/Settings"]["Anchor"] = {0.5, 2};
         },
         "\"TopBar/Settings\" has an anchor outside [0, 1]"},
        {"a place of no element", frame,
         [](auto& r) {
             r["Layout"]["TopBar/Shop"] = {{"Size", {160, 160}}};
         },
         "names \"TopBar/Shop\", which is not under Dashboard"},
        {"the log-out button unplaced", popup, [](auto& r) { r["Layout"].erase("Main/LogOut"); },
         "does not place \"Main/LogOut\""},
        {"a password field's text unplaced", popup,
         [](auto& r) { r["Layout"].erase("ChangePassword/RepeatNewPassword/Text"); },
         "does not place \"ChangePassword/RepeatNewPassword/Text\""},
        {"a place that is not an object", popup, [](auto& r) { r["Layout"]["Main/Close"] = 3; },
         "\"Main/Close\" is not an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New resources for each case, so one case's edit cannot cause the next one's error.
        Korvane::Testing::EditedResources resources;
        resources.Change(c.record, c.edit);
        try {
            Korvane::Engine::Host host;
            auto root = host.CreateObject("Dashboard");
            // Both are assembled in every case. With a broken popup record the frame is built
            // first from its unedited record, so the error has to come from the popup.
            Engine::BuildDashboardFrame(*root, Engine::DashboardFrameSettings::Load(resources));
            Engine::BuildSettingsPopup(*root, Engine::SettingsPopupSettings::Load(resources), nullptr);
            // Reached only if neither assembly threw. An exception of another type is not caught
            // below and fails the test too.
            ADD_FAILURE() << "built";
        } catch (const Storage::ResourceFormatError& error) {
            const std::string message = error.what();
            // A search from the end that may only match at position 0 is a test for a prefix: the
            // message must begin with the record's path and a colon.
            EXPECT_EQ(message.rfind(std::string(c.record) + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
