// The match summary: one page of ten word lines shown by the round's word list, and a whole summary (screen,
// header, reward and round rows) filled for one match.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Match/Delivery/Engine/MatchScreens.h"
#include "Match/Delivery/Presentation/MatchSummaryPresenter.h"
#include "Match/Delivery/Presentation/RoundSummaryPresenter.h"
#include "Match/Delivery/Presentation/SummaryProfilesPresenter.h"
#include "Match/Delivery/Presentation/SummaryRewardPresenter.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/Resources.h"
#include "Shell/Delivery/Engine/ShellScene.h"
#include "Shell/Navigation/PopupPresenter.h"
#include "Shell/Registry/DeviceBackService.h"
#include "Support/RegistryFakes.h"

namespace {

using namespace Korvane;
using namespace Korvane::Tallorin;
using Match::Delivery::Engine::WordEntry;
using Services::Dtos::MatchFetched;
using Services::Dtos::User;

// Member order matters here: the time service reads the host's timeline, and the back service
// needs both. Destruction runs the other way, so the presenters go before the screens, sounds and
// host they were built on.
struct Summary {
    Engine::Host host;
    Storage::FileResources shipped{Storage::FileResources::DefaultRoot()};
    std::shared_ptr<Shell::Audio::SFXManager> sounds;
    Match::Delivery::Engine::MatchScreens screens;
    Shell::Registry::TimeService time{host.Timeline()};
    std::shared_ptr<Shell::Registry::RxDeviceBackService> back =
        std::make_shared<Shell::Registry::RxDeviceBackService>(time, host.Input());
    std::shared_ptr<Shell::Navigation::PopupPresenter> popups = std::make_shared<Shell::Navigation::PopupPresenter>();
    std::shared_ptr<Testing::FakeAdsServices> ads = std::make_shared<Testing::FakeAdsServices>();
    std::unique_ptr<Match::Delivery::Presentation::MatchSummaryPresenter> summary;
    std::unique_ptr<Match::Delivery::Presentation::SummaryProfilesPresenter> profiles;
    std::unique_ptr<Match::Delivery::Presentation::SummaryRewardPresenter> reward;
    std::unique_ptr<Match::Delivery::Presentation::RoundSummaryPresenter> rounds;

    Summary() {
        // Sets the process-wide translator before the screens are built; the destructor unsets it.
        EngineTranslationClient::TranslatorProvider::InitTranslator("en");
        auto root = host.CreateObject("Canvas");
        root->AddComponent<Ui::Canvas>();
        // The sounds must exist before the next step, which dereferences them to build the match
        // screens. Of the audio built, this struct keeps just the sound effects.
        sounds = Shell::Delivery::Engine::BuildAudio(*root, Shell::Delivery::Engine::AudioSettings::Load(shipped))
                     .SoundEffects;
        screens = Match::Delivery::Engine::BuildMatchScreens(
            host, root.get(), Match::Delivery::Engine::MatchSummarySettings::Load(shipped),
            Match::Delivery::Engine::ProfileSettings::Load(shipped), *sounds);
        // The four presenters take their views from screens, so they can be made only once it has
        // been assigned.
        summary = std::make_unique<Match::Delivery::Presentation::MatchSummaryPresenter>(
            screens.Root, screens.Summary, screens.Switcher, screens.RoundWords, screens.ResignPopUp,
            screens.RejectPopUp, screens.DiscardPopup, screens.WordRow, sounds, back, popups, ads);
        profiles = std::make_unique<Match::Delivery::Presentation::SummaryProfilesPresenter>(screens.SummaryProfiles,
                                                                                             screens.Summary, sounds);
        reward =
            std::make_unique<Match::Delivery::Presentation::SummaryRewardPresenter>(screens.Reward, screens.Switcher);
        rounds = std::make_unique<Match::Delivery::Presentation::RoundSummaryPresenter>(screens.Summary);
        // A frame of zero length lets the new scene run once without moving its clock, and keeps
        // that first frame out of the timed loops.
        host.RunFrame(0.0f);
    }
    ~Summary() { EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr); }
};

// A running match on its third turn with the player to move: the player's third score is "*" while
// the opponent's is already 70.
MatchFetched AMatch() {
    MatchFetched::Fields f;
    f.Id = 900;
    f.GameStatus = "ACTIVE";
    f.PlayersTurn = true;
    f.Turn = 3;
    f.PlayerScores = {"120", "80", "*"};
    f.OpponentScores = {"95", "60", "70"};
    f.Language = "es";
    f.HasOpponentAssigned = true;
    f.Player = User{.Id = 7,
                    .Username = "player",
                    .FacebookName = "A Facebook Name",
                    .IsShowingFacebookName = true,
                    .JoinDate = {},
                    .ExpirationTime = {}};
    // The rival has no Facebook name while the player has one and shows it, so the two profiles
    // are filled from different kinds of user.
    f.Opponent = User{.Id = 42, .Username = "rival", .JoinDate = {}, .ExpirationTime = {}};
    return MatchFetched(f);
}

// One page: the frame on which the timer shows the ten lines of an open list. The opening (which switches the
// popup's parts, the pooled lines among them, back on) and the close that gives the lines back are timed apart.
void BM_WordListPage(benchmark::State& state) {
    Summary s;
    std::vector<WordEntry> words;
    for (int i = 0; i < 10; ++i) words.push_back({"palabra" + std::to_string(i), i % 4, i % 3});
    // Presented once, before the loop; after that the iterations hide and show the popup directly.
    s.popups->PresentPopup(s.screens.RoundWords);
    for (auto _ : state) {
        state.PauseTiming();
        // Opening happens with the clock paused. The lines appear on the next frame, which is the
        // part that is timed.
        s.screens.RoundWords->Open(words);
        state.ResumeTiming();
        // Slightly longer than a 60 Hz frame, which is about 0.0167 s. BM_IdleFrame uses the same
        // step, so the two results can be subtracted.
        s.host.RunFrame(0.017f);
        benchmark::DoNotOptimize(s.screens.RoundWords->Lines().size());
        state.PauseTiming();
        // Puts the popup back for the next pass with the clock paused: hide it, run a full second
        // in one frame for the close, then show it again so that the next Open finds it shown.
        s.screens.RoundWords->Hide();
        s.host.RunFrame(1.0f);
        s.screens.RoundWords->Show();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WordListPage)->Unit(benchmark::kMicrosecond);

// The opening and close around a page: the popup's parts switched on and off with 100 pooled lines under them.
void BM_WordListOpenAndClose(benchmark::State& state) {
    Summary s;
    s.popups->PresentPopup(s.screens.RoundWords);
    for (auto _ : state) {
        // An empty list leaves no word lines to fill, so the time goes to switching the popup's
        // parts. Unlike in BM_WordListPage, the one-second frame and the Show are timed too.
        s.screens.RoundWords->Open({});
        s.screens.RoundWords->Hide();
        s.host.RunFrame(1.0f);
        s.screens.RoundWords->Show();
    }
}
BENCHMARK(BM_WordListOpenAndClose)->Unit(benchmark::kMicrosecond);

// The same frame with nothing to show: what the page costs above it.
void BM_IdleFrame(benchmark::State& state) {
    // Same scene and same presented popup as BM_WordListPage, but no list is opened. If a page
    // took 50 us and this frame 20 us, the ten lines would account for 30 us.
    Summary s;
    s.popups->PresentPopup(s.screens.RoundWords);
    for (auto _ : state) s.host.RunFrame(0.017f);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_SummaryFilled(benchmark::State& state) {
    Summary s;
    // One match is built outside the loop and put into the same views on each pass, so later
    // passes overwrite texts already there. No frame runs inside the loop, so the time is that of
    // the four Populate calls and not of drawing the result.
    const auto match = AMatch();
    for (auto _ : state) {
        s.summary->Populate(match);
        s.profiles->Populate(match);
        s.reward->Populate(match);
        s.rounds->Populate(match);
        benchmark::DoNotOptimize(s.screens.Summary->PlayerTotal->GetText().size());
    }
}
BENCHMARK(BM_SummaryFilled)->Unit(benchmark::kMicrosecond);

}  // namespace
