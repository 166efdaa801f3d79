/*
 * Builds the dashboard's screen as a tree of game objects and hands back the shared pointers its
 * presenters work through. BuildDashboardScene reads the settings records, opens an assembly scope
 * and then runs the builders in turn, under a new root or the frame inside it. The builders in the
 * unnamed namespace follow one pattern: make an object, add the view component, then fill the
 * view's public fields with the child controls. Call order matters, because it sets the order of
 * siblings and so what lies in front, and because the layout is applied to a finished tree.
 */
#include "Dashboard/Context/DashboardScene.h"

#include <array>
#include <string>
#include <utility>

#include "Authentication/Delivery/Engine/AuthenticationScene.h"
#include "Dashboard/Context/Overlays.h"
#include "Dashboard/Delivery/Engine/DashboardFrameScene.h"
#include "Dashboard/Delivery/Engine/MatchesScene.h"
#include "Match/Delivery/Engine/MatchScreens.h"
#include "Platform/Storage/SettingsRecord.h"
#include "Platform/Ui/Assembly.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/EventTrigger.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/ParticleSystem.h"

namespace Korvane::Tallorin::Dashboard {
namespace {

using Korvane::Engine::GameObject;
using namespace Ui::Assembly;

// Makes the bar with its three tabs and leaves it switched off. The badge and state objects hang
// under the tab buttons, so the buttons have to be made first.
std::shared_ptr<Delivery::Engine::NavigationBarView> BuildNavigationBar(GameObject& root) {
    auto object = Child(root, "NavigationBar", Bottom, {1080, 200});
    auto bar = object->AddComponent<Delivery::Engine::NavigationBarView>();
    // The bar owns its buttons, and their triggers keep the drag handlers. A shared pointer in a
    // handler could close that ring and keep the bar alive, so the handlers get a weak one.
    const std::weak_ptr<Delivery::Engine::NavigationBarView> weakBar = bar;
    // A drag that ends over a tab puts the tab's look back.
    const auto tab = [&](const char* name, std::shared_ptr<Ui::Button>& button, std::shared_ptr<Ui::Animator>& look,
                         void (Delivery::Engine::NavigationBarView::*endDrag)()) {
        // Both parameters are references to the bar's own fields, so these assignments fill the
        // view directly.
        button = AddButton(*object, name);
        look = button->Object().AddComponent<Ui::Animator>();
        // The handler outlives this function, so it copies the weak pointer and the member pointer
        // instead of referring to the helper's locals. If the bar is already gone, the lock yields
        // null and the drag end does nothing.
        button->Object().AddComponent<Ui::EventTrigger>()->EndDrag.push_back([weakBar, endDrag](const auto&) {
            if (const auto view = weakBar.lock()) ((*view).*endDrag)();
        });
    };
    tab("MatchesButton", bar->MatchesButton, bar->MatchesAnimator, &Delivery::Engine::NavigationBarView::EndDragMatches);
    tab("HomeButton", bar->HomeButton, bar->HomeAnimator, &Delivery::Engine::NavigationBarView::EndDragHome);
    tab("ShopButton", bar->ShopButton, bar->ShopAnimator, &Delivery::Engine::NavigationBarView::EndDragShop);
    // Valid only after the tab calls above, which set MatchesButton.
    auto& matches = bar->MatchesButton->Object();
    bar->MatchNotificationIdle = Hidden(Child(matches, "MatchNotificationIdle", Top, {40, 40}));
    bar->MatchNotificationHighlight = Hidden(Child(matches, "MatchNotificationHighlight", Top, {40, 40}));
    // The matches tab starts in its enabled look: this object is shown while its disabled
    // counterpart is hidden.
    bar->MatchesEnabled = Stretched(matches, "MatchesEnabled");
    bar->MatchesDisabled = Hidden(Stretched(matches, "MatchesDisabled"));
    auto& shop = bar->ShopButton->Object();
    bar->ShopNotificationIdle = Hidden(Child(shop, "ShopNotificationIdle", Top, {40, 40}));
    bar->ShopNotificationHighlight = Hidden(Child(shop, "ShopNotificationHighlight", Top, {40, 40}));
    object->SetActive(false);
    return bar;
}

// The background button and the shade sit on the popup's own stretched object, while Accept and
// Close are children of it. Switching that one object off at the end therefore hides the whole
// popup.
std::shared_ptr<Delivery::Engine::ExitPopupView> BuildExitPopup(GameObject& root, const DashboardSettings& settings) {
    auto object = Stretched(root, "ExitPopup");
    auto popup = object->AddComponent<Delivery::Engine::ExitPopupView>();
    popup->Background = object->AddComponent<Ui::Button>();
    AddImage(*object, "popup_shade", true);
    popup->Animator = object->AddComponent<Ui::Animator>();
    // Comes from the settings record, in seconds, and has to agree with the length of the closing
    // animation if that one changes.
    popup->CloseAnimationTime = settings.ExitPopupCloseAnimationTime;
    popup->Accept = AddButton(*object, "Accept");
    popup->Close = AddButton(*object, "Close");
    object->SetActive(false);
    return popup;
}

// Builds one card and also registers its countdown with the missions view, so a call changes
// `view` as well as returning the card. The caller stores the card itself.
std::shared_ptr<Delivery::Engine::MissionCardView> BuildMissionCard(GameObject& parent, int index,
                                                                   Delivery::Engine::MissionsView& view) {
    // The index counts from zero, so three cards are named MissionCard0, MissionCard1 and
    // MissionCard2.
    auto object = Child(parent, "MissionCard" + std::to_string(index), Center, {900, 260});
    auto card = object->AddComponent<Delivery::Engine::MissionCardView>();
    card->Card = AddImage(*object, "mission_card");
    card->Title = AddLabel(*object, "Title", {160, 60});
    card->Description = AddLabel(*object, "Description", {160, 60});
    card->Claim = AddButton(*object, "Claim");
    card->Claimed = Hidden(Child(*object, "Claimed", Center, {100, 100}));
    // The countdown's labels are children of this hidden object, so showing or hiding it takes
    // hours, minutes and seconds together.
    card->NextAvailableMissionTimer = Hidden(Stretched(*object, "NextAvailableMissionTimer"));
    auto timer = card->NextAvailableMissionTimer->AddComponent<Delivery::Engine::MissionTimer>();
    timer->Hours = AddLabel(*card->NextAvailableMissionTimer, "Hours", {160, 60});
    timer->Minutes = AddLabel(*card->NextAvailableMissionTimer, "Minutes", {160, 60});
    timer->Seconds = AddLabel(*card->NextAvailableMissionTimer, "Seconds", {160, 60});
    // Timers are appended in the order the cards are built, and BuildMissions appends each card
    // right after its timer, so the same index in both lists means the same card.
    view.MissionsTimer.push_back(timer);
    card->ProgressBarContainer = Child(*object, "ProgressBarContainer", Bottom, {600, 40});
    card->Progress = AddLabel(*card->ProgressBarContainer, "Progress", {160, 60});
    card->ProgressBar = AddImage(*Stretched(*card->ProgressBarContainer, "ProgressBar"), "mission_progress");
    card->PowerupsContainer = Child(*object, "PowerupsContainer", Bottom, {600, 80});
    // Pairs the address of each reward field with the name of its object. The loop writes through
    // the pointers, so it fills the card itself and not copies; a new kind of reward needs a row
    // here.
    const std::pair<Delivery::Engine::MissionCardView::Reward*, const char*> rewards[] = {
        {&card->MarkWord, "MarkWord"},       {&card->DoubleScore, "DoubleScore"}, {&card->SuggestWords, "SuggestWords"},
        {&card->TimeFreeze, "TimeFreeze"},   {&card->GrantWords, "GrantWords"},   {&card->Coins, "Coins"}};
    for (const auto& [reward, name] : rewards) {
        // Each reward starts hidden, and its amount label goes with it because the label is a
        // child of the container.
        reward->Container = Hidden(Child(*card->PowerupsContainer, name, Center, {80, 80}));
        reward->Amount = AddLabel(*reward->Container, "Amount", {160, 60});
    }
    return card;
}

// Builds the popup with a number of cards fixed by the settings, then its busy overlay, and leaves
// the whole switched off.
std::shared_ptr<Delivery::Engine::MissionsView> BuildMissions(GameObject& root, const DashboardSettings& settings,
                                                              const Authentication::Delivery::Engine::AuthenticationSettings& busy) {
    auto object = Stretched(root, "MissionsPopup");
    auto view = object->AddComponent<Delivery::Engine::MissionsView>();
    view->BackgroundInput = object->AddComponent<Ui::Button>();
    AddImage(*object, "popup_shade", true);
    view->Animator = object->AddComponent<Ui::Animator>();
    view->Back = AddButton(*object, "Back");
    auto cards = Stretched(*object, "Cards");
    view->CardsLayout = cards->AddComponent<Ui::VerticalLayoutGroup>();
    // A count of zero gives a popup with no cards and no timers. The view is passed along so that
    // each card can add its countdown to it.
    for (int i = 0; i < settings.MissionCards; ++i) view->MissionCards.push_back(BuildMissionCard(*cards, i, *view));
    // Made after the cards, so it is a later child of the popup than they are. The wrapper lets
    // the missions view show and hide it without knowing the accounts' view type.
    view->BusyScreen = std::make_shared<BusyScreenOverlay>(
        Authentication::Delivery::Engine::BuildBusyScreen(*object, busy));
    object->SetActive(false);
    return view;
}

// The prompt's object stays on; its elements (shade included) show and hide.
std::shared_ptr<AppRaterPopupView> BuildAppRater(GameObject& root, const DashboardSettings& settings) {
    auto object = Stretched(root, "AppRaterPopup");
    auto popup = object->AddComponent<AppRaterPopupView>();
    popup->elements = Hidden(Stretched(*object, "Elements"));
    AddImage(*popup->elements, "popup_shade", true);
    // The animator goes on the object that stays on, not on the elements that get hidden.
    popup->Animator = object->AddComponent<Ui::Animator>();
    popup->ExitAnimationDuration = settings.AppRaterExitAnimationDuration;
    popup->Confirm = AddButton(*popup->elements, "Confirm");
    popup->Close = AddButton(*popup->elements, "Close");
    popup->Later = AddButton(*popup->elements, "Later");
    auto stars = Child(*popup->elements, "Stars", Center, {800, 120});
    for (int i = 0; i < settings.RatingStars; ++i) {
        // Object names count from one while the list counts from zero: with five stars, Star1 is
        // at index 0 and Star5 at index 4.
        auto star = Child(*stars, "Star" + std::to_string(i + 1), Center, {120, 120})->AddComponent<StarAppRaterView>();
        star->Button = star->Object().AddComponent<Ui::Button>();
        AddImage(star->Object(), "star_touch", true);
        // A star starts unlit, with StarOn hidden and StarOff shown.
        star->StarOn = Hidden(Stretched(star->Object(), "StarOn"));
        star->StarOff = Stretched(star->Object(), "StarOff");
        popup->starView.push_back(star);
    }
    return popup;
}

// The popup's object stays on; its panel (background and shade included) shows and hides.
std::shared_ptr<Metagame::Delivery::Engine::OfferBundlePopupView> BuildOfferBundle(GameObject& root) {
    auto object = Stretched(root, "OfferBundlePopup");
    auto popup = object->AddComponent<Metagame::Delivery::Engine::OfferBundlePopupView>();
    popup->Animator = object->AddComponent<Ui::Animator>();
    // Has to exist before the controls below, which are added to it so that hiding the panel hides
    // them too.
    popup->PopUp = Hidden(Stretched(*object, "PopUp"));
    popup->BackgroundInput = popup->PopUp->AddComponent<Ui::Button>();
    AddImage(*popup->PopUp, "popup_shade", true);
    popup->CloseButton = AddButton(*popup->PopUp, "CloseButton");
    popup->BuyOfferBundle = AddButton(*popup->PopUp, "BuyOfferBundle");
    popup->BundlePrice = AddLabel(popup->BuyOfferBundle->Object(), "BundlePrice", {160, 60});
    // Loops over the addresses of the six amount fields, so each new label is stored in the popup.
    // The order of this list is the order in which the labels become children of the panel.
    for (auto* amount : {&popup->CoinsAmount, &popup->DoubleScoreAmount, &popup->MarkWordAmount,
                         &popup->SuggestWordAmount, &popup->TimeFreezeAmount, &popup->GrantWordAmount}) {
        *amount = AddLabel(*popup->PopUp, "Amount", {160, 60});
    }
    return popup;
}

// Makes one object per effect, with the effect component and its single particle system side by
// side on it.
std::shared_ptr<EngineUIParticleSystem> BuildParticles(GameObject& root) {
    auto object = Stretched(root, "UIParticleSystem");
    auto particles = object->AddComponent<EngineUIParticleSystem>();
    const auto group = [&](const char* name) {
        auto groupObject = Stretched(*object, name);
        auto effects = groupObject->AddComponent<Shell::Audio::UiParticle>();
        effects->particles.push_back(groupObject->AddComponent<Ui::ParticleSystem>());
        return effects;
    };
    particles->StorySelector = group("StorySelector");
    particles->QuestWon = group("QuestWon");
    return particles;
}

}  // namespace

// Reads one record for both the plain values and the layout. A bad value throws before anything is
// returned, so a caller never gets half-filled settings.
DashboardSettings DashboardSettings::Load(const Storage::Resources& resources) {
    const Storage::SettingsRecord record(resources, ResourcePath);
    DashboardSettings settings;
    settings.ExitPopupCloseAnimationTime = record.Seconds("ExitPopupCloseAnimationTime");
    settings.AppRaterExitAnimationDuration = record.Seconds("AppRaterExitAnimationDuration");
    settings.MissionCards = record.Count("MissionCards");
    settings.RatingStars = record.Count("RatingStars");
    settings.BusyIconEn = record.Text("BusyIconEn");
    settings.BusyIconEs = record.Text("BusyIconEs");
    settings.Layout = Ui::ScreenLayout::FromRecord(record.Json(), ResourcePath);
    return settings;
}

// Returns a scene that shares ownership of its views, some built here and some taken from
// `shared`.
DashboardScene BuildDashboardScene(GameObject& parent, const Storage::Resources& resources,
                                   const SharedViews& shared) {
    // The five records are read before any object is made, so an error in one of them leaves
    // `parent` as it was.
    const auto settings = DashboardSettings::Load(resources);
    const auto frameSettings = Delivery::Engine::DashboardFrameSettings::Load(resources);
    const auto popupSettings = Delivery::Engine::SettingsPopupSettings::Load(resources);
    const auto matchesSettings = Delivery::Engine::MatchesSettings::Load(resources);
    const auto selectorSettings = Delivery::Engine::OpponentSelectorSettings::Load(resources);

    DashboardScene scene;
    // The views wake up once every setting is in place.
    Korvane::Engine::Host::AssemblyScope assembly(parent.Host());
    scene.Root = Stretched(parent, "Dashboard");
    // Puts the new root under the scope before any view is added to it. The scope is a local, so
    // it ends when the function returns, after the layout has been applied.
    assembly.Include(scene.Root);
    auto& root = *scene.Root;
    // The dashboard's busy overlays: its own icons, placed as the accounts' overlay is.
    Authentication::Delivery::Engine::AuthenticationSettings busy;
    busy.BusyIconEn = settings.BusyIconEn;
    busy.BusyIconEs = settings.BusyIconEs;
    busy.BusyScreenLayout = shared.BusyScreenLayout;
    // Makes a separate overlay under the given object on each call. It refers to `busy`, so it
    // must stay within this function.
    const auto busyScreen = [&](GameObject& parent) {
        return Authentication::Delivery::Engine::BuildBusyScreen(parent, busy);
    };

    // These three are built elsewhere and merely shared, so they do not hang under this root
    // through anything done here.
    scene.SoundEffects = shared.SoundEffects;
    scene.BgmManager = shared.BgmManager;
    scene.ShopView = shared.ShopView;
    scene.ProfileView = Match::Delivery::Engine::BuildProfileScreen(root, "DashboardProfile", shared.Profile);

    // The frame, with the top bar, the home tab, the matches tab and the navigation bar in it.
    const auto frame = Delivery::Engine::BuildDashboardFrame(root, frameSettings);
    scene.DashboardView = frame.Dashboard;
    scene.TopBarView = frame.TopBar;
    scene.HomeView = frame.Home;
    scene.UserInfoView = frame.UserInfo;
    scene.NoAdsFitter = frame.Fitter;
    // The tabs, the navigation bar and the shop's overlay are built under the frame's object and
    // not under the root, so they are shown and hidden with the frame.
    auto& frameRoot = frame.Dashboard->Object();
    // The overlay is an argument, so it is made before the body of BuildMatchesTab runs.
    const auto matches = Delivery::Engine::BuildMatchesTab(frameRoot, matchesSettings, busyScreen(frameRoot));
    scene.MatchesView = matches.Matches;
    scene.MatchesRefresh = matches.Refresh;
    scene.NavigationBarView = BuildNavigationBar(frameRoot);
    scene.ShopBusyScreenView = busyScreen(frameRoot);
    // Over the navigation bar: the popup takes every touch outside its dialog.
    scene.MatchesView->DeleteGamesPopup->Object().SetAsLastSibling();

    // The new-game screen with its waiting popup, its board-language chooser and its grid's overlay.
    const auto selector = Delivery::Engine::BuildOpponentSelector(root, selectorSettings, shared.Preferences, busy);
    scene.OpponentSelectorLoading = selector.GridBusyScreen;
    scene.OpponentSelectorView = selector.Selector;
    scene.WaitingForOpponentPopupView = selector.WaitingPopup;
    scene.ChangeLanguageView = selector.LanguageSelector;

    // The popups.
    const auto settingsPopup = Delivery::Engine::BuildSettingsPopup(root, popupSettings, busyScreen(root));
    scene.SettingsPopup = settingsPopup.Popup;
    scene.ChangePasswordView = settingsPopup.ChangePassword;
    // The address comes from the settings popup's record, not from the dashboard's own.
    scene.WebSite = popupSettings.WebSite;
    // From here on the order of calls is the stacking order under the root: the offer's overlay
    // comes after the offer popup, the exit popup after both, and the particles after the exit
    // popup.
    scene.MissionsView = BuildMissions(root, settings, busy);
    scene.AppRaterPopupView = BuildAppRater(root, settings);
    scene.OfferBundlePopupView = BuildOfferBundle(root);
    scene.OfferBundleBusyScreen = busyScreen(root);
    scene.ExitPopupView = BuildExitPopup(root, settings);
    scene.UIParticleSystem = BuildParticles(root);

    // The six animators, one on each part of the screen they reset.
    const std::pair<std::shared_ptr<Ui::Animator>*, const char*> animators[] = {
        {&scene.TopBar, "TopBarAnimator"}, {&scene.Matches, "MatchesAnimator"},   {&scene.Shop, "ShopAnimator"},
        {&scene.Home, "HomeAnimator"},     {&scene.BundleIAP, "BundleIAPAnimator"}, {&scene.Missions, "MissionsAnimator"}};
    for (const auto& [animator, name] : animators) *animator = Stretched(root, name)->AddComponent<Ui::Animator>();
    // Comes last because it places objects that have to exist by then, among them the navigation
    // bar and the popups' controls.
    settings.Layout.ApplyTo(root);
    return scene;
}

}  // namespace Korvane::Tallorin::Dashboard
