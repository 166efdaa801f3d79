/*
 * Reads the stories' settings record and builds the whole object tree of the story screens from
 * it. Load checks each field and stops with a format error at the first bad one, so the building
 * code works with complete settings. BuildStoriesScene then creates the selector, the quest list,
 * paging, popups and the quest end screen, and wires the views' fields to the new objects. Stories
 * are matched by position all the way through, which is why Load insists on the order of their
 * tags. The result is the bundle of views the presenter takes.
 */
#include "Stories/Delivery/StoriesScene.h"

#include <nlohmann/json.hpp>

#include "Dashboard/Delivery/Engine/ChangeLanguageAssembly.h"
#include "Platform/Engine/Host.h"
#include "Platform/Ui/Assembly.h"
#include "Stories/Dtos/StoryTags.h"

namespace Korvane::Tallorin::Stories::Delivery {

namespace {

using Json = nlohmann::json;
using Korvane::Engine::GameObject;
using namespace Ui::Assembly;
constexpr const char* kPath = StoriesSettings::ResourcePath;
// The position is the power-up kind: it indexes the slot arrays of the quest cards and of the end
// screen. Reordering the names would put amounts under the wrong labels.
constexpr std::array<const char*, 5> kPowerUps = {"MarkWord", "DoubleScore", "SuggestWords", "TimeFreeze",
                                                  "GrantWords"};

// ---- reading the record -----------------------------------------------------------------------------------------

[[noreturn]] void Unreadable(const std::string& what) {
    // Puts the resource path before the message, so the error names the record at fault. It does
    // not return, so callers need no branch after it.
    throw Storage::ResourceFormatError(std::string(kPath) + ": " + what);
}

const Json& Required(const Json& record, const char* name) {
    // The reference points into the record, which must outlive its use.
    const auto found = record.find(name);
    if (found == record.end()) Unreadable(std::string("\"") + name + "\" is missing");
    return *found;
}

std::string TextOf(const Json& record, const char* name) {
    const auto& value = Required(record, name);
    if (!value.is_string()) Unreadable(std::string("\"") + name + "\" is not a text");
    return value.get<std::string>();
}

std::int32_t Count(const Json& record, const char* name) {
    const auto& value = Required(record, name);
    // Accepts whole numbers from 0 to 1000. The range is tested on 64 bits before the value is
    // narrowed, so 4294967297 is refused instead of shrinking to 1.
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > 1000)
        Unreadable(std::string("\"") + name + "\" is not a count");
    return value.get<std::int32_t>();
}

float Number(const Json& record, const char* name) {
    const auto& value = Required(record, name);
    // Whole numbers pass too, so 1 and 1.0 are both accepted.
    if (!value.is_number()) Unreadable(std::string("\"") + name + "\" is not a number");
    return value.get<float>();
}

// [r, g, b, a], each from 0 to 1.
Ui::Color ColorOf(const Json& record, const char* name) {
    const auto& value = Required(record, name);
    if (!value.is_array() || value.size() != 4) Unreadable(std::string("\"") + name + "\" is not a colour");
    std::array<float, 4> parts{};
    for (std::size_t i = 0; i < 4; ++i) {
        // The bounds are inclusive. A single bad component refuses the whole colour, so 255 in
        // place of 1 ends the load.
        if (!value[i].is_number() || value[i].get<double>() < 0 || value[i].get<double>() > 1)
            Unreadable(std::string("\"") + name + "\" is not a colour");
        parts[i] = value[i].get<float>();
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

std::vector<std::string> TextsOf(const Json& record, const char* name) {
    const auto& value = Required(record, name);
    if (!value.is_array()) Unreadable(std::string("\"") + name + "\" is not a list of texts");
    std::vector<std::string> texts;
    // An empty list is valid and gives an empty vector; one entry that is not a text refuses the
    // list.
    for (const auto& entry : value) {
        if (!entry.is_string()) Unreadable(std::string("\"") + name + "\" is not a list of texts");
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

StoriesSettings::StorySetting StoryOf(const Json& record) {
    if (!record.is_object()) Unreadable("a story is not an object");
    StoriesSettings::StorySetting story;
    story.Tag = TextOf(record, "Tag");
    story.Name = TextOf(record, "Name");
    // The list may be empty, but each entry needs all three texts. Key names the object in the
    // selector, while Title is what the end screen searches by.
    const auto& collectables = Required(record, "Collectables");
    if (!collectables.is_array()) Unreadable("\"Collectables\" is not a list");
    for (const auto& entry : collectables) {
        if (!entry.is_object()) Unreadable("a collectable is not an object");
        story.Collectables.push_back({TextOf(entry, "Key"), TextOf(entry, "Title"), TextOf(entry, "Sprite")});
    }
    story.Faces = TextsOf(record, "Faces");
    story.StoryColor = ColorOf(record, "StoryColor");
    story.WinColor = ColorOf(record, "WinColor");
    story.LoseColor = ColorOf(record, "LoseColor");
    story.Character = TextOf(record, "Character");
    story.EndBackground = TextOf(record, "EndBackground");
    story.LanguageSelector = TextOf(record, "LanguageSelector");
    story.CoinsBackground = TextOf(record, "CoinsBackground");
    story.Medal = TextOf(record, "Medal");
    story.Controller = TextOf(record, "Controller");
    return story;
}

// ---- assembling ---------------------------------------------------------------------------------------------

RewardSlot AddSlot(GameObject& parent, const std::string& name) {
    // The suffixes make the object names: MarkWord gives MarkWordContainer with MarkWordText
    // inside it.
    auto container = Child(parent, name + "Container", Center, {60, 60});
    return {container, AddLabel(*container, name + "Text")};
}

RewardSlot AddSlot(const LaidOut& parts, GameObject& parent, const std::string& name) {
    // Uses the same names as the overload above, but creates the parts through the given layout
    // instead of at a fixed size in the centre.
    auto container = parts.Child(parent, name + "Container");
    return {container, parts.AddText(*container, name + "Text")};
}

std::shared_ptr<QuestView> BuildCard(GameObject& list, int index, const StoriesSettings& settings) {
    // The index goes into the name, so each card in the list can be told apart: QuestCard0,
    // QuestCard1 and so on.
    auto object = Child(list, "QuestCard" + std::to_string(index), Top, {600, 220});
    auto card = object->AddComponent<QuestView>();
    card->Card = AddImage(*object, "quest_card");
    card->LockedColor = settings.LockedColor;
    card->UnlockedColor = settings.UnlockedColor;
    // Title, description, rewards, buttons and completion each get a panel of their own, because
    // the card switches them separately.
    card->TitlePanel = Stretched(*object, "TitlePanel");
    card->Title = AddLabel(*card->TitlePanel, "Title");
    card->DescriptionPanel = Stretched(*object, "DescriptionPanel");
    card->Description = AddLabel(*card->DescriptionPanel, "Description");
    card->RewardsPanel = Stretched(*object, "RewardsPanel");
    // Two sets under one panel: the card turns RewardsPanel on in both looks and then shows either
    // the open or the locked set.
    card->Rewards = Stretched(*card->RewardsPanel, "Rewards");
    card->LockedRewards = Stretched(*card->RewardsPanel, "LockedRewards");
    for (std::size_t kind = 0; kind < kPowerUps.size(); ++kind) {
        card->Unlocked[kind] = AddSlot(*card->Rewards, kPowerUps[kind]);
        // The added Locked keeps the names of the two sets apart, for example MarkWordContainer
        // and MarkWordLockedContainer.
        card->Locked[kind] = AddSlot(*card->LockedRewards, std::string(kPowerUps[kind]) + "Locked");
    }
    card->AvailableQuest = Stretched(*object, "AvailableQuest");
    card->ButtonsPanel = Stretched(*object, "ButtonsPanel");
    card->PlayQuest = AddButton(*card->ButtonsPanel, "PlayQuest");
    // One of the three shows at a time, as the quest's state says.
    card->BuyQuest = AddButton(*card->ButtonsPanel, "BuyQuest");
    // Off from the start, like CannotBuyQuest below, so only the play button is on until LoadQuest
    // decides.
    card->BuyQuest->Object().SetActive(false);
    card->Price = AddLabel(card->BuyQuest->Object(), "Price");
    card->CannotBuyQuest = Hidden(Child(*card->ButtonsPanel, "CannotBuyQuest", Center, {160, 60}));
    card->CannotBuyPrice = AddLabel(*card->CannotBuyQuest, "CannotBuyPrice");
    card->CompletedPanel = Stretched(*object, "CompletedPanel");
    card->CompleteBackground = AddImage(*card->CompletedPanel, "quest_complete_background");
    // A child of the card itself and not of a panel, so hiding the panels of a completed quest
    // leaves it visible.
    card->Collectable = AddImage(*Child(*object, "Collectable", Center, {120, 120}), "");
    return card;
}

std::shared_ptr<Story::StoryObject> BuildStory(GameObject& selector, const StoriesSettings::StorySetting& setting) {
    auto object = Stretched(selector, setting.Name + "Story");
    // The navigation fetches this animator later through GetComponent to play the page turns, so
    // it must be on the story's own object.
    object->AddComponent<Ui::Animator>();
    auto story = object->AddComponent<Story::StoryObject>();
    story->Tag = setting.Tag;
    auto main = Stretched(*object, "StoryMainView");
    story->MainView = main->AddComponent<Story::StoryMainView>();
    // Each collectable gets two pictures, one for the won and one for the open state; the second
    // uses the same sprite name with _off added. MainView's Collectables, Keys and SpritesOn are
    // filled in the same pass, so one index means the same collectable in all three.
    for (const auto& collectable : setting.Collectables) {
        auto item = Child(*main, collectable.Key, Center, {100, 100});
        auto on = Child(*item, "On", Center, {100, 100});
        AddImage(*on, collectable.Sprite);
        auto off = Child(*item, "Off", Center, {100, 100});
        AddImage(*off, collectable.Sprite + "_off");
        story->MainView->Collectables.push_back({collectable.Title, on, off});
        story->Keys.push_back(collectable.Key);
        story->SpritesOn.push_back({collectable.Sprite});
    }
    for (const auto& face : setting.Faces) {
        // Faces start hidden, and their order in the list is the order of the record.
        auto faceObject = Hidden(Child(*main, face, Center, {200, 200}));
        AddImage(*faceObject, face);
        story->MainView->Faces.push_back(faceObject);
    }
    return story;
}

}  // namespace

StoriesSettings StoriesSettings::Load(const Storage::Resources& resources) {
    const auto record = resources.LoadRecord(ResourcePath);
    // A missing record is an error, not a reason for defaults.
    if (!record) Unreadable("no settings record");
    if (!record->is_object()) Unreadable("not an object");
    StoriesSettings settings;
    settings.QuestPrice = Count(*record, "QuestPrice");
    settings.QuestCards = Count(*record, "QuestCards");
    settings.LockedColor = ColorOf(*record, "LockedColor");
    settings.UnlockedColor = ColorOf(*record, "UnlockedColor");
    settings.CompleteStoryFadeClip = Number(*record, "CompleteStoryFadeClip");
    settings.LanguageCodes = TextsOf(*record, "LanguageCodes");
    settings.SelectorHorizontalPosition = Number(*record, "SelectorHorizontalPosition");
    settings.SelectedLanguageColor = ColorOf(*record, "SelectedLanguageColor");
    settings.BaseLanguageColor = ColorOf(*record, "BaseLanguageColor");
    settings.Layout = Ui::ScreenLayout::FromRecord(*record, ResourcePath);
    // The end screen's placements are kept apart, because that screen may be built under a parent
    // outside the stories root, where ApplyTo(root) is not meant for it.
    settings.QuestEndLayout = settings.Layout.Take("QuestEnd");
    const auto& stories = Required(*record, "Stories");
    // The count is checked before the loop indexes the list, so five entries are certain there.
    if (!stories.is_array() || stories.size() != settings.Stories.size()) Unreadable("\"Stories\" is not five stories");
    for (std::size_t i = 0; i < settings.Stories.size(); ++i) {
        settings.Stories[i] = StoryOf(stories[i]);
        // The builder assigns stories to the Pirate, King, Queen, Ninja and Wizard fields by index
        // alone. A swapped pair in the record would load without this check and then show one
        // story under another's tag.
        if (settings.Stories[i].Tag != StoryTags::All[i]) Unreadable("the stories are not in the order of their tags");
    }
    return settings;
}

Presentation::StoriesScreens BuildStoriesScene(GameObject& root, const StoriesSettings& settings,
                                               std::shared_ptr<Storage::Preferences> preferences,
                                               GameObject* questEndParent) {
    // Declared before the assembly scope, so the bundle outlives it.
    Presentation::StoriesScreens screens;
    // The views wake up once every setting is in place.
    Korvane::Engine::Host::AssemblyScope assembly(root.Host());
    auto storiesObject = Stretched(root, "Stories");
    // The scope is given each separate top-level object of the screens: this one, the popups and
    // the end screen.
    assembly.Include(storiesObject);
    auto& view = *(screens.Stories = storiesObject->AddComponent<StoriesView>());

    // The story selector.
    view.StorySelectorPanel = Stretched(*storiesObject, "StorySelectorPanel");
    auto& selector = *view.StorySelectorPanel;
    auto navigationObject = Stretched(selector, "StoriesNavigation");
    std::array<std::shared_ptr<Story::StoryObject>, 5> stories;
    // All five stories hang under the navigation object, though its paging component is added only
    // further down, once they exist.
    for (std::size_t i = 0; i < stories.size(); ++i) stories[i] = BuildStory(*navigationObject, settings.Stories[i]);
    // The order is the one Load has checked against StoryTags::All.
    view.PirateStory = stories[0];
    view.KingStory = stories[1];
    view.QueenStory = stories[2];
    view.NinjaStory = stories[3];
    view.WizardStory = stories[4];
    view.Back = AddButton(selector, "Back");
    view.Shop = AddButton(selector, "Shop");
    view.Coins = AddLabel(selector, "Coins");
    view.ShowQuests = AddButton(selector, "ShowQuests");
    view.ShowFinalReward = AddButton(selector, "ShowFinalReward");
    view.Next = AddButton(selector, "Next");
    view.ChestAnimator = Child(selector, "Chest", Center, {120, 120})->AddComponent<Ui::Animator>();
    view.ProgressBar = AddImage(*Child(selector, "ProgressBar", Bottom, {400, 20}), "progress_bar");
    view.Progress = AddLabel(selector, "Progress");

    // The quest list.
    view.QuestsPanel = Hidden(Stretched(*storiesObject, "QuestsPanel"));
    // Built under a hidden panel, so the selector is what shows first.
    auto& quests = *view.QuestsPanel;
    view.HideQuests = AddButton(quests, "HideQuests");
    view.StoryProgressBar = AddImage(*Child(quests, "StoryProgressBar", Top, {400, 20}), "progress_bar");
    view.StoryProgress = AddLabel(quests, "StoryProgress");
    view.StoryReward = Hidden(Stretched(quests, "StoryReward"));
    auto scrollObject = Stretched(quests, "QuestScroll");
    auto scroll = scrollObject->AddComponent<Ui::ScrollRect>();
    auto content = Stretched(*scrollObject, "Content");
    // The cards go into Content, not into the scroll object itself; Content is what moves.
    scroll->SetContent(content);
    screens.QuestScroll = scrollObject->AddComponent<QuestScrollView>();
    screens.QuestScroll->Scroll = scroll;
    view.CardsLayout = content->AddComponent<Ui::VerticalLayoutGroup>();
    auto questsLook = quests.AddComponent<StoryQuestsView>();
    // The record fixes the number of cards here, and with 0 the list is simply empty.
    for (int i = 0; i < settings.QuestCards; ++i) view.QuestViews.push_back(BuildCard(*content, i, settings));
    // Copies the list of pointers, so both views work on the same cards. It has to follow the
    // loop, or the copy would be empty.
    questsLook->QuestCards = view.QuestViews;
    questsLook->LanguageSelector = AddImage(*Child(quests, "LanguageSelectorBackground", Top, {200, 60}), "");
    questsLook->CoinsBackground = AddImage(*Child(quests, "CoinsBackground", Top, {200, 60}), "");
    // Pointers let one loop fill the five separate fields. They point into questsLook, which holds
    // them for as long as they are used here.
    std::array<QuestBackground*, 5> backgrounds = {&questsLook->Pirate, &questsLook->King, &questsLook->Queen,
                                                   &questsLook->Ninja, &questsLook->Wizard};
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        const auto& story = settings.Stories[i];
        *backgrounds[i] = {Hidden(Stretched(quests, story.Name + "Background")),
                           Hidden(Stretched(quests, story.Name + "TopBarBackground")),
                           Hidden(Stretched(quests, story.Name + "SubTopBarBackground")),
                           {story.LanguageSelector},
                           {story.CoinsBackground},
                           story.StoryColor};
    }
    screens.Quests = questsLook;

    // The board-language chooser.
    auto chooserObject = Child(quests, "LanguageSelector", Top, {200, 60});
    // The chooser is the last user of the preferences, so the pointer is moved in and is empty
    // afterwards.
    auto chooser = Dashboard::Delivery::Engine::BuildChangeLanguageView(
        *chooserObject, quests,
        {settings.LanguageCodes, settings.SelectorHorizontalPosition, settings.SelectedLanguageColor,
         settings.BaseLanguageColor},
        std::move(preferences));
    screens.LanguageSelector = chooser;

    // Paging.
    auto navigation = navigationObject->AddComponent<StoriesNavigationView>();
    // The navigation's Awake subscribes to all three buttons, so they must be set before the scope
    // lets the views wake.
    navigation->LeftArrow = AddButton(selector, "LeftArrow");
    navigation->RightArrow = AddButton(selector, "RightArrow");
    navigation->PlayNext = AddButton(selector, "PlayNext");
    for (std::size_t i = 0; i < stories.size(); ++i) {
        // Stories and Animators grow together, so one StoryIndex fits both.
        navigation->Stories.push_back(stories[i]->ObjectPtr());
        navigation->Animators.push_back(stories[i]->Object().GetComponent<Ui::Animator>());
        // Only the first story stays on, in line with StoryIndex starting at 0.
        if (i > 0) stories[i]->Object().SetActive(false);
    }
    screens.Navigation = navigation;

    // The completion rewards, the medal and the popups.
    auto rewardsObject = Stretched(selector, "StoryRewards");
    auto medalObject = Child(selector, "StoryMedal", Center, {120, 120});
    screens.Medal = medalObject->AddComponent<StoryMedalView>();
    screens.Medal->MedalImage = AddImage(*medalObject, "");
    // Pairs each tag with its medal sprite, so the medal can be found by story and does not depend
    // on position.
    for (const auto& story : settings.Stories) screens.Medal->Medals.push_back({story.Tag, {story.Medal}});
    // Shared by the selector's rewards and the five completion popups, so all six have the same
    // slots. Each call adds a new component and new children to the given parent.
    auto fillRewards = [&settings](GameObject& parent) {
        auto rewards = parent.AddComponent<StoryRewardsView>();
        rewards->MarkWord = AddSlot(parent, "MarkWord");
        rewards->DoubleScore = AddSlot(parent, "DoubleScore");
        rewards->SuggestWords = AddSlot(parent, "SuggestWords");
        rewards->TimeFreeze = AddSlot(parent, "TimeFreeze");
        rewards->GrantWords = AddSlot(parent, "GrantWords");
        rewards->Coins = AddSlot(parent, "Coins");
        // Same order as settings.Stories, as the loop below pairs them by index.
        std::array<GameObjectPtr*, 5> medals = {&rewards->PirateMedal, &rewards->KingMedal, &rewards->QueenMedal,
                                            &rewards->NinjaMedal, &rewards->WizardMedal};
        for (std::size_t i = 0; i < medals.size(); ++i) {
            *medals[i] = Child(parent, settings.Stories[i].Name + "Medal", Center, {60, 60});
            AddImage(**medals[i], settings.Stories[i].Medal);
        }
        return rewards;
    };
    screens.Rewards = fillRewards(*rewardsObject);

    auto rewardsPopupObject = Hidden(Stretched(root, "StoryRewardsPopup"));
    assembly.Include(rewardsPopupObject);
    auto rewardsPopup = rewardsPopupObject->AddComponent<StoryRewardsPopup>();
    rewardsPopup->Animator = rewardsPopupObject->AddComponent<Ui::Animator>();
    rewardsPopup->StoryRewardBackground = AddButton(*rewardsPopupObject, "StoryRewardBackground");
    // The chest button belongs to the selector and not to the popup: the popup's object starts
    // hidden, and a button inside it could not be clicked to open it.
    rewardsPopup->StoryReward = AddButton(selector, "StoryRewardChest");
    rewardsPopup->StoryRewardAnimator = rewardsPopup->StoryReward->Object().AddComponent<Ui::Animator>();
    screens.RewardsPopup = rewardsPopup;

    // One hidden popup per story, filed under its tag. The controller comes from the story, the
    // fade length from the common settings.
    for (const auto& story : settings.Stories) {
        auto popupObject = Hidden(Stretched(root, "CompleteStoryPopup" + story.Name));
        assembly.Include(popupObject);
        auto popup = popupObject->AddComponent<CompleteStoryPopup>();
        popup->Great = AddButton(*popupObject, "Great");
        popup->Animator = popupObject->AddComponent<Ui::Animator>();
        popup->Controller = story.Controller;
        popup->FadeClipLength = settings.CompleteStoryFadeClip;
        popup->StoryRewards = fillRewards(*Stretched(*popupObject, "StoryRewards"));
        screens.CompletePopups[story.Tag] = popup;
    }

    // The quest end screen. Each panel covers the whole screen and takes the touches meant for the game under it.
    auto endObject = Stretched(questEndParent ? *questEndParent : root, "QuestEnd");
    // Without a separate parent the end screen hangs under the stories root like the rest.
    assembly.Include(endObject);
    const LaidOut endParts(settings.QuestEndLayout, *endObject);
    auto end = endObject->AddComponent<QuestEndView>();
    // Both panels start hidden while the screen object itself is on, so IsShown is false until
    // ShowWin or ShowLose runs.
    end->WinPanel = Hidden(Stretched(*endObject, "WinPanel"));
    end->LosePanel = Hidden(Stretched(*endObject, "LosePanel"));
    end->WinBackground = AddImage(*end->WinPanel, "", true);
    end->LoseBackground = AddImage(*end->LosePanel, "", true);
    end->BackFromWin = endParts.AddButton(*end->WinPanel, "BackFromWin");
    end->BackFromLose = endParts.AddButton(*end->LosePanel, "BackFromLose");
    end->WinImage = AddImage(*endParts.Child(*end->WinPanel, "WinImage"), "");
    end->WinContainer = AddImage(*Stretched(*end->WinPanel, "WinContainer"), "");
    end->LoseContainer = AddImage(*Stretched(*end->LosePanel, "LoseContainer"), "");
    // The slots stand on the win panel only; a lost round has no place to show rewards.
    for (std::size_t kind = 0; kind < kPowerUps.size(); ++kind)
        end->PowerUpRewards[kind] = AddSlot(endParts, *end->WinPanel, kPowerUps[kind]);
    // The looks, the collectables and settings.Stories share one order, so index 1 is King in each
    // of them.
    std::array<EndScreen*, 5> looks = {&end->Pirate, &end->King, &end->Queen, &end->Ninja, &end->Wizard};
    std::array<std::vector<Collectable>*, 5> collectables = {&end->PirateCollectables, &end->KingCollectables,
                                                             &end->QueenCollectables, &end->NinjaCollectables,
                                                             &end->WizardCollectables};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const auto& story = settings.Stories[i];
        // The story's character stands on the lose panel, so that it shows with the end screen only.
        auto character = Hidden(endParts.Child(*end->LosePanel, story.Character));
        AddImage(*character, story.Character);
        *looks[i] = {character, {story.EndBackground}, story.LoseColor, story.WinColor};
        // The entry's Key is filled from the record's Title, not from the record's Key, because
        // the end screen looks a picture up by the quest's title.
        for (const auto& collectable : story.Collectables)
            collectables[i]->push_back({collectable.Title, {collectable.Sprite}});
    }
    screens.QuestEnd = end;
    // Comes after the last part is made through endParts, the slots and characters included.
    endParts.Finish();
    // Runs last, when the objects it places are all in the tree.
    settings.Layout.ApplyTo(root);
    return screens;
}

}  // namespace Korvane::Tallorin::Stories::Delivery
