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
using Ui::Assembly::Stretched;
using Ui::Assembly::Centered::AddAvatar;
using Ui::Assembly::Centered::AddButton;
using Ui::Assembly::Centered::Child;

// ---- reading the records ------------------------------------------------------------------------------------

// One settings record and the checks of its values; every fault names the record and the value.
class Record {
public:
    Record(const Storage::Resources& resources, const char* path) : path_(path) {
        auto loaded = resources.LoadRecord(path);
        if (!loaded) Fail("no settings record");
        if (!loaded->is_object()) Fail("not an object");
        json_ = std::move(*loaded);
    }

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
        const Record clip(value, path_);
        return {clip.Text("Clip"), clip.Seconds("Length")};
    }

private:
    Record(Json json, const char* path) : path_(path), json_(std::move(json)) {}

    const Json& At(const char* name) const {
        const auto found = json_.find(name);
        if (found == json_.end()) Fail(std::string("\"") + name + "\" is missing");
        return *found;
    }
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

std::shared_ptr<Ui::Text> AddText(GameObject& parent, std::string name, Vector2 size, Vector2 position = {},
                                  int fontSize = 55) {
    auto text = Ui::Assembly::Centered::AddText(parent, std::move(name), size, position);
    text->SetFontSize(fontSize);
    return text;
}

std::vector<ObjectPtr> AddPictures(GameObject& parent, const std::string& name, const std::vector<std::string>& sprites,
                                   Vector2 size, Vector2 position) {
    std::vector<ObjectPtr> pictures;
    for (const auto& sprite : sprites) {
        auto picture = Hidden(Child(parent, name + ":" + sprite, size, position));
        AddImage(*picture, sprite);
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

ObjectPtr AddIcon(GameObject& parent, std::string name, Vector2 size, Vector2 position = {}) {
    auto icon = Hidden(Child(parent, name, size, position));
    AddImage(*icon, std::move(name));
    return icon;
}

std::shared_ptr<Korvane::Audio::AudioSource> AddSource(GameObject& parent, const MatchSummarySettings::Clip& clip) {
    auto source = parent.CreateChild(clip.Name)->AddComponent<Korvane::Audio::AudioSource>();
    source->SetClip(std::make_shared<Korvane::Audio::AudioClip>(clip.Name, clip.Length));
    return source;
}

std::shared_ptr<RoundSummaryView> BuildRound(GameObject& parent, int index, const MatchSummarySettings& settings) {
    const float y = 420.0f - 330.0f * static_cast<float>(index);
    auto object = Child(parent, "Round" + std::to_string(index + 1), {1000.0f, 280.0f}, {0.0f, y});
    auto row = object->AddComponent<RoundSummaryView>();
    row->Background = AddImage(*object, "round_background");
    row->DefaultColour = settings.RoundColour;
    row->DisabledRoundColour = settings.DisabledRoundColour;
    row->Result = Child(*object, "Result", {1000.0f, 200.0f});
    row->Player = Child(*row->Result, "Player", {400.0f, 200.0f}, {-250.0f, 0.0f});
    row->PlayerScore = AddText(*row->Player, "PlayerScore", {400.0f, 160.0f});
    row->PlayerStar = AddIcon(*row->Player, "PlayerStar", {60.0f, 60.0f}, {-170.0f, 70.0f});
    row->Opponent = Child(*row->Result, "Opponent", {400.0f, 200.0f}, {250.0f, 0.0f});
    row->OpponentScore = AddText(*row->Opponent, "OpponentScore", {400.0f, 160.0f});
    row->OpponentStar = AddIcon(*row->Opponent, "OpponentStar", {60.0f, 60.0f}, {170.0f, 70.0f});
    row->Tick = AddIcon(*row->Result, "Tick", {80.0f, 80.0f});
    row->Cross = AddIcon(*row->Result, "Cross", {80.0f, 80.0f});
    row->Status = AddText(*object, "Status", {900.0f, 200.0f});
    row->Status->Object().SetActive(false);
    row->Lock = AddIcon(*object, "Lock", {100.0f, 100.0f});
    // The two tap targets cover the row; at most one is on.
    row->SummaryEnable = AddButton(*object, "SummaryEnable", {1000.0f, 280.0f});
    row->SummaryWaitingForOpponent = AddButton(*object, "SummaryWaitingForOpponent", {1000.0f, 280.0f});
    row->HideWordsSummary();
    return row;
}

std::shared_ptr<ConfettiView> BuildConfetti(GameObject& parent, const MatchSummarySettings& settings) {
    auto object = Hidden(Stretched(parent, "Confetti"));
    auto confetti = object->AddComponent<ConfettiView>();
    for (const auto& animation : settings.ConfettiAnimations) {
        auto graphic = Stretched(*object, animation)->AddComponent<Ui::SkeletonGraphic>();
        graphic->SetRaycastTarget(false);
        graphic->AddAnimationData(animation, settings.ConfettiLength);
        graphic->SetStartingAnimation(animation);
        confetti->animations.push_back(std::move(graphic));
    }
    return confetti;
}

void BuildSummary(GameObject& root, MatchScreens& screens, const MatchSummarySettings& settings) {
    auto object = Stretched(root, "MatchSummary");
    auto background = AddImage(*object, "summary_background", true);
    auto view = object->AddComponent<MatchSummaryView>();
    auto switcher = object->AddComponent<MatchSummarySwitcher>();
    screens.Summary = view;
    screens.Switcher = switcher;

    // The header: both players, the totals and the reward.
    auto header = Child(*object, "Header", {1080.0f, 500.0f}, {0.0f, 650.0f});
    auto profiles = header->AddComponent<SummaryProfilesView>();
    profiles->Profile = AddButton(*header, "Profile", {220.0f, 220.0f}, {-380.0f, 80.0f});
    profiles->UserDefaultImages =
        AddPictures(profiles->Profile->Object(), "UserDefault", settings.PlayerPictures, {220.0f, 220.0f}, {});
    profiles->PlayerAvatar = AddAvatar(profiles->Profile->Object(), "PlayerAvatar", {220.0f, 220.0f}, {});
    profiles->Player = AddText(*header, "Player", {300.0f, 80.0f}, {-380.0f, -80.0f});
    profiles->OpponentProfile = AddButton(*header, "OpponentProfile", {220.0f, 220.0f}, {380.0f, 80.0f});
    auto& opponentButton = profiles->OpponentProfile->Object();
    profiles->OpponentDefaultImages =
        AddPictures(opponentButton, "OpponentDefault", settings.OpponentPictures, {220.0f, 220.0f}, {});
    profiles->RandomOpponentImage = Hidden(Child(opponentButton, "RandomOpponent", {220.0f, 220.0f}));
    AddImage(*profiles->RandomOpponentImage, settings.RandomOpponentPicture);
    profiles->OpponentAvatar = AddAvatar(opponentButton, "OpponentAvatar", {220.0f, 220.0f}, {});
    profiles->Opponent = AddText(*header, "Opponent", {300.0f, 80.0f}, {380.0f, -80.0f});
    screens.SummaryProfiles = profiles;
    view->PlayerTotal = AddText(*header, "PlayerTotal", {200.0f, 100.0f}, {-130.0f, 80.0f}, 90);
    view->OpponentTotal = AddText(*header, "OpponentTotal", {200.0f, 100.0f}, {130.0f, 80.0f}, 90);
    auto reward = Child(*header, "Reward", {600.0f, 120.0f}, {0.0f, -170.0f});
    screens.Reward = reward->AddComponent<MatchSummaryRewardView>();
    screens.Reward->PlayerTotalCoins = AddText(*reward, "PlayerTotalCoins", {200.0f, 100.0f}, {-200.0f, 0.0f});
    screens.Reward->OpponentTotalCoins = AddText(*reward, "OpponentTotalCoins", {200.0f, 100.0f}, {200.0f, 0.0f});
    view->WinCoinsDescription = AddText(*header, "WinCoinsDescription", {800.0f, 60.0f}, {0.0f, -230.0f});

    // The chest, the titles and the language.
    switcher->Background = background;
    switcher->Chest = AddImage(*Child(*object, "Chest", {260.0f, 220.0f}, {0.0f, 700.0f}), settings.ChestInProgress);
    switcher->ChestLock = AddIcon(*object, "ChestLock", {80.0f, 80.0f}, {0.0f, 700.0f});
    view->RoundsTitle = AddText(*object, "RoundsTitle", {700.0f, 90.0f}, {0.0f, 560.0f});
    switcher->RoundsTitle = view->RoundsTitle->ObjectPtr();
    switcher->WonTitle = AddIcon(*object, "WonTitle", {700.0f, 90.0f}, {0.0f, 560.0f});
    switcher->LostTitle = AddIcon(*object, "LostTitle", {700.0f, 90.0f}, {0.0f, 560.0f});
    switcher->RejectedTitle = AddIcon(*object, "RejectedTitle", {700.0f, 90.0f}, {0.0f, 560.0f});
    view->Language = AddText(*object, "Language", {500.0f, 60.0f}, {0.0f, 490.0f});
    switcher->Won = settings.Won;
    switcher->Lost = settings.Lost;
    switcher->Rejected = settings.Rejected;
    switcher->Active = settings.Active;
    switcher->ChestInProgress = {settings.ChestInProgress};
    switcher->ChestWon = {settings.ChestWon};
    switcher->ChestLost = {settings.ChestLost};
    switcher->ChestEmpty = {settings.ChestEmpty};

    // The round rows; their score texts are the summary's.
    auto rounds = Child(*object, "Rounds", {1000.0f, 1000.0f}, {0.0f, -20.0f});
    for (int i = 0; i < 3; ++i) {
        auto row = BuildRound(*rounds, i, settings);
        view->PlayerScores.push_back(row->PlayerScore);
        view->OpponentScores.push_back(row->OpponentScore);
        view->RoundSummaryViews.push_back(std::move(row));
    }

    // The buttons along the bottom; the end-match buttons share one place, as only one shows.
    view->Back = AddButton(*object, "Back", {140.0f, 140.0f}, {-440.0f, 880.0f});
    view->Play =
        Hidden(AddButton(*object, "Play", {500.0f, 160.0f}, {0.0f, -660.0f})->ObjectPtr())->GetComponent<Ui::Button>();
    view->DisabledPlay = Hidden(AddButton(*object, "DisabledPlay", {500.0f, 160.0f}, {0.0f, -660.0f})->ObjectPtr())
                             ->GetComponent<Ui::Button>();
    view->Rematch = Hidden(AddButton(*object, "Rematch", {500.0f, 160.0f}, {0.0f, -660.0f})->ObjectPtr())
                        ->GetComponent<Ui::Button>();
    for (auto* button : {&view->Resign, &view->Reject, &view->Discard}) {
        const char* name = button == &view->Resign ? "Resign" : button == &view->Reject ? "Reject" : "Discard";
        *button = AddButton(*object, name, {400.0f, 120.0f}, {0.0f, -840.0f});
        (*button)->Object().SetActive(false);
    }
    switcher->Resign = view->Resign;
    switcher->Reject = view->Reject;
    view->ConfettiView = BuildConfetti(*object, settings);
}

// The parts every confirmation popup has: the shade that cancels, the panel with its fade, and the cancel button.
template <class V>
std::shared_ptr<V> BuildPopup(GameObject& root, const char* name, const MatchSummarySettings& settings,
                              ObjectPtr& panel) {
    auto object = Hidden(Stretched(root, name));
    auto view = object->AddComponent<V>();
    view->CloseAnimationDuration = settings.PopupCloseAnimationDuration;
    auto shade = Stretched(*object, "BackgroundButton");
    AddImage(*shade, "popup_shade", true);
    view->BackgroundButton = shade->AddComponent<Ui::Button>();
    panel = Child(*object, "Panel", {900.0f, 800.0f});
    AddImage(*panel, "popup_panel", true);
    view->Animator = panel->AddComponent<Ui::Animator>();
    view->CancelButton = AddButton(*panel, "CancelButton", {300.0f, 120.0f}, {-200.0f, -300.0f});
    return view;
}

void BuildPopups(GameObject& root, MatchScreens& screens, const MatchSummarySettings& settings) {
    ObjectPtr panel;
    auto resign = BuildPopup<ResignPopUpView>(root, "ResignPopUp", settings, panel);
    resign->OkButton = AddButton(*panel, "OkButton", {300.0f, 120.0f}, {200.0f, -300.0f});
    resign->Title = AddText(*panel, "Title", {800.0f, 100.0f}, {0.0f, 300.0f});
    resign->ResignMatchText = AddText(*panel, "ResignMatchText", {800.0f, 300.0f});
    screens.ResignPopUp = resign;

    auto reject = BuildPopup<RejectPopUpView>(root, "RejectPopUp", settings, panel);
    reject->RejectButton = AddButton(*panel, "RejectButton", {300.0f, 120.0f}, {200.0f, -300.0f});
    reject->PlayButton = AddButton(*panel, "PlayButton", {500.0f, 120.0f}, {0.0f, -120.0f});
    screens.RejectPopUp = reject;

    auto discard = BuildPopup<DiscardPopupView>(root, "DiscardPopup", settings, panel);
    discard->DiscardButton = AddButton(*panel, "DiscardButton", {300.0f, 120.0f}, {200.0f, -300.0f});
    discard->Title = AddText(*panel, "Title", {800.0f, 100.0f}, {0.0f, 300.0f});
    discard->Description = AddText(*panel, "Description", {800.0f, 300.0f});
    screens.DiscardPopup = discard;
}

Korvane::Engine::Prefab WordRowPrefab(const MatchSummarySettings& settings) {
    const auto colour = settings.WordColour;
    return Korvane::Engine::Prefab("WordScoreItem", [colour](GameObject& line) {
        line.Transform().Place(Ui::Assembly::Top, {900.0f, 90.0f});
        auto item = line.AddComponent<WordScoreItem>();
        item->WordColor = colour;
        item->Word = AddText(line, "Word", {400.0f, 80.0f}, {-200.0f, 0.0f});
        item->PlayerScore = AddText(line, "PlayerScore", {150.0f, 80.0f}, {150.0f, 0.0f});
        item->PlayerFoundIt = AddIcon(line, "PlayerFoundIt", {50.0f, 50.0f}, {80.0f, 0.0f});
        item->OpponentScore = AddText(line, "OpponentScore", {150.0f, 80.0f}, {370.0f, 0.0f});
        item->OpponentFoundIt = AddIcon(line, "OpponentFoundIt", {50.0f, 50.0f}, {300.0f, 0.0f});
        item->Separator = AddIcon(line, "Separator", {900.0f, 4.0f}, {0.0f, -44.0f});
        item->Hide();
    });
}

void BuildRoundWords(GameObject& root, MatchScreens& screens, const MatchSummarySettings& settings) {
    auto object = Hidden(Stretched(root, "RoundWords"));
    auto view = object->AddComponent<RoundWordsView>();
    view->CanvasGroup = object->AddComponent<Ui::CanvasGroup>();
    view->CanvasGroup->SetEnabled(false);
    view->BackgroundInput = Hidden(Stretched(*object, "BackgroundInput"));
    AddImage(*view->BackgroundInput, "popup_shade", true);
    view->BackgroundPopup = view->BackgroundInput->AddComponent<Ui::Button>();
    view->Panel = Hidden(Child(*object, "Panel", {1000.0f, 1500.0f}));
    AddImage(*view->Panel, "words_panel", true);
    view->Animator = view->Panel->AddComponent<Ui::Animator>();
    view->CloseAnimation =
        std::make_shared<Ui::AnimationClip>(settings.WordsCloseAnimation.Name, settings.WordsCloseAnimation.Length);
    view->Animator->AddClip(view->CloseAnimation);
    view->Background = AddIcon(*view->Panel, "Background", {1000.0f, 1500.0f}, {});
    view->TopBar = AddIcon(*view->Panel, "TopBar", {1000.0f, 160.0f}, {0.0f, 670.0f});
    view->Title = AddIcon(*view->Panel, "Title", {600.0f, 100.0f}, {0.0f, 670.0f});
    view->ExitButton = Hidden(Child(*view->Panel, "ExitButton", {120.0f, 120.0f}, {420.0f, 670.0f}));
    AddImage(*view->ExitButton, "ExitButton", true);
    view->ClosePopup = view->ExitButton->AddComponent<Ui::Button>();
    view->scroll = Hidden(Child(*view->Panel, "Scroll", {1000.0f, 1300.0f}, {0.0f, -80.0f}));
    view->ScrollRect = view->scroll->AddComponent<Ui::ScrollRect>();
    view->Content = Child(*view->scroll, "Content", {1000.0f, 1300.0f});
    view->ScrollRect->SetContent(view->Content);
    view->ScrollRect->SetViewport(view->scroll);
    screens.RoundWords = view;
    screens.WordRow = WordRowPrefab(settings);
}

std::shared_ptr<PlayerProfileView> BuildCard(GameObject& parent, const ProfileSettings& settings) {
    auto object = Hidden(Child(parent, "PlayerProfile", {1000.0f, 1500.0f}, {0.0f, -150.0f}));
    AddImage(*object, "profile_card", true);
    auto card = object->AddComponent<PlayerProfileView>();
    card->BackButton = AddButton(*object, "BackButton", {140.0f, 140.0f}, {-420.0f, 680.0f});
    card->DefaultImages = AddPictures(*object, "Default", settings.DefaultPictures, {300.0f, 300.0f}, {0.0f, 450.0f});
    card->Avatar = AddAvatar(*object, "Avatar", {300.0f, 300.0f}, {0.0f, 450.0f});
    card->Username = AddText(*object, "Username", {700.0f, 80.0f}, {0.0f, 250.0f});
    card->Email = AddText(*object, "Email", {700.0f, 60.0f}, {0.0f, 180.0f});
    card->Country = AddText(*object, "Country", {700.0f, 60.0f}, {0.0f, 120.0f});
    auto info = Child(*object, "ProfileInfo", {1000.0f, 900.0f}, {0.0f, -300.0f});
    card->ProfileInfoScroll = info->AddComponent<Ui::ScrollRect>();
    auto content = Child(*info, "Content", {1000.0f, 1200.0f});
    card->ProfileInfoScroll->SetContent(content);
    card->ProfileInfoScroll->SetViewport(info);
    float x = -400.0f;
    for (const auto& key : settings.Medals) {
        auto on = Hidden(Child(*content, key + ":On", {150.0f, 150.0f}, {x, 500.0f}));
        AddImage(*on, key + "_on");
        auto off = Child(*content, key + ":Off", {150.0f, 150.0f}, {x, 500.0f});
        AddImage(*off, key + "_off");
        card->Medals.push_back({key, on, off});
        x += 200.0f;
    }
    struct Line {
        std::shared_ptr<Ui::Text> PlayerProfileView::*value;
        std::shared_ptr<Ui::Text> PlayerProfileView::*iso;
        const char* name;
    };
    const Line lines[] = {{&PlayerProfileView::BestGamePoints, &PlayerProfileView::BestGameIso, "BestGame"},
                          {&PlayerProfileView::TopPlay, &PlayerProfileView::TopPlayIso, "TopPlay"},
                          {&PlayerProfileView::TopWordsCount, &PlayerProfileView::TopWordsCountIso, "TopWordsCount"},
                          {&PlayerProfileView::LongestWord, &PlayerProfileView::LongestWordIso, "LongestWord"}};
    float y = 300.0f;
    for (const auto& line : lines) {
        (*card).*line.value = AddText(*content, std::string(line.name) + "Value", {500.0f, 80.0f}, {-100.0f, y});
        (*card).*line.iso = AddText(*content, std::string(line.name) + "Iso", {200.0f, 80.0f}, {350.0f, y});
        y -= 110.0f;
    }
    card->GamesWon = AddText(*content, "GamesWon", {300.0f, 80.0f}, {-300.0f, y});
    card->GamesLost = AddText(*content, "GamesLost", {300.0f, 80.0f}, {0.0f, y});
    card->GamesResigned = AddText(*content, "GamesResigned", {300.0f, 80.0f}, {300.0f, y});
    return card;
}

std::shared_ptr<ProfileView> BuildProfile(GameObject& root, const char* name, const ProfileSettings& settings) {
    // The screen catches no touches itself: what covers the summary is its card, which Hide takes away.
    auto object = Hidden(Stretched(root, name));
    auto view = object->AddComponent<ProfileView>();
    view->PlayerProfileView = BuildCard(*object, settings);
    // The versus header: both names, the wins and the bar between them, the opponent's picture and country.
    auto versus = Hidden(Child(*object, "Versus", {1080.0f, 300.0f}, {0.0f, 800.0f}));
    view->VersusToShow.push_back(versus);
    view->PlayerUsername = AddText(*object, "PlayerUsername", {700.0f, 80.0f}, {0.0f, 700.0f});
    view->OpponentUsername = AddText(*versus, "OpponentUsername", {400.0f, 80.0f}, {250.0f, 80.0f});
    view->MyWins = AddText(*versus, "MyWins", {150.0f, 80.0f}, {-450.0f, -60.0f});
    view->OpponentWins = AddText(*versus, "OpponentWins", {150.0f, 80.0f}, {450.0f, -60.0f});
    view->WinsFillBar = AddImage(*Child(*versus, "WinsFillBar", {700.0f, 40.0f}, {0.0f, -60.0f}), "wins_bar");
    view->WinsFillBar->SetType(Ui::Image::Type::Filled);
    view->WinsFillBar->SetFillAmount(0.5f);
    view->OpponentCountry = AddText(*versus, "OpponentCountry", {400.0f, 60.0f}, {250.0f, 10.0f});
    view->DefaultImages =
        AddPictures(*versus, "OpponentDefault", settings.DefaultPictures, {200.0f, 200.0f}, {-300.0f, 60.0f});
    view->OpponentAvatar = AddAvatar(*versus, "OpponentAvatar", {200.0f, 200.0f}, {-300.0f, 60.0f});
    auto title = Child(*object, "ProfileTitle", {700.0f, 100.0f}, {0.0f, 850.0f});
    AddImage(*title, "profile_title");
    view->VersusToHide.push_back(title);
    return view;
}

}  // namespace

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
    return settings;
}

std::shared_ptr<ProfileView> BuildProfileScreen(GameObject& parent, const char* name, const ProfileSettings& settings) {
    return BuildProfile(parent, name, settings);
}

ProfileSettings ProfileSettings::Load(const Storage::Resources& resources) {
    const Record record(resources, ResourcePath);
    return {record.Texts("DefaultPictures"), record.Texts("Medals")};
}

MatchScreens BuildMatchScreens(Korvane::Engine::Host& host, GameObject* parent, const MatchSummarySettings& summary,
                               const ProfileSettings& profile, Shell::Audio::SFXManager& soundEffects) {
    Korvane::Engine::Host::AssemblyScope scope(host);
    MatchScreens screens;
    if (parent) {
        screens.Root = Stretched(*parent, "Match");
    } else {
        screens.Root = host.CreateObject("Match");
        screens.Root->Transform().Stretch();
        screens.Root->AddComponent<Ui::Canvas>();
    }
    auto& root = *screens.Root;
    screens.Animator = root.AddComponent<Ui::Animator>();
    BuildSummary(root, screens, summary);
    screens.Summary->Object().SetActive(false);
    screens.OpponentProfile = BuildProfile(root, "OpponentProfile", profile);
    screens.Profile = BuildProfile(root, "Profile", profile);
    // Drawn last: the popups cover the screens.
    BuildRoundWords(root, screens, summary);
    BuildPopups(root, screens, summary);
    auto sounds = root.CreateChild("SummarySounds");
    soundEffects.Won = AddSource(*sounds, summary.WonSound);
    soundEffects.Lost = AddSource(*sounds, summary.LostSound);
    scope.Include(screens.Root);
    return screens;
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
