/*
 * Builds the object tree of the game screen in code and wires the components to one another.
 * BuildGameScreen makes the root and then calls one builder per part; a builder creates its
 * objects under the root, fills the public fields of its view and hands the view over through the
 * GameScreen struct. The order of the calls matters twice: later siblings are drawn over earlier
 * ones, and some builders read views that earlier ones stored. Many parts start hidden and wait
 * for their view to switch them on.
 */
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

using Ui::Assembly::AddImage;
using Ui::Assembly::AddText;
using Ui::Assembly::Center;
using Ui::Assembly::Child;
using Ui::Assembly::Hidden;
using Ui::Assembly::LaidOut;
using Ui::Assembly::Stretched;

// The amount is only the starting one: the timer begins full at 1.0, the score bar and the
// power-up cooldowns empty at 0.0.
std::shared_ptr<Ui::Image> AddFill(GameObject& object, std::string sprite, float amount) {
    auto image = AddImage(object, std::move(sprite));
    image->SetType(Ui::Image::Type::Filled);
    image->SetFillAmount(amount);
    return image;
}

std::shared_ptr<Ui::SkeletonGraphic> AddSkeleton(GameObject& parent, std::string name, std::string animation,
                                                 float duration) {
    auto graphic = Stretched(parent, std::move(name))->AddComponent<Ui::SkeletonGraphic>();
    // These graphics lie over other parts, so they must not take the touches meant for what is
    // below.
    graphic->SetRaycastTarget(false);
    // The name is copied here and moved away in the next call. Swapping the two would register the
    // animation under a moved-from string.
    graphic->AddAnimationData(animation, duration);
    graphic->SetStartingAnimation(std::move(animation));
    return graphic;
}

// One name serves as both the child object's name and the clip's name.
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
    // AddSource makes its clips with 1.0, so the countdown's clip is replaced by one of the same
    // name made with 10.0.
    s->Countdown->SetClip(std::make_shared<Audio::AudioClip>("countdown", 10.0f));
    s->InitialCountdown = AddSource(*object, "initial_countdown");
    s->InitialCountdownEnd = AddSource(*object, "initial_countdown_end");
    s->SubmitWord = AddSource(*object, "submit_word");
    s->PowerupsSfx = AddSource(*object, "powerups");
    s->MarkWordsLoop = AddSource(*object, "mark_words_loop");
    // The one source here that is set to loop; whoever starts it also has to stop it.
    s->MarkWordsLoop->SetLoop(true);
    s->GrantWordsTile = AddSource(*object, "grant_words_tile");
    s->GrantWordsTileSelected = AddSource(*object, "grant_words_tile_selected");
    // The clips below are stored bare, without an audio source of their own, unlike the sounds
    // above.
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

// One tile: its pictures and texts under the tile, and its touch area drawn last so that it gets the touches. The
// board makes its tiles as a round starts, so the template places their parts, not the layout.
Korvane::Engine::Prefab TilePrefab(const GameScreenSettings& settings) {
    // The touch size is captured by value. The template runs later, when the board adds a tile,
    // and by then the settings reference may no longer be valid.
    return Korvane::Engine::Prefab("Tile", [touch = settings.TouchAreaSize](GameObject& tile) {
        const Vector2 size{200.0f, 200.0f};
        auto view = tile.AddComponent<Engine::Tile>();
        view->Animator = tile.AddComponent<Ui::Animator>();
        auto button = Stretched(tile, "Button");
        view->ButtonImage = AddImage(*button, "tile");
        view->ButtonPressedImage = {"tile_pressed"};
        view->Rotate = button->AddComponent<Ui::Animator>();
        view->Character = AddText(tile, "Letter", Center, size);
        // The offset is half the size, pointing inwards: a 60 by 60 text moved by -30 on both axes
        // lies flush in its corner of the tile. The bonus badge does the same in the opposite top
        // corner, with 45 and -25 for its 90 by 50.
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
        // Both markers start inactive, so a fresh tile shows no mark until the board marks a word.
        view->FirstTileMarker = Hidden(Stretched(tile, "FirstTileMarker"));
        AddImage(*view->FirstTileMarker, "first_tile_marker");
        view->TileMarker = Hidden(Stretched(tile, "TileMarker"));
        AddImage(*view->TileMarker, "tile_marker");
        view->SparklesEffect = Stretched(tile, "Sparkles")->AddComponent<Ui::Animator>();
        view->GrantWordsEffect = Hidden(Stretched(tile, "GrantWordsEffect"));
        AddImage(*view->GrantWordsEffect, "granted_tile");
        // The touch square is centred on the tile and has its own side, so it can be smaller or
        // larger than the 200 by 200 picture without changing the look.
        view->Bounds = Child(tile, "Bounds", Center, {touch, touch});
        // Clear but still a touch target: the image is there to catch the finger, not to be seen.
        // Without it the area would have nothing to hit.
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
        // The shine stays still until something starts the tweener. It then loops from -100 to
        // 100, a run of 200 along a segment 216 long.
        segment->PositionTweener->playOnAwake = false;
        segment->PositionTweener->loop = true;
        segment->PositionTweener->from = {-100.0f, 0.0f, 0.0f};
        segment->PositionTweener->to = {100.0f, 0.0f, 0.0f};
    });
}

// The layout gives the board the side of four tiles and the three spacings between them.
std::shared_ptr<Board> BuildBoard(const LaidOut& parts, GameObject& root, const GameScreenSettings& settings,
                                  const std::shared_ptr<Engine::SoundEffects>& sounds) {
    auto object = parts.Child(root, "Board");
    // The grid places the tiles by their order under this object. With four columns the fifth tile
    // starts the second row, so tiles have to be added row by row. A tile size of 200 and a
    // spacing of 10 make a row 4 * 200 + 3 * 10 = 830 wide.
    auto grid = object->AddComponent<Ui::GridLayoutGroup>();
    grid->SetCellSize({settings.TileSize, settings.TileSize});
    grid->SetSpacing({settings.TileSpacing, settings.TileSpacing});
    grid->SetConstraint(Ui::GridLayoutGroup::Constraint::FixedColumnCount, 4);
    auto board = object->AddComponent<Board>();
    // Sits on the board's own object, so a turn moves the whole grid, while the tiles get the same
    // trigger for their own animators.
    board->GridAnimator = object->AddComponent<Ui::Animator>();
    board->TileIn = std::make_shared<Ui::AnimationClip>("TileIn", settings.TileInLength);
    board->TileOut = std::make_shared<Ui::AnimationClip>("TileOut", settings.TileOutLength);
    board->SoundEffects = sounds;
    board->LengthOffset = settings.LengthOffset;
    board->EndRoundDelay = settings.EndRoundDelay;
    // Only the template is stored here; the board has no tiles until AddTile is called.
    board->TilePrefab = TilePrefab(settings);
    return board;
}

std::shared_ptr<TimerView> BuildTimer(const LaidOut& parts, GameObject& root, const GameScreenSettings& settings,
                                      const std::shared_ptr<Engine::SoundEffects>& sounds) {
    auto object = parts.Child(root, "Timer");
    auto timer = object->AddComponent<TimerView>();
    timer->SoundEffects = sounds;
    timer->TimeFinishingThreshold = settings.TimeFinishingThreshold;
    timer->TimeFreezeArmDelay = settings.TimeFreezeArmDelay;
    // Created before the fill and the display, so the warning lies behind both.
    timer->OutOfTimeBack = Hidden(Stretched(*object, "OutOfTimeBack"));
    AddImage(*timer->OutOfTimeBack, "timer_warning");
    timer->Fill = AddFill(*Stretched(*object, "Fill"), "timer_fill", 1.0f);
    auto display = parts.AddText(*object, "Display");
    timer->Display = display;
    timer->DisplayFreeze = display->Object().AddComponent<Ui::Animator>();
    // The animator shares the object of the time text, so it is the component that is disabled.
    // Switching off the object would hide the time as well.
    timer->DisplayFreeze->SetEnabled(false);
    // One name serves as both the object's name and the sprite's. The object starts hidden, and
    // its animator is what the timer keeps.
    auto frost = [&](const char* name) {
        auto part = Hidden(Stretched(*object, name));
        AddImage(*part, name);
        return part->AddComponent<Ui::Animator>();
    };
    timer->TimeFreezeBackground = frost("TimeFreezeBackground");
    timer->TimeFreezeFront = frost("TimeFreezeFront");
    timer->TimeFreezeArm = frost("TimeFreezeArm");
    // Both arm graphics are children of the hidden arm object, so neither can show before that
    // object is active.
    timer->TimeFreezeArmAnimationIn = AddSkeleton(timer->TimeFreezeArm->Object(), "ArmIn", "arm_in", 0.5f);
    timer->TimeFreezeArmAnimationOut = AddSkeleton(timer->TimeFreezeArm->Object(), "ArmOut", "arm_out", 0.5f);
    timer->TimeFreezeGlass = AddSkeleton(*object, "TimeFreezeGlass", "glass", 1.0f);
    // AddSkeleton leaves its object active, so the glass has to be hidden by hand.
    timer->TimeFreezeGlass->Object().SetActive(false);
    return timer;
}

std::shared_ptr<Word> BuildWord(const LaidOut& parts, GameObject& root, const GameScreenSettings& settings) {
    auto object = parts.Child(root, "Word");
    auto word = object->AddComponent<Word>();
    word->DoubleScoreActive = settings.DoubleScoreActive;
    word->DoubleScoreDeactive = settings.DoubleScoreDeactive;
    word->CurrentWord = parts.AddText(*object, "CurrentWord");
    // The starting colour comes from the word's own field, so a change of that default reaches the
    // first display too.
    word->CurrentWord->SetColor(word->Unsubmited);
    word->CurrentWordScore = parts.AddText(*object, "CurrentWordScore");
    word->SuggestedWord = parts.AddText(*object, "SuggestedWord");
    // Here the text component is disabled, while the granted word and its score below have their
    // whole objects switched off. Code that shows them has to undo the matching switch.
    word->SuggestedWord->SetEnabled(false);
    word->GrantedWord = parts.AddText(*object, "GrantedWord");
    word->GrantedWord->Object().SetActive(false);
    word->GrantedWordScore = parts.AddText(*object, "GrantedWordScore");
    word->GrantedWordScore->Object().SetActive(false);

    auto doubleScore = Stretched(*object, "DoubleScore")->AddComponent<DoubleScore>();
    doubleScore->Animator = doubleScore->Object().AddComponent<Ui::Animator>();
    doubleScore->DoubleScoreIntro = AddSkeleton(doubleScore->Object(), "Intro", "double_score_intro", 0.5f);
    doubleScore->DoubleScoreLoop = AddSkeleton(doubleScore->Object(), "Loop", "double_score_loop", 1.0f);
    // Called only after the animator and both graphics are set, so that Hide finds them in place.
    doubleScore->Hide();
    word->DoubleScoreFeedback = doubleScore;

    auto suggest = Hidden(Stretched(*object, "SuggestWord"));
    AddImage(*suggest, "suggest_word_badge");
    word->SuggestWordFeedback = suggest->AddComponent<SuggestWord>();

    auto grant = Hidden(Stretched(*object, "GrantWords"));
    word->GrantWordsFeedback = grant->AddComponent<GrantWords>();
    word->GrantWordsFeedback->WordSmoke = AddSkeleton(*grant, "WordSmoke", "smoke", 1.0f);
    word->GrantWordsFeedback->ScoreSmoke = Hidden(Stretched(*grant, "ScoreSmoke"));
    // The particles start by themselves once the hidden object is switched on; showing the object
    // is all it takes to play the smoke.
    word->GrantWordsFeedback->ScoreSmoke->AddComponent<Ui::ParticleSystem>()->SetPlayOnAwake(true);
    return word;
}

// Writes three views straight into the screen, as one return value would not hold them.
void BuildScore(const LaidOut& parts, GameObject& root, GameScreen& screen, const GameScreenSettings& settings) {
    // The frame is a sibling created before the score, so it lies behind the number. The score
    // view holds it as its container and can reach it although it is not a child.
    auto frame = parts.Child(root, "ScoreFrame");
    AddImage(*frame, "score_frame");
    auto object = parts.Child(root, "Score");
    screen.ScoreView = object->AddComponent<Score>();
    screen.ScoreView->Container = frame;
    screen.ScoreView->Display = parts.AddText(*object, "Display");
    screen.ScoreView->Display->SetText("0");

    // The bar starts hidden and empty, so it has to be switched on before a score can show in it.
    auto bar = Hidden(parts.Child(root, "ScoreBar"));
    screen.ScoreBarView = bar->AddComponent<ScoreBar>();
    screen.ScoreBarView->LerpSpeed = settings.ScoreBarLerpSpeed;
    screen.ScoreBarView->Bar = AddFill(*Stretched(*bar, "Bar"), "score_bar", 0.0f);

    auto feedback = parts.Child(root, "FeedbackScore");
    screen.FeedbackScoreView = feedback->AddComponent<FeedbackScore>();
    screen.FeedbackScoreView->ScoreFeedbackText = parts.AddText(*feedback, "Text");
    screen.FeedbackScoreView->ScoreFeedbackAnimator = feedback->AddComponent<Ui::Animator>();
}

// Used for both headers. The name selects the part in the layout, so the two can differ in place
// while they share the picture and the help button's name.
std::shared_ptr<HeaderView> BuildHeader(const LaidOut& parts, GameObject& root, const char* name) {
    auto object = parts.Child(root, name);
    AddImage(*object, "header");
    auto header = object->AddComponent<HeaderView>();
    header->HelpButton = parts.AddButton(*object, "HelpButton");
    return header;
}

std::shared_ptr<Engine::PowerUpsView> BuildPowerUps(const LaidOut& parts, GameObject& root) {
    auto object = parts.Child(root, "PowerUps");
    auto view = object->AddComponent<Engine::PowerUpsView>();
    // Returns the button and writes its amount text into the field passed by reference, so one
    // line below sets both fields of a power-up. The amount reads "0" until the real count is set.
    const auto button = [&](const char* name, std::shared_ptr<Ui::Text>& amount) {
        auto b = parts.AddButton(*object, name);
        amount = parts.AddText(b->Object(), "Amount");
        amount->SetText("0");
        return b;
    };
    // Added after the amount, so the cooldown is drawn over the number.
    const auto fill = [](const std::shared_ptr<Ui::Button>& b) {
        return AddFill(*Stretched(b->Object(), "Fill"), "cooldown", 0.0f);
    };
    const auto badge = [&](const std::shared_ptr<Ui::Button>& b) {
        auto empty = parts.Child(b->Object(), "Empty");
        AddImage(*empty, "empty_badge");
        return empty;
    };
    // The buttons come first because the fills and badges are made as their children. MarkWord
    // gets neither a fill nor a badge, so code that loops over the power-ups cannot expect them
    // there.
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

std::shared_ptr<Engine::PauseView> BuildPause(const LaidOut& parts, GameObject& root,
                                              const GameScreenSettings& settings) {
    auto object = Stretched(root, "Pause");
    // The view sits on an object that stays active, and only the popup below it is hidden. On the
    // popup itself, the view would be switched off together with it.
    auto view = object->AddComponent<Engine::PauseView>();
    view->CloseAnimationDuration = settings.PauseCloseAnimationDuration;
    // A child of the root and not of the popup, so that it can be tapped while the popup is
    // hidden.
    view->PauseButton = parts.AddButton(root, "PauseButton");
    auto popUp = Hidden(Stretched(*object, "PopUp"));
    AddImage(*popUp, "pause_background", true);
    view->PopUp = popUp;
    view->Animator = popUp->AddComponent<Ui::Animator>();
    view->ResumeButton = parts.AddButton(*popUp, "Resume");
    view->FinishTurn = parts.AddButton(*popUp, "FinishTurn");
    view->MuteSfxButton = parts.AddButton(*popUp, "MuteSfx");
    view->UnmuteSfxButton = parts.AddButton(*popUp, "UnmuteSfx");
    view->MuteMusicButton = parts.AddButton(*popUp, "MuteMusic");
    view->UnmuteMusicButton = parts.AddButton(*popUp, "UnmuteMusic");
    // Comes after the mute and unmute buttons are set, so the view already has them when it takes
    // its first volume state.
    view->InitializeVolumes(false, false);
    return view;
}

std::shared_ptr<PowerUpsTutorialView> BuildTutorial(const LaidOut& parts, GameObject& root,
                                                    const GameScreenSettings& settings) {
    auto object = Stretched(root, "PowerUpsTutorial");
    auto view = object->AddComponent<PowerUpsTutorialView>();
    view->Slides = Hidden(Stretched(*object, "Slides"));
    auto pager = Stretched(*view->Slides, "Pager");
    // The background takes touches, so swipes land on the pager and not on the board behind it.
    AddImage(*pager, "tutorial_background", true);
    auto navigation = pager->AddComponent<Shell::Delivery::Engine::SwipeNavigation>();
    navigation->SwipeThreshold = settings.SwipeThreshold;
    auto dots = parts.Child(*pager, "Dots");
    navigation->DotsContainer = dots;
    // Slide i and dot i are pushed in the same pass, so the two lists stay equal in length and
    // share an index. A count of 3 gives Slide0 to Slide2 with the sprites tutorial_slide_0 to
    // tutorial_slide_2, so a higher count needs further sprites. Zero leaves both lists empty.
    for (int i = 0; i < settings.TutorialSlides; ++i) {
        auto slide = Stretched(*pager, "Slide" + std::to_string(i));
        AddImage(*slide, "tutorial_slide_" + std::to_string(i));
        navigation->Slides.push_back(slide->AddComponent<Ui::Animator>());
        auto dot = parts.Child(*dots, "Dot" + std::to_string(i));
        AddImage(*dot, "dot");
        navigation->NavigationDots.push_back(dot);
    }
    // The dots start hidden while the slides' own objects stay active under the hidden Slides
    // object.
    dots->SetActive(false);
    view->SwipeNavigation = navigation;
    // Made after the pager and beside it, so the button lies on top and gets its taps before the
    // touch-catching background does.
    view->CloseButton = parts.AddButton(*view->Slides, "Close");
    return view;
}

// Needs the pause, header and power-up views in the screen already, since it dereferences them
// without a check. Build it after those three.
std::shared_ptr<Engine::PreGameView> BuildPreGame(const LaidOut& parts, GameObject& root, GameScreen& screen,
                                                  const GameScreenSettings& settings, const ObjectPtr& rotate) {
    auto object = Hidden(parts.Child(root, "PreGame"));
    AddImage(*object, "pregame_panel");
    auto view = object->AddComponent<Engine::PreGameView>();
    view->CountDownTime = settings.CountDownTime;
    view->Round = parts.AddText(*object, "Round");
    view->League = parts.AddText(*object, "League");
    // The league text is off until the view has a league to show; the round and language texts
    // start visible.
    view->League->Object().SetActive(false);
    view->Language = parts.AddText(*object, "Language");
    view->Icon = AddImage(*parts.Child(*object, "Icon"), "lightning");
    view->Lightning = {"lightning"};
    view->PirateBronzeLeague = {"medal_pirate_bronze"};
    view->KingBronzeLeague = {"medal_king_bronze"};
    view->QueenBronzeLeague = {"medal_queen_bronze"};
    view->NinjaBronzeLeague = {"medal_ninja_bronze"};
    view->WizardBronzeLeague = {"medal_wizard_bronze"};
    // The pause and help buttons each get an enabled and a disabled object, so the view can swap
    // one for the other. The enabled ones are the live buttons built earlier, not copies.
    view->EnabledPause = screen.PauseView->PauseButton->ObjectPtr();
    view->DisabledPause = Hidden(parts.Child(root, "DisabledPause"));
    AddImage(*view->DisabledPause, "pause_disabled");
    view->EnabledHelp = screen.HeaderView->HelpButton->ObjectPtr();
    // Placed under the header, next to the button it stands in for, whereas the disabled pause
    // picture belongs to the root, as the pause button does.
    view->DisabledHelp = Hidden(parts.Child(screen.HeaderView->Object(), "DisabledHelp"));
    AddImage(*view->DisabledHelp, "help_disabled");
    view->Powerups = screen.PowerUpsView->ObjectPtr();
    // The container of the rotate buttons, not one button: switching it leaves the board's choice
    // of the story's button untouched.
    view->Rotate = rotate;
    return view;
}

// The continue popups: a screen-wide popup that catches every touch, with its two buttons.
template <class View>
std::shared_ptr<View> BuildContinuePopup(const LaidOut& parts, GameObject& root, const char* name,
                                         const char* continueSprite) {
    // This outer object stays active and carries the view; only the popup inside is hidden.
    auto object = Stretched(root, name);
    auto view = object->AddComponent<View>();
    view->Popup = Hidden(Stretched(*object, "PopUp"));
    AddImage(*view->Popup, "continue_background", true);
    // The sprite argument is also the button's layout name, so the free and the video popup can
    // place their buttons differently.
    view->Continue = parts.AddButton(*view->Popup, continueSprite);
    view->Surrender = parts.AddButton(*view->Popup, "Surrender");
    return view;
}

std::shared_ptr<Match::Delivery::Engine::ContinueView> BuildFreeContinue(const LaidOut& parts, GameObject& root,
                                                                         const GameScreenSettings& settings) {
    // The shared builder makes the popup and its two buttons; only the text for the remaining
    // continues is added here.
    auto view =
        BuildContinuePopup<Match::Delivery::Engine::ContinueView>(parts, root, "FreeContinue", "UseFreeContinue");
    view->RemainingContinuesLocalizationKey = settings.RemainingContinuesLocalizationKey;
    view->RemainingAmountText = parts.AddText(*view->Popup, "Remaining");
    return view;
}

std::shared_ptr<Dashboard::Delivery::Engine::TutorialView> BuildRoundTutorials(const LaidOut& parts, GameObject& root,
                                                                               const GameScreenSettings& settings) {
    auto object = Stretched(root, "RoundTutorials");
    auto view = object->AddComponent<Dashboard::Delivery::Engine::TutorialView>();
    view->CloseAnimationDuration = settings.TutorialCloseAnimationDuration;
    // The panel and the pages inside it are both hidden, so a page shows only when its own object
    // and the panel are active.
    view->TutorialPanel = Hidden(Stretched(*object, "TutorialPanel"));
    // Builds one page and writes its background button, close button and animator into the fields
    // passed by reference. For "QuestTutorial" the sprite is "QuestTutorial_background" and the
    // close button is "CloseQuestTutorial", so a renamed page needs its sprite and layout entries
    // renamed too.
    const auto panel = [&](const char* name, std::shared_ptr<Ui::Button>& background,
                           std::shared_ptr<Ui::Button>& close, std::shared_ptr<Ui::Animator>& animator) {
        // One page shows at a time: the view switches the one it shows on.
        auto page = Hidden(Stretched(*view->TutorialPanel, name));
        // The whole panel is its background button: a tap anywhere closes it.
        AddImage(*page, std::string(name) + "_background", true);
        background = page->AddComponent<Ui::Button>();
        // A child of the page, so it lies over the background button and takes the taps that fall
        // on it.
        close = parts.AddButton(*page, std::string("Close") + name);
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

// Only the layout is read from the resources; the other settings keep the defaults of their
// declarations unless the caller changes them.
GameScreenSettings GameScreenSettings::Load(const Storage::Resources& resources) {
    GameScreenSettings settings;
    settings.Layout = Ui::ScreenLayout::Read(resources, ResourcePath);
    return settings;
}

GameScreen BuildGameScreen(Korvane::Engine::Host& host, GameObject* parent, const GameScreenSettings& settings) {
    Korvane::Engine::Host::AssemblyScope scope(host);
    GameScreen screen;
    // With a parent the screen stretches inside it and relies on the canvas above. Without one it
    // becomes a top-level object and has to bring its own canvas.
    if (parent) {
        screen.Root = Stretched(*parent, "GameScreen");
    } else {
        screen.Root = host.CreateObject("GameScreen");
        screen.Root->Transform().Stretch();
        screen.Root->AddComponent<Ui::Canvas>();
    }
    auto& root = *screen.Root;
    // Bound to both the settings' layout and this root, so one helper serves the builders below
    // and must not outlive the settings.
    const LaidOut parts(settings.Layout, root);
    // Built first because the timer and the board are given this component.
    screen.SoundEffects = BuildSounds(root);
    screen.HeaderView = BuildHeader(parts, root, "Header");
    screen.ScoreHeaderView = BuildHeader(parts, root, "ScoreHeader");
    // Two headers exist, but only the normal one is visible at the start.
    screen.ScoreHeaderView->Object().SetActive(false);
    screen.Timer = BuildTimer(parts, root, settings, screen.SoundEffects);
    BuildScore(parts, root, screen, settings);
    screen.WordView = BuildWord(parts, root, settings);
    screen.BoardView = BuildBoard(parts, root, settings, screen.SoundEffects);

    // Made before the pre-game panel, which receives this container as an argument.
    auto rotate = parts.Child(root, "Rotate");
    for (const auto& story : settings.RotateButtonStories) {
        auto button = parts.AddButton(*rotate, "Rotate" + story);
        button->Object().SetActive(false);  // a match shows none
        // Board::Awake subscribes to the buttons it finds in this list, so the list has to be
        // filled before Awake runs. A button added later would not turn the grid.
        screen.BoardView->RotateButtons.push_back({story, button});
    }

    // Over the board, so that the trails are drawn on top of the tiles; they catch no touches.
    for (auto* connectors : {&screen.TileConnectors, &screen.MarkedTileConnectors}) {
        // The loop variable points at the screen's field, so comparing addresses tells which of
        // the two trails is being built and picks its name.
        auto object = Stretched(root, connectors == &screen.TileConnectors ? "TileConnectors" : "MarkedTileConnectors");
        *connectors = object->AddComponent<TileConnectors>();
        (*connectors)->Segment = SegmentPrefab();
    }

    // The power-ups and the pause view have to be stored before BuildPreGame runs, as it reads
    // both from the screen.
    screen.PowerUpsView = BuildPowerUps(parts, root);
    screen.PauseView = BuildPause(parts, root, settings);
    screen.PreGameView = BuildPreGame(parts, root, screen, settings, rotate);
    // The component goes on the hidden panel itself, since EndRound switches its own object on and
    // off.
    auto endRound = Hidden(parts.Child(root, "EndRound"));
    AddImage(*endRound, "times_up");
    screen.EndRoundView = endRound->AddComponent<EndRound>();
    screen.EndRoundView->Duration = settings.EndRoundDuration;
    screen.PowerUpsTutorial = BuildTutorial(parts, root, settings);
    // Drawn last: the popups cover the whole screen.
    screen.FreeContinueView = BuildFreeContinue(parts, root, settings);
    // Uses the shared popup builder directly, because this view needs no text of its own.
    screen.VideoContinueView =
        BuildContinuePopup<Match::Delivery::Engine::VideoContinueView>(parts, root, "VideoContinue", "WatchVideo");
    screen.TutorialView = BuildRoundTutorials(parts, root, settings);
    // Called after the last builder, when no further part will be taken from the layout.
    parts.Finish();
    scope.Include(screen.Root);
    return screen;
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
