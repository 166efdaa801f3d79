/*
 * Loads the settings of the matches tab and the opponent selector and assembles both screens in
 * code. The Load functions turn settings records into plain structures; the Build functions take
 * these, create the objects under a root, wire the widgets into the views' fields and return the
 * views. Match rows and friends are handed over as templates for the views to instantiate. Each
 * Build function keeps an assembly scope open until it returns, so the wiring is complete before
 * the views wake, and applies the loaded layout last.
 */
#include "Dashboard/Delivery/Engine/MatchesScene.h"

#include <array>

#include "Dashboard/Delivery/Engine/ChangeLanguageAssembly.h"
#include "Dashboard/Delivery/Engine/ListResizer.h"
#include "Dashboard/Delivery/Engine/OpponentViews.h"
#include "Platform/Engine/Host.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Assembly.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Storage/SettingsRecord.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

namespace {

using Korvane::Engine::GameObject;
using namespace Ui::Assembly;

// ---- assembling -------------------------------------------------------------------------------------------------

// A popup over the whole screen, switched off, with its animator and the full-screen button behind the dialog.
template <class Popup>
std::shared_ptr<Popup> AddPopup(GameObject& root, std::string name, Korvane::Engine::Host::AssemblyScope& assembly) {
    auto object = Hidden(Stretched(root, std::move(name)));
    // Popups hang from the root, beside the screen's own object, so each has to be included in the
    // caller's scope separately. This happens before the components are added, so that the popup's
    // view waits for the fields the caller still has to set.
    assembly.Include(object);
    auto popup = object->AddComponent<Popup>();
    // Popup can be any component type with Animator and BackgroundInput members that accept these
    // objects.
    popup->Animator = object->AddComponent<Ui::Animator>();
    // Added before the caller's dialog buttons, so that those come later among the children and
    // lie over it.
    popup->BackgroundInput = AddButton(*object, "BackgroundInput", Center, {1080, 1920});
    return popup;
}

// One match of a list.
Korvane::Engine::Prefab ItemTemplate(float height) {
    // The height is captured by value because the builder outlives this call; a reference would
    // dangle by the time a row is created.
    return {"MatchListItem", [height](GameObject& root) {
                root.Transform().Place(Top, {1000, height});
                // The component has to sit on the root: MatchListView::Clear recognises its rows
                // by looking for it on the container's direct children.
                auto item = root.AddComponent<MatchListItem>();
                AddImage(root, "match_item_background", true);
                item->Button = root.AddComponent<Ui::Button>();
                item->Avatar = Centered::AddAvatar(root, "Avatar", {100, 100});
                item->OpponentInitial = AddLabel(root, "OpponentInitial");
                item->Opponent = AddLabel(root, "Opponent");
                item->Round = AddLabel(root, "Round");
                item->Language = AddLabel(root, "Language");
                item->ExpirationTime = AddLabel(root, "ExpirationTime");
                item->Win = AddLabel(root, "Win");
                item->MatchStatus = AddLabel(root, "MatchStatus");
                item->Rejected = AddLabel(root, "Rejected");
                item->WinCup = Child(root, "WinCup", Center, {60, 60});
                AddImage(*item->WinCup, "win_cup");
            }};
}

std::shared_ptr<MatchListView> BuildList(GameObject& parent, const std::string& name, const std::string& titleKey,
                                         const MatchesSettings& settings) {
    // Starts at the collapsed height, the same sum that ListResizer::Collapse moves to: padding 20
    // and items of 150 give 170.
    auto object = Child(parent, name, Top, {1000, settings.AdditionalPadding + settings.ItemHeight});
    object->SetActive(false);  // until it has a match
    // Goes on the list's own object, where MatchListView looks for it. The view searches once, so
    // the resizer has to be there before the first use.
    auto resizer = object->AddComponent<ListResizer>();
    resizer->ExpandSpeed = settings.ExpandSpeed;
    resizer->CollapseSpeed = settings.CollapseSpeed;
    resizer->AdditionalPadding = settings.AdditionalPadding;
    resizer->Spacing = settings.Spacing;
    auto list = object->AddComponent<MatchListView>();
    list->Title = AddLabel(*object, "Title");
    list->TitleKey = titleKey;
    // Rows get a container of their own, so the title and the size button are not among the
    // children that Clear goes through.
    list->Container = Stretched(*object, "Items");
    list->ItemTemplate = ItemTemplate(settings.ItemHeight);
    // Has to match the height given to the template: the list multiplies it by the number of rows
    // to get its expanded height.
    list->ItemHeight = settings.ItemHeight;
    list->SizeControlButton = AddButton(*object, "SizeControl");
    // The list switches these labels on and off as whole objects, so the object is stored instead
    // of the text.
    list->ListExpandText = AddLabel(list->SizeControlButton->Object(), "Expand")->ObjectPtr();
    list->ListShrinkText = AddLabel(list->SizeControlButton->Object(), "Shrink")->ObjectPtr();
    return list;
}

// One friend of the grid; the pool shows it when it is filled.
Korvane::Engine::Prefab OpponentTemplate() {
    return {"Opponent", [](GameObject& root) {
                root.Transform().Place(Center, {200, 240});
                root.SetActive(false);
                auto entry = root.AddComponent<OpponentView>();
                AddImage(root, "opponent_background", true);
                entry->Opponent = root.AddComponent<Ui::Button>();
                entry->Animator = root.AddComponent<Ui::Animator>();
                entry->FacebookAvatar = Centered::AddAvatar(root, "FacebookAvatar", {100, 100});
                entry->OpponentInitial = AddLabel(root, "OpponentInitial");
                entry->Name = AddLabel(root, "Name");
            }};
}

}  // namespace

MatchesSettings MatchesSettings::Load(const Storage::Resources& resources) {
    const Storage::SettingsRecord record(resources, ResourcePath);
    MatchesSettings settings;
    settings.MaxMatchesPerList = record.Count("MaxMatchesPerList");
    settings.ItemHeight = record.Number("ItemHeight");
    settings.ExpandSpeed = record.Number("ExpandSpeed");
    settings.CollapseSpeed = record.Number("CollapseSpeed");
    settings.AdditionalPadding = record.Number("AdditionalPadding");
    settings.Spacing = record.Number("Spacing");
    settings.RotationSpeed = record.Number("RotationSpeed");
    settings.DeleteGamesCloseAnimationTimer = record.Seconds("DeleteGamesCloseAnimationTimer");
    // The four titles are translation ids, not display text: BuildList stores them as TitleKey,
    // and the list translates them at each AddMatches.
    settings.PlayableTitle = record.Text("PlayableTitle");
    settings.TheirTurnTitle = record.Text("TheirTurnTitle");
    settings.PendingTitle = record.Text("PendingTitle");
    settings.EndedTitle = record.Text("EndedTitle");
    // The layout comes from the same record as the values above, so one resource describes the
    // whole tab.
    settings.Layout = Ui::ScreenLayout::FromRecord(record.Json(), ResourcePath);
    return settings;
}

OpponentSelectorSettings OpponentSelectorSettings::Load(const Storage::Resources& resources) {
    const Storage::SettingsRecord record(resources, ResourcePath);
    OpponentSelectorSettings settings;
    settings.WaitingPopupCloseAnimationTimer = record.Seconds("WaitingPopupCloseAnimationTimer");
    // The language codes, position and colours go into the nested Chooser settings, which
    // BuildOpponentSelector passes on whole to the chooser.
    settings.Chooser.LanguageCodes = record.Texts("LanguageCodes");
    settings.Chooser.SelectorHorizontalPosition = record.Number("SelectorHorizontalPosition");
    settings.Chooser.SelectedLanguageColor = record.Color("SelectedLanguageColor");
    settings.Chooser.BaseLanguageColor = record.Color("BaseLanguageColor");
    settings.Layout = Ui::ScreenLayout::FromRecord(record.Json(), ResourcePath);
    return settings;
}

MatchesScreens BuildMatchesTab(GameObject& root, const MatchesSettings& settings,
                               std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> busyScreen) {
    MatchesScreens screens;
    // The views wake up once every setting is in place.
    Korvane::Engine::Host::AssemblyScope assembly(root.Host());
    auto tab = Hidden(Stretched(root, "Matches"));
    assembly.Include(tab);
    // The reference and the returned pointer name the same component, so every field set through
    // view below reaches the caller.
    auto& view = *(screens.Matches = tab->AddComponent<MatchesView>());
    view.MaxMatchesPerList = settings.MaxMatchesPerList;
    // The tab uses the busy screen it is given, whereas the opponent selector builds its own over
    // the friends grid.
    view.BusyScreen = std::move(busyScreen);
    view.MatchListAnimator = tab->AddComponent<Ui::Animator>();

    auto scrollObject = Stretched(*tab, "ScrollMatches");
    AddImage(*scrollObject, "matches_background", true);  // takes the drags between the items
    view.ScrollMatches = scrollObject->AddComponent<Ui::ScrollRect>();
    auto content = Stretched(*scrollObject, "Content");
    view.ScrollMatches->SetContent(content);
    // Stacks the lists in the order of the four calls below, so playable matches come first and
    // ended ones last.
    content->AddComponent<Ui::VerticalLayoutGroup>();
    view.PlayableMatches = BuildList(*content, "PlayableMatches", settings.PlayableTitle, settings);
    view.TheirTurnMatches = BuildList(*content, "TheirTurnMatches", settings.TheirTurnTitle, settings);
    view.PendingForApprovalMatches = BuildList(*content, "PendingForApprovalMatches", settings.PendingTitle, settings);
    view.EndedMatches = BuildList(*content, "EndedMatches", settings.EndedTitle, settings);
    // Placed on the ended list's object, so it disappears with that list when there are no ended
    // matches.
    view.DeleteFinishedGames =
        AddButton(view.EndedMatches->Object(), "DeleteFinishedGames", Top, {160, 60}, {400, -30});

    // Over the lists.
    auto topBar = Child(*tab, "MatchesTopBar", Top, {1080, 160}, {0, -80});
    view.TopBar = topBar->AddComponent<MatchesTopBarView>();
    view.TopBar->NewGame = AddButton(*topBar, "NewGame");

    // Sits on the scroll object, next to the scroll rect it is given on the following line.
    auto refresh = scrollObject->AddComponent<RefreshScroll>();
    refresh->Scroll = view.ScrollMatches;
    refresh->RotationSpeed = settings.RotationSpeed;
    // A child of the tab, not of the scrolled content, so the spinner does not move with the
    // lists. It starts hidden, and the icon, as its child, is hidden with it.
    refresh->Spinner = AddImage(*Hidden(Child(*tab, "Spinner", Top, {80, 80})), "refresh_spinner");
    refresh->RefreshIcon = AddImage(*Child(refresh->Spinner->Object(), "RefreshIcon", Center, {60, 60}), "refresh");
    screens.Refresh = refresh;

    // Built on the root after the tab, so hiding the tab's object does not hide the popup.
    auto popup = AddPopup<DeleteGamesPopupView>(root, "DeleteGamesPopup", assembly);
    // The two buttons are 240 wide and 300 apart, which leaves a gap of 60 between them.
    popup->AcceptButton = AddButton(popup->Object(), "AcceptButton", Center, {240, 90}, {-150, -120});
    popup->CancelButton = AddButton(popup->Object(), "CancelButton", Center, {240, 90}, {150, -120});
    popup->CloseAnimationTimer = settings.DeleteGamesCloseAnimationTimer;
    view.DeleteGamesPopup = popup;
    // Runs once the tab and the popup both exist under the root, and while the assembly scope is
    // still open, so the views wake with the layout applied.
    settings.Layout.ApplyTo(root);
    return screens;
}

OpponentSelectorScreens BuildOpponentSelector(GameObject& root, const OpponentSelectorSettings& settings,
                                              std::shared_ptr<Storage::Preferences> preferences,
                                              const Authentication::Delivery::Engine::AuthenticationSettings& busyLooks) {
    OpponentSelectorScreens screens;
    // Stays open until the function returns. Both the screen and the popup below are included in
    // it, so neither wakes half wired.
    Korvane::Engine::Host::AssemblyScope assembly(root.Host());
    auto screen = Hidden(Stretched(root, "OpponentSelector"));
    assembly.Include(screen);
    auto& view = *(screens.Selector = screen->AddComponent<OpponentSelectorView>());
    view.Back = AddButton(*screen, "Back", Top, {160, 60}, {-400, -40});
    view.Play = AddButton(*screen, "Play", Bottom, {400, 120}, {0, 100});
    view.RefreshFriendList = AddButton(*screen, "RefreshFriendList", Top, {160, 60}, {400, -40});

    // The random opponent is one fixed object with its parts wired here, unlike the friends, which
    // are created from a template.
    auto random = Child(*screen, "RandomOpponent", Top, {200, 240});
    AddImage(*random, "random_opponent", true);
    view.RandomOpponent = random->AddComponent<RandomOpponentView>();
    view.RandomOpponent->Opponent = random->AddComponent<Ui::Button>();
    view.RandomOpponent->Animator = random->AddComponent<Ui::Animator>();

    auto invite = Child(*screen, "InviteFriend", Top, {200, 240});
    view.InviteFriend = invite->AddComponent<InviteFriendView>();
    view.InviteFriend->ShareButton = AddButton(*invite, "ShareButton");

    // The grid's overlay covers the grid alone, over the entries, so that play and back still take a touch.
    auto gridArea = Child(*screen, "GridArea", Center, {1000, 600});
    view.OpponentsGrid = Stretched(*gridArea, "OpponentsGrid");
    view.OpponentsGrid->AddComponent<Ui::GridLayoutGroup>();
    // Just the recipe is stored here; no friend entry exists when this function returns.
    view.Opponent = OpponentTemplate();
    // A sibling of the grid, not its child: the layout group would otherwise arrange the overlay
    // as one more entry. Being added after the grid puts it on top.
    screens.GridBusyScreen = Authentication::Delivery::Engine::BuildBusyScreen(*gridArea, busyLooks);

    // The board-language chooser.
    auto chooserObject = Child(*screen, "LanguageSelector", Top, {200, 60});
    // The chooser receives the whole screen besides its own 200 by 60 area. The preferences are
    // moved in, as nothing below needs them.
    auto chooser = BuildChangeLanguageView(*chooserObject, *screen, settings.Chooser, std::move(preferences));
    screens.LanguageSelector = chooser;

    // The three buttons are added to the popup object after its background, so a touch on them
    // does not land on the full-screen button.
    auto popup = AddPopup<WaitingForOpponentPopupView>(root, "WaitingForOpponentPopup", assembly);
    popup->Accept = AddButton(popup->Object(), "Accept", Center, {240, 90}, {0, -120});
    popup->Close = AddButton(popup->Object(), "Close", Center, {80, 80}, {300, 250});
    popup->SuggestStories = AddButton(popup->Object(), "SuggestStories", Center, {360, 90}, {0, -240});
    popup->CloseAnimationTimer = settings.WaitingPopupCloseAnimationTimer;
    screens.WaitingPopup = popup;
    // Starts from the root, not the screen, because the popup hangs beside the screen and would
    // otherwise be left out.
    settings.Layout.ApplyTo(root);
    return screens;
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
