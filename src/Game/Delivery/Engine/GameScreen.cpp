#include "Game/Delivery/Engine/GameScreen.h"

#include <string>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Ui/Assembly.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/ParticleSystem.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {
namespace {

using Korvane::Engine::GameObject;
using Korvane::Engine::Vector2;
using ObjectPtr = std::shared_ptr<GameObject>;

using Ui::Assembly::AddButton;
using Ui::Assembly::AddImage;
using Ui::Assembly::AddText;
using Ui::Assembly::Bottom;
using Ui::Assembly::Center;
using Ui::Assembly::Child;
using Ui::Assembly::Hidden;
using Ui::Assembly::Stretched;
using Ui::Assembly::Top;

std::shared_ptr<Ui::Image> AddFill(GameObject& object, std::string sprite, float amount) {
    auto image = AddImage(object, std::move(sprite));
    image->SetType(Ui::Image::Type::Filled);
    image->SetFillAmount(amount);
    return image;
}

std::shared_ptr<Ui::SkeletonGraphic> AddSkeleton(GameObject& parent, std::string name, std::string animation,
                                                 float duration) {
    auto graphic = Stretched(parent, std::move(name))->AddComponent<Ui::SkeletonGraphic>();
    graphic->SetRaycastTarget(false);
    graphic->AddAnimationData(animation, duration);
    graphic->SetStartingAnimation(std::move(animation));
    return graphic;
}

std::shared_ptr<Audio::AudioSource> AddSource(GameObject& parent, const std::string& clip) {
    auto source = parent.CreateChild(clip)->AddComponent<Audio::AudioSource>();
    source->SetClip(std::make_shared<Audio::AudioClip>(clip, 1.0f));
    return source;
}

std::shared_ptr<Engine::SoundEffects> BuildSounds(GameObject& root) {
    auto object = root.CreateChild("SoundEffects");
    auto s = object->AddComponent<Engine::SoundEffects>();
    s->StandardButton = AddSource(*object, "standard_button");
    s->PauseButton = AddSource(*object, "pause_button");
    s->BackButton = AddSource(*object, "back_button");
    s->PopUp = AddSource(*object, "popup");
    s->TileDown = AddSource(*object, "tile_down");
    s->TilesFall = AddSource(*object, "tiles_fall");
    s->Countdown = AddSource(*object, "countdown");
    s->Countdown->SetClip(std::make_shared<Audio::AudioClip>("countdown", 10.0f));
    s->InitialCountdown = AddSource(*object, "initial_countdown");
    s->InitialCountdownEnd = AddSource(*object, "initial_countdown_end");
    s->SubmitWord = AddSource(*object, "submit_word");
    s->PowerupsSfx = AddSource(*object, "powerups");
    s->MarkWordsLoop = AddSource(*object, "mark_words_loop");
    s->MarkWordsLoop->SetLoop(true);
    s->GrantWordsTile = AddSource(*object, "grant_words_tile");
    s->GrantWordsTileSelected = AddSource(*object, "grant_words_tile_selected");
    const auto clip = [](const char* name) { return std::make_shared<Audio::AudioClip>(name, 1.0f); };
    s->Tier1WordClip = clip("tier1_word");
    s->Tier2WordClip = clip("tier2_word");
    s->Tier3WordClip = clip("tier3_word");
    s->Tier4WordClip = clip("tier4_word");
    s->Tier5WordClip = clip("tier5_word");
    s->InvalidClip = clip("invalid_word");
    s->RepeatedClip = clip("repeated_word");
    s->MarkWordsActivateClip = clip("mark_words");
    s->DoubleScoreActivateClip = clip("double_score");
    s->DoubleScoreDeactivateClip = clip("double_score_ends");
    s->TimeFreezeActivateClip = clip("time_freeze");
    s->TimeFreezeDeactivateClip = clip("time_freeze_ends");
    s->SuggestWordActivateClip = clip("suggest_word");
    s->GrantWordsActivateClip = clip("grant_words");
    return s;
}

// One tile: its pictures and texts under the tile, and its touch area drawn last so that it gets the touches.
Korvane::Engine::Prefab TilePrefab(const GameScreenSettings& settings) {
    return Korvane::Engine::Prefab("Tile", [touch = settings.TouchAreaSize](GameObject& tile) {
        const Vector2 size{200.0f, 200.0f};
        auto view = tile.AddComponent<Engine::Tile>();
        view->Animator = tile.AddComponent<Ui::Animator>();
        auto button = Stretched(tile, "Button");
        view->ButtonImage = AddImage(*button, "tile");
        view->ButtonPressedImage = {"tile_pressed"};
        view->Rotate = button->AddComponent<Ui::Animator>();
        view->Character = AddText(tile, "Letter", Center, size);
        view->ScoreValue = AddText(tile, "Points", {1.0f, 1.0f}, {60.0f, 60.0f}, {-30.0f, -30.0f});
        auto badge = Child(tile, "Bonus", {0.0f, 1.0f}, {90.0f, 50.0f}, {45.0f, -25.0f});
        auto bonus = badge->AddComponent<Engine::TileBonus>();
        bonus->Image = AddImage(*badge, "");
        bonus->Description = AddText(*badge, "Description", Center, {90.0f, 50.0f});
        bonus->DoubleLetter = {"bonus_double_letter"};
        bonus->TripleLetter = {"bonus_triple_letter"};
        bonus->DoubleWord = {"bonus_double_word"};
        bonus->TripleWord = {"bonus_triple_word"};
        view->TileBonus = bonus;
        view->FirstTileMarker = Hidden(Stretched(tile, "FirstTileMarker"));
        AddImage(*view->FirstTileMarker, "first_tile_marker");
        view->TileMarker = Hidden(Stretched(tile, "TileMarker"));
        AddImage(*view->TileMarker, "tile_marker");
        view->SparklesEffect = Stretched(tile, "Sparkles")->AddComponent<Ui::Animator>();
        view->GrantWordsEffect = Hidden(Stretched(tile, "GrantWordsEffect"));
        AddImage(*view->GrantWordsEffect, "granted_tile");
        view->Bounds = Child(tile, "Bounds", Center, {touch, touch});
        AddImage(*view->Bounds, "", true)->SetColor(Korvane::Engine::Color::Clear());
    });
}

Korvane::Engine::Prefab SegmentPrefab() {
    return Korvane::Engine::Prefab("Segment", [](GameObject& object) {
        object.Transform().Place(Center, {216.0f, 40.0f});
        auto segment = object.AddComponent<TileConnector>();
        segment->Background = AddImage(*Stretched(object, "Background"), "segment_back");
        segment->Foreground = AddImage(*Stretched(object, "Foreground"), "segment_front");
        segment->PositionTweener =
            Stretched(object, "Shine")->AddComponent<Rx::EngineDelivery::Widgets::PositionTweener>();
        segment->PositionTweener->playOnAwake = false;
        segment->PositionTweener->loop = true;
        segment->PositionTweener->from = {-100.0f, 0.0f, 0.0f};
        segment->PositionTweener->to = {100.0f, 0.0f, 0.0f};
    });
}

std::shared_ptr<Board> BuildBoard(GameObject& root, const GameScreenSettings& settings,
                                  const std::shared_ptr<Engine::SoundEffects>& sounds) {
    const float side = settings.TileSize * 4.0f + settings.TileSpacing * 3.0f;
    auto object = Child(root, "Board", Center, {side, side}, {0.0f, -60.0f});
    auto grid = object->AddComponent<Ui::GridLayoutGroup>();
    grid->SetCellSize({settings.TileSize, settings.TileSize});
    grid->SetSpacing({settings.TileSpacing, settings.TileSpacing});
    grid->SetConstraint(Ui::GridLayoutGroup::Constraint::FixedColumnCount, 4);
    auto board = object->AddComponent<Board>();
    board->GridAnimator = object->AddComponent<Ui::Animator>();
    board->TileIn = std::make_shared<Ui::AnimationClip>("TileIn", settings.TileInLength);
    board->TileOut = std::make_shared<Ui::AnimationClip>("TileOut", settings.TileOutLength);
    board->SoundEffects = sounds;
    board->LengthOffset = settings.LengthOffset;
    board->EndRoundDelay = settings.EndRoundDelay;
    board->TilePrefab = TilePrefab(settings);
    return board;
}

std::shared_ptr<TimerView> BuildTimer(GameObject& root, const GameScreenSettings& settings,
                                      const std::shared_ptr<Engine::SoundEffects>& sounds) {
    auto object = Child(root, "Timer", Top, {320.0f, 120.0f}, {0.0f, -240.0f});
    auto timer = object->AddComponent<TimerView>();
    timer->SoundEffects = sounds;
    timer->TimeFinishingThreshold = settings.TimeFinishingThreshold;
    timer->TimeFreezeArmDelay = settings.TimeFreezeArmDelay;
    timer->OutOfTimeBack = Hidden(Stretched(*object, "OutOfTimeBack"));
    AddImage(*timer->OutOfTimeBack, "timer_warning");
    timer->Fill = AddFill(*Stretched(*object, "Fill"), "timer_fill", 1.0f);
    auto display = AddText(*object, "Display", Center, {320.0f, 120.0f});
    timer->Display = display;
    timer->DisplayFreeze = display->Object().AddComponent<Ui::Animator>();
    timer->DisplayFreeze->SetEnabled(false);
    auto frost = [&](const char* name) {
        auto part = Hidden(Stretched(*object, name));
        AddImage(*part, name);
        return part->AddComponent<Ui::Animator>();
    };
    timer->TimeFreezeBackground = frost("TimeFreezeBackground");
    timer->TimeFreezeFront = frost("TimeFreezeFront");
    timer->TimeFreezeArm = frost("TimeFreezeArm");
    timer->TimeFreezeArmAnimationIn = AddSkeleton(timer->TimeFreezeArm->Object(), "ArmIn", "arm_in", 0.5f);
    timer->TimeFreezeArmAnimationOut = AddSkeleton(timer->TimeFreezeArm->Object(), "ArmOut", "arm_out", 0.5f);
    timer->TimeFreezeGlass = AddSkeleton(*object, "TimeFreezeGlass", "glass", 1.0f);
    timer->TimeFreezeGlass->Object().SetActive(false);
    return timer;
}

std::shared_ptr<Word> BuildWord(GameObject& root, const GameScreenSettings& settings) {
    auto object = Child(root, "Word", Center, {900.0f, 160.0f}, {0.0f, 560.0f});
    auto word = object->AddComponent<Word>();
    word->DoubleScoreActive = settings.DoubleScoreActive;
    word->DoubleScoreDeactive = settings.DoubleScoreDeactive;
    word->CurrentWord = AddText(*object, "CurrentWord", Center, {700.0f, 100.0f});
    word->CurrentWord->SetColor(word->Unsubmited);
    word->CurrentWordScore = AddText(*object, "CurrentWordScore", {1.0f, 0.5f}, {120.0f, 100.0f}, {-60.0f, 0.0f});
    word->SuggestedWord = AddText(*object, "SuggestedWord", Bottom, {700.0f, 60.0f}, {0.0f, -30.0f});
    word->SuggestedWord->SetEnabled(false);
    word->GrantedWord = AddText(*object, "GrantedWord", Top, {700.0f, 60.0f}, {0.0f, 30.0f});
    word->GrantedWord->Object().SetActive(false);
    word->GrantedWordScore = AddText(*object, "GrantedWordScore", Top, {120.0f, 60.0f}, {400.0f, 30.0f});
    word->GrantedWordScore->Object().SetActive(false);

    auto doubleScore = Stretched(*object, "DoubleScore")->AddComponent<DoubleScore>();
    doubleScore->Animator = doubleScore->Object().AddComponent<Ui::Animator>();
    doubleScore->DoubleScoreIntro = AddSkeleton(doubleScore->Object(), "Intro", "double_score_intro", 0.5f);
    doubleScore->DoubleScoreLoop = AddSkeleton(doubleScore->Object(), "Loop", "double_score_loop", 1.0f);
    doubleScore->Hide();
    word->DoubleScoreFeedback = doubleScore;

    auto suggest = Hidden(Stretched(*object, "SuggestWord"));
    AddImage(*suggest, "suggest_word_badge");
    word->SuggestWordFeedback = suggest->AddComponent<SuggestWord>();

    auto grant = Hidden(Stretched(*object, "GrantWords"));
    word->GrantWordsFeedback = grant->AddComponent<GrantWords>();
    word->GrantWordsFeedback->WordSmoke = AddSkeleton(*grant, "WordSmoke", "smoke", 1.0f);
    word->GrantWordsFeedback->ScoreSmoke = Hidden(Stretched(*grant, "ScoreSmoke"));
    word->GrantWordsFeedback->ScoreSmoke->AddComponent<Ui::ParticleSystem>()->SetPlayOnAwake(true);
    return word;
}

void BuildScore(GameObject& root, GameScreen& screen, const GameScreenSettings& settings) {
    auto frame = Child(root, "ScoreFrame", Top, {200.0f, 120.0f}, {380.0f, -240.0f});
    AddImage(*frame, "score_frame");
    auto object = Child(root, "Score", Top, {200.0f, 120.0f}, {380.0f, -240.0f});
    screen.ScoreView = object->AddComponent<Score>();
    screen.ScoreView->Container = frame;
    screen.ScoreView->Display = AddText(*object, "Display", Center, {200.0f, 120.0f});
    screen.ScoreView->Display->SetText("0");

    auto bar = Hidden(Child(root, "ScoreBar", Top, {800.0f, 40.0f}, {0.0f, -330.0f}));
    screen.ScoreBarView = bar->AddComponent<ScoreBar>();
    screen.ScoreBarView->LerpSpeed = settings.ScoreBarLerpSpeed;
    screen.ScoreBarView->Bar = AddFill(*Stretched(*bar, "Bar"), "score_bar", 0.0f);

    auto feedback = Child(root, "FeedbackScore", Center, {600.0f, 100.0f}, {0.0f, 440.0f});
    screen.FeedbackScoreView = feedback->AddComponent<FeedbackScore>();
    screen.FeedbackScoreView->ScoreFeedbackText = AddText(*feedback, "Text", Center, {600.0f, 100.0f});
    screen.FeedbackScoreView->ScoreFeedbackAnimator = feedback->AddComponent<Ui::Animator>();
}

std::shared_ptr<HeaderView> BuildHeader(GameObject& root, const char* name) {
    auto object = Child(root, name, Top, {1080.0f, 160.0f}, {0.0f, -80.0f});
    AddImage(*object, "header");
    auto header = object->AddComponent<HeaderView>();
    header->HelpButton = AddButton(*object, "HelpButton", {1.0f, 0.5f}, {120.0f, 120.0f}, {-90.0f, 0.0f});
    return header;
}

std::shared_ptr<Engine::PowerUpsView> BuildPowerUps(GameObject& root) {
    auto object = Child(root, "PowerUps", Bottom, {1080.0f, 220.0f}, {0.0f, 160.0f});
    auto view = object->AddComponent<Engine::PowerUpsView>();
    float x = -400.0f;
    const auto button = [&](const char* name, std::shared_ptr<Ui::Text>& amount) {
        auto b = AddButton(*object, name, Center, {180.0f, 180.0f}, {x, 0.0f});
        x += 200.0f;
        amount = AddText(b->Object(), "Amount", {1.0f, 0.0f}, {60.0f, 60.0f}, {-30.0f, 30.0f});
        amount->SetText("0");
        return b;
    };
    const auto fill = [](const std::shared_ptr<Ui::Button>& b) {
        return AddFill(*Stretched(b->Object(), "Fill"), "cooldown", 0.0f);
    };
    const auto badge = [](const std::shared_ptr<Ui::Button>& b) {
        auto empty = Child(b->Object(), "Empty", {1.0f, 1.0f}, {60.0f, 60.0f}, {-30.0f, -30.0f});
        AddImage(*empty, "empty_badge");
        return empty;
    };
    view->MarkWord = button("MarkWord", view->MarkWordAmount);
    view->DoubleScore = button("DoubleScore", view->DoubleScoreAmount);
    view->SuggestWord = button("SuggestWord", view->SuggestWordAmount);
    view->TimeFreeze = button("TimeFreeze", view->TimeFreezeAmount);
    view->GrantWords = button("GrantWords", view->GrantWordsAmount);
    view->DoubleScoreFill = fill(view->DoubleScore);
    view->SuggestWordFill = fill(view->SuggestWord);
    view->TimeFreezeFill = fill(view->TimeFreeze);
    view->GrantWordsFill = fill(view->GrantWords);
    view->NoDoubleScore = badge(view->DoubleScore);
    view->NoSuggestWords = badge(view->SuggestWord);
    view->NoTimeFreeze = badge(view->TimeFreeze);
    view->NoGrantedWords = badge(view->GrantWords);
    return view;
}

std::shared_ptr<Engine::PauseView> BuildPause(GameObject& root, const GameScreenSettings& settings) {
    auto object = Stretched(root, "Pause");
    auto view = object->AddComponent<Engine::PauseView>();
    view->CloseAnimationDuration = settings.PauseCloseAnimationDuration;
    view->PauseButton = AddButton(root, "PauseButton", {0.0f, 1.0f}, {120.0f, 120.0f}, {90.0f, -80.0f});
    auto popUp = Hidden(Stretched(*object, "PopUp"));
    AddImage(*popUp, "pause_background", true);
    view->PopUp = popUp;
    view->Animator = popUp->AddComponent<Ui::Animator>();
    view->ResumeButton = AddButton(*popUp, "Resume", Center, {500.0f, 140.0f}, {0.0f, 200.0f});
    view->FinishTurn = AddButton(*popUp, "FinishTurn", Center, {500.0f, 140.0f}, {0.0f, 20.0f});
    view->MuteSfxButton = AddButton(*popUp, "MuteSfx", Center, {140.0f, 140.0f}, {-120.0f, -180.0f});
    view->UnmuteSfxButton = AddButton(*popUp, "UnmuteSfx", Center, {140.0f, 140.0f}, {-120.0f, -180.0f});
    view->MuteMusicButton = AddButton(*popUp, "MuteMusic", Center, {140.0f, 140.0f}, {120.0f, -180.0f});
    view->UnmuteMusicButton = AddButton(*popUp, "UnmuteMusic", Center, {140.0f, 140.0f}, {120.0f, -180.0f});
    view->InitializeVolumes(false, false);
    return view;
}

std::shared_ptr<PowerUpsTutorialView> BuildTutorial(GameObject& root, const GameScreenSettings& settings) {
    auto object = Stretched(root, "PowerUpsTutorial");
    auto view = object->AddComponent<PowerUpsTutorialView>();
    view->Slides = Hidden(Stretched(*object, "Slides"));
    auto pager = Stretched(*view->Slides, "Pager");
    AddImage(*pager, "tutorial_background", true);
    auto navigation = pager->AddComponent<Shell::Delivery::Engine::SwipeNavigation>();
    navigation->SwipeThreshold = settings.SwipeThreshold;
    auto dots = Child(*pager, "Dots", Bottom, {600.0f, 60.0f}, {0.0f, 120.0f});
    navigation->DotsContainer = dots;
    for (int i = 0; i < settings.TutorialSlides; ++i) {
        auto slide = Stretched(*pager, "Slide" + std::to_string(i));
        AddImage(*slide, "tutorial_slide_" + std::to_string(i));
        navigation->Slides.push_back(slide->AddComponent<Ui::Animator>());
        auto dot = Child(*dots, "Dot" + std::to_string(i), {0.0f, 0.5f}, {40.0f, 40.0f}, {40.0f + 60.0f * i, 0.0f});
        AddImage(*dot, "dot");
        navigation->NavigationDots.push_back(dot);
    }
    dots->SetActive(false);
    view->SwipeNavigation = navigation;
    view->CloseButton = AddButton(*view->Slides, "Close", {1.0f, 1.0f}, {120.0f, 120.0f}, {-90.0f, -90.0f});
    return view;
}

std::shared_ptr<Engine::PreGameView> BuildPreGame(GameObject& root, GameScreen& screen,
                                                  const GameScreenSettings& settings, const ObjectPtr& rotate) {
    auto object = Hidden(Child(root, "PreGame", Center, {900.0f, 600.0f}, {0.0f, -60.0f}));
    AddImage(*object, "pregame_panel");
    auto view = object->AddComponent<Engine::PreGameView>();
    view->CountDownTime = settings.CountDownTime;
    view->Round = AddText(*object, "Round", Center, {800.0f, 120.0f}, {0.0f, 150.0f});
    view->League = AddText(*object, "League", Center, {800.0f, 120.0f}, {0.0f, 150.0f});
    view->League->Object().SetActive(false);
    view->Language = AddText(*object, "Language", Center, {800.0f, 100.0f}, {0.0f, -150.0f});
    view->Icon = AddImage(*Child(*object, "Icon", Center, {160.0f, 160.0f}), "lightning");
    view->Lightning = {"lightning"};
    view->PirateBronzeLeague = {"medal_pirate_bronze"};
    view->KingBronzeLeague = {"medal_king_bronze"};
    view->QueenBronzeLeague = {"medal_queen_bronze"};
    view->NinjaBronzeLeague = {"medal_ninja_bronze"};
    view->WizardBronzeLeague = {"medal_wizard_bronze"};
    view->EnabledPause = screen.PauseView->PauseButton->ObjectPtr();
    view->DisabledPause = Hidden(Child(root, "DisabledPause", {0.0f, 1.0f}, {120.0f, 120.0f}, {90.0f, -80.0f}));
    AddImage(*view->DisabledPause, "pause_disabled");
    view->EnabledHelp = screen.HeaderView->HelpButton->ObjectPtr();
    view->DisabledHelp =
        Hidden(Child(screen.HeaderView->Object(), "DisabledHelp", {1.0f, 0.5f}, {120.0f, 120.0f}, {-90.0f, 0.0f}));
    AddImage(*view->DisabledHelp, "help_disabled");
    view->Powerups = screen.PowerUpsView->ObjectPtr();
    view->Rotate = rotate;
    return view;
}

// The continue popups: a screen-wide popup that catches every touch, with its two buttons.
template <class View>
std::shared_ptr<View> BuildContinuePopup(GameObject& root, const char* name, const char* continueSprite) {
    auto object = Stretched(root, name);
    auto view = object->AddComponent<View>();
    view->Popup = Hidden(Stretched(*object, "PopUp"));
    AddImage(*view->Popup, "continue_background", true);
    view->Continue = AddButton(*view->Popup, continueSprite, Center, {500.0f, 140.0f}, {0.0f, -100.0f});
    view->Surrender = AddButton(*view->Popup, "Surrender", Center, {500.0f, 140.0f}, {0.0f, -280.0f});
    return view;
}

std::shared_ptr<Match::Delivery::Engine::ContinueView> BuildFreeContinue(GameObject& root,
                                                                         const GameScreenSettings& settings) {
    auto view = BuildContinuePopup<Match::Delivery::Engine::ContinueView>(root, "FreeContinue", "UseFreeContinue");
    view->RemainingContinuesLocalizationKey = settings.RemainingContinuesLocalizationKey;
    view->RemainingAmountText = AddText(*view->Popup, "Remaining", Center, {800.0f, 100.0f}, {0.0f, 120.0f});
    return view;
}

std::shared_ptr<Dashboard::Delivery::Engine::TutorialView> BuildRoundTutorials(GameObject& root,
                                                                               const GameScreenSettings& settings) {
    auto object = Stretched(root, "RoundTutorials");
    auto view = object->AddComponent<Dashboard::Delivery::Engine::TutorialView>();
    view->CloseAnimationDuration = settings.TutorialCloseAnimationDuration;
    view->TutorialPanel = Hidden(Stretched(*object, "TutorialPanel"));
    const auto panel = [&](const char* name, std::shared_ptr<Ui::Button>& background,
                           std::shared_ptr<Ui::Button>& close, std::shared_ptr<Ui::Animator>& animator) {
        // One page shows at a time: the view switches the one it shows on.
        auto page = Hidden(Stretched(*view->TutorialPanel, name));
        // The whole panel is its background button: a tap anywhere closes it.
        AddImage(*page, std::string(name) + "_background", true);
        background = page->AddComponent<Ui::Button>();
        close = AddButton(*page, std::string("Close") + name, {1.0f, 1.0f}, {120.0f, 120.0f}, {-90.0f, -90.0f});
        animator = page->AddComponent<Ui::Animator>();
        return page;
    };
    view->GameplayTutorial = panel("GameplayTutorial", view->GameplayTutorialBackgroundInput,
                                   view->CloseGameplayTutorial, view->GameplayTutorialAnimator);
    view->DoubleBonusTutorial = panel("DoubleBonusTutorial", view->DoubleBonusTutorialBackgroundInput,
                                      view->CloseDoubleBonusTutorial, view->DoubleBonusTutorialAnimator);
    view->TripleBonusTutorial = panel("TripleBonusTutorial", view->TripleBonusTutorialBackgroundInput,
                                      view->CloseTripleBonusTutorial, view->TripleBonusTutorialAnimator);
    // Shown when a round of the match is over, before the match summary.
    view->RewardsTutorial = panel("RewardsTutorial", view->RewardsTutorialBackgroundInput, view->CloseRewardsTutorial,
                                  view->RewardsTutorialAnimator);
    // Shown before a story quest, on the single-player screen.
    view->QuestTutorial = panel("QuestTutorial", view->QuestTutorialBackgroundInput, view->CloseQuestTutorial,
                                view->QuestTutorialAnimator);
    return view;
}

}  // namespace

GameScreen BuildGameScreen(Korvane::Engine::Host& host, GameObject* parent, const GameScreenSettings& settings) {
    Korvane::Engine::Host::AssemblyScope scope(host);
    GameScreen screen;
    if (parent) {
        screen.Root = Stretched(*parent, "GameScreen");
    } else {
        screen.Root = host.CreateObject("GameScreen");
        screen.Root->Transform().Stretch();
        screen.Root->AddComponent<Ui::Canvas>();
    }
    auto& root = *screen.Root;
    screen.SoundEffects = BuildSounds(root);
    screen.HeaderView = BuildHeader(root, "Header");
    screen.ScoreHeaderView = BuildHeader(root, "ScoreHeader");
    screen.ScoreHeaderView->Object().SetActive(false);
    screen.Timer = BuildTimer(root, settings, screen.SoundEffects);
    BuildScore(root, screen, settings);
    screen.WordView = BuildWord(root, settings);
    screen.BoardView = BuildBoard(root, settings, screen.SoundEffects);

    auto rotate = Child(root, "Rotate", Center, {1000.0f, 140.0f}, {0.0f, -570.0f});
    float x = -400.0f;
    for (const auto& story : settings.RotateButtonStories) {
        auto button = AddButton(*rotate, "Rotate" + story, Center, {140.0f, 140.0f}, {x, 0.0f});
        x += 200.0f;
        button->Object().SetActive(false);  // a match shows none
        screen.BoardView->RotateButtons.push_back({story, button});
    }

    // Over the board, so that the trails are drawn on top of the tiles; they catch no touches.
    for (auto* connectors : {&screen.TileConnectors, &screen.MarkedTileConnectors}) {
        auto object = Stretched(root, connectors == &screen.TileConnectors ? "TileConnectors" : "MarkedTileConnectors");
        *connectors = object->AddComponent<TileConnectors>();
        (*connectors)->Segment = SegmentPrefab();
    }

    screen.PowerUpsView = BuildPowerUps(root);
    screen.PauseView = BuildPause(root, settings);
    screen.PreGameView = BuildPreGame(root, screen, settings, rotate);
    auto endRound = Hidden(Child(root, "EndRound", Center, {900.0f, 400.0f}));
    AddImage(*endRound, "times_up");
    screen.EndRoundView = endRound->AddComponent<EndRound>();
    screen.EndRoundView->Duration = settings.EndRoundDuration;
    screen.PowerUpsTutorial = BuildTutorial(root, settings);
    // Drawn last: the popups cover the whole screen.
    screen.FreeContinueView = BuildFreeContinue(root, settings);
    screen.VideoContinueView =
        BuildContinuePopup<Match::Delivery::Engine::VideoContinueView>(root, "VideoContinue", "WatchVideo");
    screen.TutorialView = BuildRoundTutorials(root, settings);
    scope.Include(screen.Root);
    return screen;
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
