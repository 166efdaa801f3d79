/*
 * Destroys the game screen while one of its views is in the middle of a wait, then checks that
 * nothing is left running and nothing changes afterwards. Each case starts from a new screen on
 * the same host, begins one delayed action and runs a short frame. Pointers to the affected
 * objects are taken before the screen goes, and their state is compared as text before and after
 * five more seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Delivery/GameScreenFixture.h"
#include "Game/Domain/Bonus.h"
#include "Game/Domain/WordUpdated.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {
namespace {

// Every view that waits (a routine, a tween, a delayed call or a timer) stops waiting when the screen goes:
// nothing runs afterwards, and what the views showed stays as it was.
class ViewLifetimeTest : public Testing::GameScreenFixture {
protected:
    // A screen of its own, with a board of tiles.
    void NewScreen() {
        // The host is shared by all cases, so the old screen has to go at once; its leftover work
        // would count against the next case.
        screen.Root->DestroyImmediate();
        screen = Engine::BuildGameScreen(host, nullptr, settings);
        screen.BoardView->Initialize();
        // Fills a four by four board: k = 6 gives Tile::Create(1, 2).
        for (int k = 0; k < 16; ++k) {
            screen.BoardView->AddTile(Domain::Dtos::Tile::Create(k / 4, k % 4), "A", 1, Domain::Bonus::None);
        }
        Frame();
    }

    using ObjectPtr = std::shared_ptr<GameObject>;

    // The objects whose looks the waiting views would change, held past the screen's end.
    struct Watched {
        std::vector<std::shared_ptr<Ui::Animator>> tiles;
        std::shared_ptr<Ui::Text> word;
        std::shared_ptr<Ui::Text> suggested;
        ObjectPtr granted;
        std::shared_ptr<Ui::Image> bar;
        ObjectPtr frost;
        ObjectPtr popUp;
        ObjectPtr timesUp;
        std::vector<ObjectPtr> shines;
    };

    // Has to run before the screen is destroyed, since it reaches the objects through the views.
    // The shared pointers then keep them readable.
    Watched Watch() const {
        Watched w;
        for (const auto& tile : screen.BoardView->TileViews()) w.tiles.push_back(tile->Animator);
        w.word = screen.WordView->CurrentWord;
        w.suggested = screen.WordView->SuggestedWord;
        w.granted = screen.WordView->GrantedWord->ObjectPtr();
        w.bar = screen.ScoreBarView->Bar;
        w.frost = screen.Timer->TimeFreezeBackground->ObjectPtr();
        w.popUp = screen.PauseView->PopUp;
        w.timesUp = screen.EndRoundView->ObjectPtr();
        for (const auto& segment : screen.TileConnectors->Segments()) {
            w.shines.push_back(segment->PositionTweener->ObjectPtr());
        }
        return w;
    }

    // Puts everything into one string, so a single comparison covers it all and a failure prints
    // both states. Tiles count by the number of triggers they received, which reveals an animation
    // started late. Numbers carry six decimals, so smaller changes go unnoticed.
    static std::string Looks(const Watched& w) {
        std::string looks;
        const auto flag = [&](bool on) { looks += on ? '1' : '0'; };
        for (const auto& tile : w.tiles) looks += std::to_string(tile->TriggerHistory().size()) + ",";
        looks += "|" + w.word->GetText();
        flag(w.suggested->Enabled());
        flag(w.granted->ActiveSelf());
        looks += "|" + std::to_string(w.bar->FillAmount());
        flag(w.frost->ActiveSelf());
        flag(w.popUp->ActiveSelf());
        flag(w.timesUp->ActiveSelf());
        for (const auto& shine : w.shines) looks += "|" + std::to_string(shine->Transform().LocalPosition().x);
        return looks;
    }
};

TEST_F(ViewLifetimeTest, NothingAViewStartedRunsOnceTheScreenIsDestroyed) {
    struct Case {
        std::string what;
        std::function<void(Korvane::Engine::Host&, Engine::GameScreen&)> start;
    };
    const Case cases[] = {
        {"tiles entering", [](auto&, auto& s) { s.BoardView->ShowBoard(); }},
        {"tiles leaving", [](auto&, auto& s) { s.BoardView->BoardOut().Subscribe(); }},
        {"word clear",
         [](auto&, auto& s) {
             s.WordView->ShowWordAsUnSubmitted(Domain::WordUpdated("cat", 5));
             s.WordView->ResetWithDelay();
         }},
        {"suggested word", [](auto&, auto& s) { s.WordView->ShowSuggestedWordWithDelay(); }},
        {"granted word", [](auto&, auto& s) { s.WordView->ShowGrantedWord(); }},
        {"score bar", [](auto& h, auto& s) { s.ScoreBarView->UpdateBar(h.Timeline(), 1.0f); }},
        {"frost in", [](auto&, auto& s) { s.Timer->ShowTimeFreeze(); }},
        {"frost out",
         [](auto&, auto& s) {
             s.Timer->ShowTimeFreeze();
             s.Timer->HideTimeFreeze();
         }},
        {"pause closing",
         [](auto&, auto& s) {
             s.PauseView->Show();
             s.PauseView->Hide();
         }},
        {"time's up", [](auto&, auto& s) { s.EndRoundView->ShowTimesUp().Subscribe(); }},
        {"trail shine",
         [](auto&, auto& s) {
             s.TileConnectors->AddPoint({100.0f, 100.0f});
             s.TileConnectors->AddPoint({300.0f, 100.0f});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewScreen();
        c.start(host, screen);
        Frame(0.125f);
        // Guards against a case that waits for nothing and so proves nothing. The score bar and
        // the trail shine are let through by name, so renaming either case means changing this
        // condition too.
        ASSERT_TRUE(host.RunningRoutines() > 0 || host.FrameClock()->Pending() > 0 || c.what == "score bar" ||
                    c.what == "trail shine")
            << "the case starts nothing to wait for";

        const auto watched = Watch();
        screen.Root->Destroy();
        // Destroy gets a frame to finish before the counts are read. The snapshot follows it, so
        // changes made by the teardown itself are not held against the views.
        Frame(0.125f);
        EXPECT_EQ(host.RunningRoutines(), 0u);
        EXPECT_EQ(host.FrameClock()->Pending(), 0u);
        const auto before = Looks(watched);
        // Five seconds outlast the delays started above, such as the two seconds of the time's up
        // panel.
        Frames(5.0);
        EXPECT_EQ(Looks(watched), before);
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Delivery::Engine
