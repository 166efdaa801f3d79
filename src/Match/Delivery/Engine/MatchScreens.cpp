/*
 * Turns two settings records into the object tree of the match screens. Record reads and checks
 * the plain values and throws at the first bad one, so building starts only with complete
 * settings. BuildMatchScreens then makes the root and passes it, with one shared layout helper, to
 * the builders of the summary, the word list and the popups; these create objects, fill the fields
 * of their views and store the views in MatchScreens. Each profile screen uses a layout helper of
 * its own. Build order matters: later siblings are drawn over earlier ones, and a layout is
 * finished after its last element.
 */
#include "Match/Delivery/Engine/MatchScreens.h"

#include <nlohmann/json.hpp>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Ui/Assembly.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/SkeletonGraphic.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {
namespace {

using Json = nlohmann::json;
using Korvane::Engine::Color;
using Korvane::Engine::GameObject;
using Korvane::Engine::Vector2;
using ObjectPtr = std::shared_ptr<GameObject>;
using Ui::Assembly::AddImage;
using Ui::Assembly::Hidden;
using Ui::Assembly::LaidOut;
using Ui::Assembly::Stretched;
using Ui::Assembly::Centered::Child;

// ---- reading the records ------------------------------------------------------------------------------------

// One settings record and the checks of its values; every fault names the record and the value.
class Record {
public:
    // The path is stored before anything can fail, because Fail puts it at the front of its
    // message. Only the pointer is kept, so the characters must outlive the record; both Load
    // functions pass a static ResourcePath.
    Record(const Storage::Resources& resources, const char* path) : path_(path) {
        auto loaded = resources.LoadRecord(path);
        if (!loaded) Fail("no settings record");
        if (!loaded->is_object()) Fail("not an object");
        json_ = std::move(*loaded);
    }

    // Zero is accepted and whole numbers count as numbers, so 0, 2 and 0.35 all pass while -1 and
    // "2" throw.
    float Seconds(const char* name) const {
        const auto& value = At(name);
        if (!value.is_number() || value.get<double>() < 0) Wrong(name, "a length in seconds");
        return value.get<float>();
    }
    std::string Text(const char* name) const {
        const auto& value = At(name);
        if (!value.is_string()) Wrong(name, "a text");
        return value.get<std::string>();
    }
    // An empty list is refused, so code that gets its names from here can rely on at least one
    // entry. One entry that is not a text fails the whole list.
    std::vector<std::string> Texts(const char* name) const {
        const auto& value = At(name);
        if (!value.is_array() || value.empty()) Wrong(name, "a list of at least one text");
        std::vector<std::string> texts;
        for (const auto& entry : value) {
            if (!entry.is_string()) Wrong(name, "a list of at least one text");
            texts.push_back(entry.get<std::string>());
        }
        return texts;
    }
    // [r, g, b, a], each from 0 to 1.
    Color Colour(const char* name) const {
        const auto& value = At(name);
        if (!value.is_array() || value.size() != 4) Wrong(name, "a colour [r, g, b, a]");
        float parts[4];
        for (std::size_t i = 0; i < 4; ++i) {
            // The type is tested first because get<double> throws its own exception on a value
            // that is not a number. The range includes both ends: [1, 0.5, 0, 1] passes, while
            // [255, 0, 0, 1] fails on its first part.
            if (!value[i].is_number() || value[i].get<double>() < 0 || value[i].get<double>() > 1) {
                Wrong(name, "a colour [r, g, b, a]");
            }
            parts[i] = value[i].get<float>();
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }
    // {"Clip": name, "Length": seconds}
    MatchSummarySettings::Clip Clip(const char* name) const {
        const auto& value = At(name);
        if (!value.is_object()) Wrong(name, "a clip");
        // The inner object becomes a record of its own, so the same checks serve its two values.
        // It keeps the outer path, and a fault inside it names the inner value, such as "Length".
        const Record clip(value, path_);
        return {clip.Text("Clip"), clip.Seconds("Length")};
    }
    const Json& Whole() const { return json_; }

private:
    // For an object nested in a record that is already loaded. Nothing is checked here, so the
    // caller makes sure that the value is an object, as Clip does.
    Record(Json json, const char* path) : path_(path), json_(std::move(json)) {}

    // The reference points into json_ and is good only while this record lives, so the readers
    // copy out what they return. A value that is present but null gets through here and is caught
    // by the reader's type check.
    const Json& At(const char* name) const {
        const auto found = json_.find(name);
        if (found == json_.end()) Fail(std::string("\"") + name + "\" is missing");
        return *found;
    }
    // Wrong and Fail do not return, which lets the readers use a value straight after its check
    // without an else branch.
    [[noreturn]] void Wrong(const char* name, const char* kind) const {
        Fail(std::string("\"") + name + "\" is not " + kind);
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw Storage::ResourceFormatError(std::string(path_) + ": " + what);
    }

    const char* path_;
    Json json_;
};

// ---- assembling the objects ---------------------------------------------------------------------------------

std::shared_ptr<Ui::Text> AddText(const LaidOut& parts, GameObject& parent, std::string name, int fontSize = 55) {
    auto text = parts.AddText(parent, std::move(name));
    text->SetFontSize(fontSize);
    return text;
}

// Makes one hidden picture for each sprite, in the order of the settings, and leaves it to the
// view to switch one on. The element name joins both parts: "UserDefault" with the sprite "cat"
// gives "UserDefault:cat". A sprite added to the settings is therefore also a new element for the
// layout to place.
std::vector<ObjectPtr> AddPictures(const LaidOut& parts, GameObject& parent, const std::string& name,
                                   const std::vector<std::string>& sprites) {
    std::vector<ObjectPtr> pictures;
    for (const auto& sprite : sprites) {
        auto picture = Hidden(parts.Child(parent, name + ":" + sprite));
        AddImage(*picture, sprite);
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

// One name serves as both element name and sprite name, so renaming an icon changes its picture
// and its layout entry together. The name is copied for the child first and moved only in the last
// use.
ObjectPtr AddIcon(const LaidOut& parts, GameObject& parent, std::string name) {
    auto icon = Hidden(parts.Child(parent, name));
    AddImage(*icon, std::move(name));
    return icon;
}

// The source sits on a plain child named after the clip. It has no place on the screen, so it does
// not go through the layout.
std::shared_ptr<Korvane::Audio::AudioSource> AddSource(GameObject& parent, const MatchSummarySettings::Clip& clip) {
    auto source = parent.CreateChild(clip.Name)->AddComponent<Korvane::Audio::AudioSource>();
    source->SetClip(std::make_shared<Korvane::Audio::AudioClip>(clip.Name, clip.Length));
    return source;
}

// The index counts from 0 but the element names count from 1, so index 0 builds "Round1". The
// scores, stars, tick and cross hang under Result and can be switched as a group, while Status and
// Lock sit beside it and stay independent of it.
std::shared_ptr<RoundSummaryView> BuildRound(const LaidOut& parts, GameObject& parent, int index,
                                             const MatchSummarySettings& settings) {
    auto object = parts.Child(parent, "Round" + std::to_string(index + 1));
    auto row = object->AddComponent<RoundSummaryView>();
    row->Background = AddImage(*object, "round_background");
    row->DefaultColour = settings.RoundColour;
    row->DisabledRoundColour = settings.DisabledRoundColour;
    row->Result = parts.Child(*object, "Result");
    row->Player = parts.Child(*row->Result, "Player");
    row->PlayerScore = AddText(parts, *row->Player, "PlayerScore");
    row->PlayerStar = AddIcon(parts, *row->Player, "PlayerStar");
    row->Opponent = parts.Child(*row->Result, "Opponent");
    row->OpponentScore = AddText(parts, *row->Opponent, "OpponentScore");
    row->OpponentStar = AddIcon(parts, *row->Opponent, "OpponentStar");
    row->Tick = AddIcon(parts, *row->Result, "Tick");
    row->Cross = AddIcon(parts, *row->Result, "Cross");
    row->Status = AddText(parts, *object, "Status");
    // AddText leaves its object on, unlike AddIcon, so the status has to be switched off here.
    row->Status->Object().SetActive(false);
    row->Lock = AddIcon(parts, *object, "Lock");
    // The two tap targets cover the row; at most one is on.
    row->SummaryEnable = parts.AddButton(*object, "SummaryEnable");
    row->SummaryWaitingForOpponent = parts.AddButton(*object, "SummaryWaitingForOpponent");
    row->HideWordsSummary();
    return row;
}

// Makes one full-size graphic for each animation under a single hidden object, so switching that
// object on brings up the whole set. Every animation gets the same length from the settings.
std::shared_ptr<ConfettiView> BuildConfetti(GameObject& parent, const MatchSummarySettings& settings) {
    auto object = Hidden(Stretched(parent, "Confetti"));
    auto confetti = object->AddComponent<ConfettiView>();
    for (const auto& animation : settings.ConfettiAnimations) {
        auto graphic = Stretched(*object, animation)->AddComponent<Ui::SkeletonGraphic>();
        // The graphics stretch over the whole summary; as raycast targets they would catch the
        // taps meant for the buttons beneath them.
        graphic->SetRaycastTarget(false);
        // The animation data goes in before the starting animation is set, since that refers to it
        // by name.
        graphic->AddAnimationData(animation, settings.ConfettiLength);
        graphic->SetStartingAnimation(animation);
        confetti->animations.push_back(std::move(graphic));
    }
    return confetti;
}

// Builds one object that carries two components, the view and the switcher. They share several
// elements, so each element is created once and then handed to both. The object is left switched
// on; BuildMatchScreens turns it off afterwards.
void BuildSummary(const LaidOut& parts, GameObject& root, MatchScreens& screens, const MatchSummarySettings& settings) {
    auto object = Stretched(root, "MatchSummary");
    auto background = AddImage(*object, "summary_background", true);
    auto view = object->AddComponent<MatchSummaryView>();
    auto switcher = object->AddComponent<MatchSummarySwitcher>();
    screens.Summary = view;
    screens.Switcher = switcher;

    // The header: both players, the totals and the reward.
    auto header = parts.Child(*object, "Header");
    auto profiles = header->AddComponent<SummaryProfilesView>();
    profiles->Profile = parts.AddButton(*header, "Profile");
    // These pictures and the avatar are children of the button's object, so they move and hide
    // with it.
    profiles->UserDefaultImages =
        AddPictures(parts, profiles->Profile->Object(), "UserDefault", settings.PlayerPictures);
    profiles->PlayerAvatar = parts.AddAvatar(profiles->Profile->Object(), "PlayerAvatar");
    profiles->Player = AddText(parts, *header, "Player");
    profiles->OpponentProfile = parts.AddButton(*header, "OpponentProfile");
    auto& opponentButton = profiles->OpponentProfile->Object();
    profiles->OpponentDefaultImages = AddPictures(parts, opponentButton, "OpponentDefault", settings.OpponentPictures);
    profiles->RandomOpponentImage = Hidden(parts.Child(opponentButton, "RandomOpponent"));
    AddImage(*profiles->RandomOpponentImage, settings.RandomOpponentPicture);
    profiles->OpponentAvatar = parts.AddAvatar(opponentButton, "OpponentAvatar");
    profiles->Opponent = AddText(parts, *header, "Opponent");
    screens.SummaryProfiles = profiles;
    view->PlayerTotal = AddText(parts, *header, "PlayerTotal", 90);
    view->OpponentTotal = AddText(parts, *header, "OpponentTotal", 90);
    auto reward = parts.Child(*header, "Reward");
    screens.Reward = reward->AddComponent<MatchSummaryRewardView>();
    screens.Reward->PlayerTotalCoins = AddText(parts, *reward, "PlayerTotalCoins");
    screens.Reward->OpponentTotalCoins = AddText(parts, *reward, "OpponentTotalCoins");
    view->WinCoinsDescription = AddText(parts, *header, "WinCoinsDescription");

    // The chest, the titles and the language.
    switcher->Background = background;
    switcher->Chest = AddImage(*parts.Child(*object, "Chest"), settings.ChestInProgress);
    switcher->ChestLock = AddIcon(parts, *object, "ChestLock");
    view->RoundsTitle = AddText(parts, *object, "RoundsTitle");
    // Both components hold the same title: the view as a text to write, the switcher as an object.
    switcher->RoundsTitle = view->RoundsTitle->ObjectPtr();
    switcher->WonTitle = AddIcon(parts, *object, "WonTitle");
    switcher->LostTitle = AddIcon(parts, *object, "LostTitle");
    switcher->RejectedTitle = AddIcon(parts, *object, "RejectedTitle");
    view->Language = AddText(parts, *object, "Language");
    switcher->Won = settings.Won;
    switcher->Lost = settings.Lost;
    switcher->Rejected = settings.Rejected;
    switcher->Active = settings.Active;
    switcher->ChestInProgress = {settings.ChestInProgress};
    switcher->ChestWon = {settings.ChestWon};
    switcher->ChestLost = {settings.ChestLost};
    switcher->ChestEmpty = {settings.ChestEmpty};

    // The round rows; their score texts are the summary's.
    auto rounds = parts.Child(*object, "Rounds");
    // The three lists grow together, so one index means the same round in each of them. The row is
    // moved into its list last, because the move empties the pointer that the two score lines read
    // from.
    for (int i = 0; i < 3; ++i) {
        auto row = BuildRound(parts, *rounds, i, settings);
        view->PlayerScores.push_back(row->PlayerScore);
        view->OpponentScores.push_back(row->OpponentScore);
        view->RoundSummaryViews.push_back(std::move(row));
    }

    // The buttons along the bottom; the end-match buttons share one place, as only one shows.
    view->Back = parts.AddButton(*object, "Back");
    // Hidden works on objects, so the button's object is switched off and the button component is
    // then fetched back from it. Back, just above, stays on.
    view->Play = Hidden(parts.AddButton(*object, "Play")->ObjectPtr())->GetComponent<Ui::Button>();
    view->DisabledPlay = Hidden(parts.AddButton(*object, "DisabledPlay")->ObjectPtr())->GetComponent<Ui::Button>();
    view->Rematch = Hidden(parts.AddButton(*object, "Rematch")->ObjectPtr())->GetComponent<Ui::Button>();
    // Walks over the addresses of the three fields, so each pass fills a different member of the
    // view. The comparison with those addresses picks the matching name: the second pass, for
    // example, makes "Reject". A fourth button would need its own branch, or it would be named
    // "Discard".
    for (auto* button : {&view->Resign, &view->Reject, &view->Discard}) {
        const char* name = button == &view->Resign ? "Resign" : button == &view->Reject ? "Reject" : "Discard";
        *button = parts.AddButton(*object, name);
        (*button)->Object().SetActive(false);
    }
    // Copies of the pointers, so these lines have to follow the loop that fills them; before it
    // they would copy null.
    switcher->Resign = view->Resign;
    switcher->Reject = view->Reject;
    // Added last, so the confetti is drawn over the rest of the summary.
    view->ConfettiView = BuildConfetti(*object, settings);
}

// The parts every confirmation popup has: the shade that cancels, the panel with its fade, and the cancel button.
template <class V>
std::shared_ptr<V> BuildPopup(const LaidOut& parts, GameObject& root, const char* name,
                              const MatchSummarySettings& settings, ObjectPtr& panel) {
    // The popup starts hidden, with the shade as its first child so that the panel is drawn over
    // it. V has to offer the close duration, the two cancelling buttons and the animator. The
    // panel is handed back through the last parameter for the caller to add the popup's own
    // buttons and texts.
    auto object = Hidden(Stretched(root, name));
    auto view = object->AddComponent<V>();
    view->CloseAnimationDuration = settings.PopupCloseAnimationDuration;
    auto shade = Stretched(*object, "BackgroundButton");
    AddImage(*shade, "popup_shade", true);
    view->BackgroundButton = shade->AddComponent<Ui::Button>();
    panel = parts.Child(*object, "Panel");
    AddImage(*panel, "popup_panel", true);
    view->Animator = panel->AddComponent<Ui::Animator>();
    view->CancelButton = parts.AddButton(*panel, "CancelButton");
    return view;
}

void BuildPopups(const LaidOut& parts, GameObject& root, MatchScreens& screens, const MatchSummarySettings& settings) {
    // One variable serves all three popups and is overwritten by each BuildPopup call. A popup's
    // own parts must therefore be added before the next popup is begun, or they would land on the
    // wrong panel.
    ObjectPtr panel;
    auto resign = BuildPopup<ResignPopUpView>(parts, root, "ResignPopUp", settings, panel);
    resign->OkButton = parts.AddButton(*panel, "OkButton");
    resign->Title = AddText(parts, *panel, "Title");
    resign->ResignMatchText = AddText(parts, *panel, "ResignMatchText");
    screens.ResignPopUp = resign;

    auto reject = BuildPopup<RejectPopUpView>(parts, root, "RejectPopUp", settings, panel);
    reject->RejectButton = parts.AddButton(*panel, "RejectButton");
    reject->PlayButton = parts.AddButton(*panel, "PlayButton");
    screens.RejectPopUp = reject;

    auto discard = BuildPopup<DiscardPopupView>(parts, root, "DiscardPopup", settings, panel);
    discard->DiscardButton = parts.AddButton(*panel, "DiscardButton");
    discard->Title = AddText(parts, *panel, "Title");
    discard->Description = AddText(parts, *panel, "Description");
    screens.DiscardPopup = discard;
}

// A line of the word list, made when the list is filled: the list's template places its parts, not the layout.
Korvane::Engine::Prefab WordRowPrefab(const MatchSummarySettings& settings) {
    // The colour is copied into the prefab's function, which runs later, once for each line made.
    // Holding a reference to the settings instead could leave it dangling by then.
    const auto colour = settings.WordColour;
    return Korvane::Engine::Prefab("WordScoreItem", [colour](GameObject& line) {
        const auto text = [&line](const char* name, Vector2 size, Vector2 position) {
            auto shown = Ui::Assembly::Centered::AddText(line, name, size, position);
            shown->SetFontSize(55);
            return shown;
        };
        const auto icon = [&line](const char* name, Vector2 size, Vector2 position) {
            auto shown = Hidden(Child(line, name, size, position));
            AddImage(*shown, name);
            return shown;
        };
        // The line is 900 wide, so centred positions run from -450 to 450. The word, 400 wide at
        // -200, takes -400 to 0, which leaves the right half to the two players' scores and icons.
        line.Transform().Place(Ui::Assembly::Top, {900.0f, 90.0f});
        auto item = line.AddComponent<WordScoreItem>();
        item->WordColor = colour;
        item->Word = text("Word", {400.0f, 80.0f}, {-200.0f, 0.0f});
        item->PlayerScore = text("PlayerScore", {150.0f, 80.0f}, {150.0f, 0.0f});
        item->PlayerFoundIt = icon("PlayerFoundIt", {50.0f, 50.0f}, {80.0f, 0.0f});
        item->OpponentScore = text("OpponentScore", {150.0f, 80.0f}, {370.0f, 0.0f});
        item->OpponentFoundIt = icon("OpponentFoundIt", {50.0f, 50.0f}, {300.0f, 0.0f});
        // As wide as the line and 44 from its middle; with a line height of 90 it runs along the
        // edge.
        item->Separator = icon("Separator", {900.0f, 4.0f}, {0.0f, -44.0f});
        item->Hide();
    });
}

void BuildRoundWords(const LaidOut& parts, GameObject& root, MatchScreens& screens,
                     const MatchSummarySettings& settings) {
    // Hidden at several levels: the screen, its background, the panel and most of the panel's
    // parts are each switched off. Switching on the outer object alone shows nothing, so opening
    // the list means turning on the inner parts too.
    auto object = Hidden(Stretched(root, "RoundWords"));
    auto view = object->AddComponent<RoundWordsView>();
    view->CanvasGroup = object->AddComponent<Ui::CanvasGroup>();
    view->CanvasGroup->SetEnabled(false);
    view->BackgroundInput = Hidden(Stretched(*object, "BackgroundInput"));
    AddImage(*view->BackgroundInput, "popup_shade", true);
    view->BackgroundPopup = view->BackgroundInput->AddComponent<Ui::Button>();
    view->Panel = Hidden(parts.Child(*object, "Panel"));
    AddImage(*view->Panel, "words_panel", true);
    view->Animator = view->Panel->AddComponent<Ui::Animator>();
    // The view and the animator share this one clip object, so the length the view sees is the
    // length of the clip that plays.
    view->CloseAnimation =
        std::make_shared<Ui::AnimationClip>(settings.WordsCloseAnimation.Name, settings.WordsCloseAnimation.Length);
    view->Animator->AddClip(view->CloseAnimation);
    view->Background = AddIcon(parts, *view->Panel, "Background");
    view->TopBar = AddIcon(parts, *view->Panel, "TopBar");
    view->Title = AddIcon(parts, *view->Panel, "Title");
    // Put together by hand rather than with AddButton because the view keeps both the object,
    // which starts hidden, and the button on it.
    view->ExitButton = Hidden(parts.Child(*view->Panel, "ExitButton"));
    AddImage(*view->ExitButton, "ExitButton", true);
    view->ClosePopup = view->ExitButton->AddComponent<Ui::Button>();
    view->scroll = Hidden(parts.Child(*view->Panel, "Scroll"));
    view->ScrollRect = view->scroll->AddComponent<Ui::ScrollRect>();
    view->Content = parts.Child(*view->scroll, "Content");
    view->ScrollRect->SetContent(view->Content);
    // The scroll object is its own viewport; the content is its child and moves within it.
    view->ScrollRect->SetViewport(view->scroll);
    screens.RoundWords = view;
    screens.WordRow = WordRowPrefab(settings);
}

// Builds the card hidden, in the parent's layout, so the caller's helper has to be the one that
// belongs to the profile record.
std::shared_ptr<PlayerProfileView> BuildCard(const LaidOut& parts, GameObject& parent,
                                             const ProfileSettings& settings) {
    auto object = Hidden(parts.Child(parent, "PlayerProfile"));
    AddImage(*object, "profile_card", true);
    auto card = object->AddComponent<PlayerProfileView>();
    card->BackButton = parts.AddButton(*object, "BackButton");
    card->DefaultImages = AddPictures(parts, *object, "Default", settings.DefaultPictures);
    card->Avatar = parts.AddAvatar(*object, "Avatar");
    card->Username = AddText(parts, *object, "Username");
    card->Email = AddText(parts, *object, "Email");
    card->Country = AddText(parts, *object, "Country");
    auto info = parts.Child(*object, "ProfileInfo");
    card->ProfileInfoScroll = info->AddComponent<Ui::ScrollRect>();
    auto content = parts.Child(*info, "Content");
    card->ProfileInfoScroll->SetContent(content);
    card->ProfileInfoScroll->SetViewport(info);
    // Each medal is a pair of elements, of which only the off picture starts visible. The key
    // "gold" would give the elements "gold:On" and "gold:Off" with the sprites "gold_on" and
    // "gold_off", so a new key needs both sprites and both places in the layout.
    for (const auto& key : settings.Medals) {
        auto on = Hidden(parts.Child(*content, key + ":On"));
        AddImage(*on, key + "_on");
        auto off = parts.Child(*content, key + ":Off");
        AddImage(*off, key + "_off");
        card->Medals.push_back({key, on, off});
    }
    // Pairs two fields of the view, given as member pointers, with the stem of their element
    // names, so that one loop can fill eight fields. "TopPlay", for instance, gives "TopPlayValue"
    // and "TopPlayIso".
    struct Line {
        std::shared_ptr<Ui::Text> PlayerProfileView::*value;
        std::shared_ptr<Ui::Text> PlayerProfileView::*iso;
        const char* name;
    };
    const Line lines[] = {{&PlayerProfileView::BestGamePoints, &PlayerProfileView::BestGameIso, "BestGame"},
                          {&PlayerProfileView::TopPlay, &PlayerProfileView::TopPlayIso, "TopPlay"},
                          {&PlayerProfileView::TopWordsCount, &PlayerProfileView::TopWordsCountIso, "TopWordsCount"},
                          {&PlayerProfileView::LongestWord, &PlayerProfileView::LongestWordIso, "LongestWord"}};
    for (const auto& line : lines) {
        (*card).*line.value = AddText(parts, *content, std::string(line.name) + "Value");
        (*card).*line.iso = AddText(parts, *content, std::string(line.name) + "Iso");
    }
    card->GamesWon = AddText(parts, *content, "GamesWon");
    card->GamesLost = AddText(parts, *content, "GamesLost");
    card->GamesResigned = AddText(parts, *content, "GamesResigned");
    return card;
}

std::shared_ptr<ProfileView> BuildProfile(GameObject& root, const char* name, const ProfileSettings& settings) {
    // The screen catches no touches itself: what covers the summary is its card, which Hide takes away.
    auto object = Hidden(Stretched(root, name));
    // This helper is rooted at the screen's own object, not at the match root. The same record can
    // therefore build several screens under different names and parents.
    const LaidOut parts(settings.Layout, *object);
    auto view = object->AddComponent<ProfileView>();
    view->PlayerProfileView = BuildCard(parts, *object, settings);
    // The versus header: both names, the wins and the bar between them, the opponent's picture and country.
    auto versus = Hidden(parts.Child(*object, "Versus"));
    // The versus header starts hidden and the title, added to VersusToHide below, starts visible,
    // so a new screen is in its plain look. The player's name hangs on the screen itself and is
    // not part of either group.
    view->VersusToShow.push_back(versus);
    view->PlayerUsername = AddText(parts, *object, "PlayerUsername");
    view->OpponentUsername = AddText(parts, *versus, "OpponentUsername");
    view->MyWins = AddText(parts, *versus, "MyWins");
    view->OpponentWins = AddText(parts, *versus, "OpponentWins");
    view->WinsFillBar = AddImage(*parts.Child(*versus, "WinsFillBar"), "wins_bar");
    // The fill amount only has an effect on a filled image, so the type is set with it. The bar
    // starts at one half, an even split.
    view->WinsFillBar->SetType(Ui::Image::Type::Filled);
    view->WinsFillBar->SetFillAmount(0.5f);
    view->OpponentCountry = AddText(parts, *versus, "OpponentCountry");
    view->DefaultImages = AddPictures(parts, *versus, "OpponentDefault", settings.DefaultPictures);
    view->OpponentAvatar = parts.AddAvatar(*versus, "OpponentAvatar");
    auto title = parts.Child(*object, "ProfileTitle");
    AddImage(*title, "profile_title");
    view->VersusToHide.push_back(title);
    parts.Finish();
    return view;
}

}  // namespace

// Any missing or wrong value throws out of this function, so a caller never receives settings that
// are only partly filled. The layout comes from the same record, which is why the whole object is
// passed on.
MatchSummarySettings MatchSummarySettings::Load(const Storage::Resources& resources) {
    const Record record(resources, ResourcePath);
    MatchSummarySettings settings;
    settings.Won = record.Colour("Won");
    settings.Lost = record.Colour("Lost");
    settings.Rejected = record.Colour("Rejected");
    settings.Active = record.Colour("Active");
    settings.ChestInProgress = record.Text("ChestInProgress");
    settings.ChestWon = record.Text("ChestWon");
    settings.ChestLost = record.Text("ChestLost");
    settings.ChestEmpty = record.Text("ChestEmpty");
    settings.RoundColour = record.Colour("RoundColour");
    settings.DisabledRoundColour = record.Colour("DisabledRoundColour");
    settings.WordColour = record.Colour("WordColour");
    settings.PopupCloseAnimationDuration = record.Seconds("PopupCloseAnimationDuration");
    settings.WordsCloseAnimation = record.Clip("WordsCloseAnimation");
    settings.WonSound = record.Clip("WonSound");
    settings.LostSound = record.Clip("LostSound");
    settings.ConfettiAnimations = record.Texts("ConfettiAnimations");
    settings.ConfettiLength = record.Seconds("ConfettiLength");
    settings.PlayerPictures = record.Texts("PlayerPictures");
    settings.OpponentPictures = record.Texts("OpponentPictures");
    settings.RandomOpponentPicture = record.Text("RandomOpponentPicture");
    settings.Layout = Ui::ScreenLayout::FromRecord(record.Whole(), ResourcePath);
    return settings;
}

// Opens no AssemblyScope of its own, unlike BuildMatchScreens, so a caller that needs the engine
// callbacks held back has to open one.
std::shared_ptr<ProfileView> BuildProfileScreen(GameObject& parent, const char* name, const ProfileSettings& settings) {
    return BuildProfile(parent, name, settings);
}

ProfileSettings ProfileSettings::Load(const Storage::Resources& resources) {
    const Record record(resources, ResourcePath);
    // The values fill the fields in the order they are declared. The first two have the same type,
    // so swapping them in the struct would still compile and would exchange pictures and medals.
    return {record.Texts("DefaultPictures"), record.Texts("Medals"),
            Ui::ScreenLayout::FromRecord(record.Whole(), ResourcePath)};
}

MatchScreens BuildMatchScreens(Korvane::Engine::Host& host, GameObject* parent, const MatchSummarySettings& summary,
                               const ProfileSettings& profile, Shell::Audio::SFXManager& soundEffects) {
    // Opened before the first object is created, so that the engine callbacks wait until the views
    // have their fields set.
    Korvane::Engine::Host::AssemblyScope scope(host);
    MatchScreens screens;
    // With a parent the screens are drawn on the canvas above it; without one the root needs a
    // canvas of its own to be drawn at all.
    if (parent) {
        screens.Root = Stretched(*parent, "Match");
    } else {
        screens.Root = host.CreateObject("Match");
        screens.Root->Transform().Stretch();
        screens.Root->AddComponent<Ui::Canvas>();
    }
    auto& root = *screens.Root;
    // Shared by the summary, the word list and the popups, whose elements all belong to one
    // layout. The profile screens do not use it.
    const LaidOut parts(summary.Layout, root);
    screens.Animator = root.AddComponent<Ui::Animator>();
    BuildSummary(parts, root, screens, summary);
    screens.Summary->Object().SetActive(false);
    screens.OpponentProfile = BuildProfile(root, "OpponentProfile", profile);
    screens.Profile = BuildProfile(root, "Profile", profile);
    // Drawn last: the popups cover the screens.
    BuildRoundWords(parts, root, screens, summary);
    BuildPopups(parts, root, screens, summary);
    // Hangs on the root rather than on the summary, so switching the summary off does not switch
    // off its sounds.
    auto sounds = root.CreateChild("SummarySounds");
    soundEffects.Won = AddSource(*sounds, summary.WonSound);
    soundEffects.Lost = AddSource(*sounds, summary.LostSound);
    // Has to come after the last element made through this helper, so the word list and the popups
    // are built before it.
    parts.Finish();
    // Reached only when every builder and the layout have succeeded, so a failed build never hands
    // its root to the scope.
    scope.Include(screens.Root);
    return screens;
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
