/*
 * Plays the dashboard by recording calls and relaying pushed events, with no screens behind it.
 * The parts built in the constructor write their calls into one shared journal and expose the
 * subjects in events_, which they hold by reference. Initialize has to come before Setup, because
 * it supplies the dashboard service and the error bus that the matches fetch uses. Setup may run
 * again for another user: it drops the running fetch and replaces the per-user streams, while the
 * presenters and their events stay the same for the context's whole life.
 */
#include "Dashboard/StandIn/RecordingDashboardContext.h"

#include "Services/DashboardService.h"

namespace Korvane::Tallorin::Dashboard::StandIn {
namespace {

using Journal = RecordingDashboardContext::Journal;
using Events = RecordingDashboardContext::Events;

// Base of the parts that log. They inherit it privately and share one journal, so entries from
// different parts appear in the order the calls were made.
class Recording {
protected:
    Recording(Journal journal, std::string owner) : journal_(std::move(journal)), owner_(std::move(owner)) {}
    // Can be const because it changes the vector behind the shared pointer, not the part itself.
    void Note(const char* call) const { journal_->push_back(owner_ + "." + call); }

private:
    Journal journal_;
    std::string owner_;
};

class Frame final : public Surface::DashboardPresenter, Recording {
public:
    Frame(Journal journal, const Events& events, Rx::Subject<Rx::Unit> ready,
          std::shared_ptr<Shell::Audio::BgmManager> music)
        : Recording(std::move(journal), "DashboardPresenter"),
          events_(events),
          ready_(std::move(ready)),
          music_(std::move(music)) {}
    void PresentWithHome() override {
        Note("PresentWithHome");
        // Reaches the context's OnReady. The journal entry is written first, so anything a
        // subscriber records in response comes after it.
        ready_.OnNext(Rx::unit);
    }
    void PresentWithMatches() override { Note("PresentWithMatches"); }
    void PresentWithShop() override { Note("PresentWithShop"); }
    void PresentWithHomeAndResetBGM() override {
        Note("PresentWithHomeAndResetBGM");
        // Leaves two entries, "DashboardPresenter.PresentWithHomeAndResetBGM" and then
        // "DashboardPresenter.PresentWithHome", and signals ready before the home theme restarts.
        PresentWithHome();
        if (music_) music_->HomeTheme();
    }
    void Close() override { Note("Close"); }
    void CloseAll() override { Note("CloseAll"); }
    void CloseShopAndMatches() override { Note("CloseShopAndMatches"); }
    Rx::Observable<Rx::Unit> OnHomeSelected() const override { return events_.HomeSelected.AsObservable(); }
    Rx::Observable<Rx::Unit> OnShopSelected() const override { return events_.ShopSelected.AsObservable(); }
    Rx::Observable<Rx::Unit> OnMatchesSelected() const override { return events_.MatchesSelected.AsObservable(); }

private:
    const Events& events_;
    // A copy of the context's subject, which works only because copies of a subject reach the same
    // subscribers.
    Rx::Subject<Rx::Unit> ready_;
    std::shared_ptr<Shell::Audio::BgmManager> music_;
};

// Exposes streams only and takes no journal, as nothing is ever asked of it that would need
// recording.
class Home final : public Surface::HomePresenter {
public:
    explicit Home(const Events& events) : events_(events) {}
    Rx::Observable<Rx::Unit> OnLoggedOut() const override { return events_.LoggedOut.AsObservable(); }
    Rx::Observable<Rx::Unit> OnNewGame() const override { return events_.HomeNewGame.AsObservable(); }
    Rx::Observable<Rx::Unit> OnNewSinglePlayerGame() const override {
        return events_.NewSinglePlayerGame.AsObservable();
    }

private:
    const Events& events_;
};

class OpponentSelector final : public Surface::OpponentSelectorPresenter, Recording {
public:
    OpponentSelector(Journal journal, const Events& events)
        : Recording(std::move(journal), "OpponentSelectorPresenter"), events_(events) {}
    void PresentFromDashboard() override { Note("PresentFromDashboard"); }
    void PresentFromMatches() override { Note("PresentFromMatches"); }
    void Close() override { Note("Close"); }
    void ClearOpponentSelector() override { Note("ClearOpponentSelector"); }
    Rx::Observable<std::int64_t> OnNewGame() const override { return events_.OpponentChosen.AsObservable(); }
    Rx::Observable<Rx::Unit> OnStories() const override { return events_.OpponentStories.AsObservable(); }
    Rx::Observable<Rx::Unit> OnBackToMatches() const override { return events_.BackToMatches.AsObservable(); }
    Rx::Observable<Rx::Unit> OnBackToDashboard() const override { return events_.BackToDashboard.AsObservable(); }

private:
    const Events& events_;
};

class MatchesList final : public Surface::MatchesPresenter, Recording {
public:
    MatchesList(Journal journal, const Events& events) : Recording(std::move(journal), "MatchesPresenter"), events_(events) {}
    void Close() override { Note("Close"); }
    Rx::Observable<Rx::Unit> OnMatchSelected() const override { return events_.MatchSelected.AsObservable(); }
    Rx::Observable<Rx::Unit> OnNewGame() const override { return events_.MatchesNewGame.AsObservable(); }
    // Raised by the context's set-up once a fetch has delivered matches, or by a driver's push;
    // this class never raises it.
    Rx::Observable<Rx::Unit> OnReady() const override { return events_.MatchesReady.AsObservable(); }

private:
    const Events& events_;
};

class Settings final : public Surface::SettingsPresenter, Recording {
public:
    explicit Settings(Journal journal) : Recording(std::move(journal), "SettingsPresenter") {}
    void Present() override { Note("Present"); }
    void Close() override { Note("Close"); }
};

class TopBar final : public Surface::TopBarPresenter {
public:
    explicit TopBar(const Events& events) : events_(events) {}
    Rx::Observable<Rx::Unit> OnHomeProfile() const override { return events_.HomeProfile.AsObservable(); }
    Rx::Observable<Rx::Unit> OnSettings() const override { return events_.Settings.AsObservable(); }

private:
    const Events& events_;
};

class OwnProfile final : public Surface::OwnProfilePresenter, Recording {
public:
    // Logs as "ProfilePresenter", the name of the context's accessor, so hiding it reads
    // "ProfilePresenter.Hide".
    OwnProfile(Journal journal, const Events& events) : Recording(std::move(journal), "ProfilePresenter"), events_(events) {}
    void PresentFromHome() override { Note("PresentFromHome"); }
    void Hide() override { Note("Hide"); }
    Rx::Observable<Rx::Unit> OnProfileFetched() const override { return events_.ProfileFetched.AsObservable(); }
    Rx::Observable<Rx::Unit> OnBackToHome() const override { return events_.ProfileBackToHome.AsObservable(); }

private:
    const Events& events_;
};

class Particles final : public Shell::Audio::UIParticleSystem, Recording {
public:
    explicit Particles(Journal journal) : Recording(std::move(journal), "UIParticleSystem") {}
    void HideAll() override { Note("HideAll"); }
    void ShowHomeEvent() override { Note("ShowHomeEvent"); }
};

class HomeScreen final : public Surface::HomeView {
public:
    explicit HomeScreen(const Events& events) : events_(events) {}
    Rx::Observable<Rx::Unit> OnSinglePlayer() const override { return events_.SinglePlayer.AsObservable(); }

private:
    const Events& events_;
};

class WaitingPopup final : public Surface::WaitingForOpponentPopupView {
public:
    explicit WaitingPopup(const Events& events) : events_(events) {}
    Rx::Observable<Rx::Unit> OnStories() const override { return events_.WaitingStories.AsObservable(); }

private:
    const Events& events_;
};

class Fitter final : public Surface::NoAdsFitter, Recording {
public:
    explicit Fitter(Journal journal) : Recording(std::move(journal), "NoAdsFitter") {}
    bool AdsFree() const override { return adsFree_; }
    void SetAdsFree(bool adsFree) override {
        // Recorded on each call, even when the value does not change, so two calls with true leave
        // two "NoAdsFitter.SetAdsFree(true)" entries.
        Note(adsFree ? "SetAdsFree(true)" : "SetAdsFree(false)");
        adsFree_ = adsFree;
    }

private:
    bool adsFree_ = false;
};

}  // namespace

// Holds all the parts together, so the header needs only a forward declaration. The events passed
// in must outlive this object, since the parts keep references to them and not copies.
struct RecordingDashboardContext::Parts {
    Parts(const Journal& journal, const Events& events, const Rx::Subject<Rx::Unit>& ready,
          std::shared_ptr<Shell::Audio::BgmManager> music)
        : frame(journal, events, ready, std::move(music)),
          home(events),
          selector(journal, events),
          matches(journal, events),
          settings(journal),
          topBar(events),
          profile(journal, events),
          particles(std::make_shared<Particles>(journal)),
          homeView(events),
          waiting(events),
          fitter(journal) {}

    Frame frame;
    Home home;
    OpponentSelector selector;
    MatchesList matches;
    Settings settings;
    TopBar topBar;
    OwnProfile profile;
    // On the heap and shared, unlike its neighbours, because its accessor hands out a shared_ptr.
    std::shared_ptr<Particles> particles;
    HomeScreen homeView;
    WaitingPopup waiting;
    Fitter fitter;
};

// Parts reads the journal, events, ready subject and music, so parts_ has to stay declared after
// those members. That order also destroys the parts before the events they refer to.
RecordingDashboardContext::RecordingDashboardContext(std::shared_ptr<Shell::Audio::BgmManager> music)
    : music_(std::move(music)), parts_(std::make_unique<Parts>(journal_, events_, onReady_, music_)) {}

// Defined here, where Parts is complete, as its unique_ptr requires. The subscriptions end first
// because their callbacks use this object's members.
RecordingDashboardContext::~RecordingDashboardContext() {
    perUser_.Dispose();
    run_.Dispose();
}

void RecordingDashboardContext::Initialize(Rx::Observable<Rx::Unit> onUserDidLogout,
                                           Rx::Observable<Rx::Unit> onUserCouldNotLogout,
                                           const Shell::Registry::ServicesProvider& registry,
                                           std::shared_ptr<Generic::AudioMixerController>) {
    Note("Initialize");
    // Until this is set, Setup only records the user and fetches nothing.
    dashboardService_ = registry.DashboardService();
    errorBus_ = registry.ErrorBus();
    // Also what makes Initialized() true; StartUpPresenter() dereferences it, so it may be called
    // only after this point.
    startUp_ = std::make_unique<Authentication::Delivery::Presentation::StartUpPresenter>(registry.CredentialsService());
    // The home screen republishes every log-out; the settings show the no-password form at a refused one.
    run_.Add(onUserDidLogout.Subscribe([loggedOut = events_.LoggedOut](Rx::Unit) { loggedOut.OnNext(Rx::unit); }));
    // Written through the context's own Note, so the full name, owner included, has to be spelled
    // out.
    run_.Add(onUserCouldNotLogout.Subscribe([this](Rx::Unit) { Note("SettingsPresenter.ShowNoPasswordForm"); }));
}

void RecordingDashboardContext::Setup(const Services::Dtos::User& user) {
    // Comes first, so that a slow fetch for the previous user cannot overwrite the new user's
    // matches. Clear rather than Dispose, as the container takes the next fetch below.
    perUser_.Clear();
    // Subscribers to the old streams get nothing pushed after this; they have to ask the context
    // for its streams again after each set-up.
    user_ = UserStreams{};
    setUps_.push_back(user);
    Note("Setup " + std::to_string(user.Id));
    if (!dashboardService_) return;
    perUser_.Add(dashboardService_->FetchMatches(user.Id).Subscribe(
        [this](const std::vector<Services::Dtos::MatchFetched>& matches) {
            // Stored before MatchesReady fires, so a listener that reads Matches() sees the new
            // list. Three matches are logged as "MatchesPresenter.Fill 3". A failed fetch skips
            // all of this and leaves the earlier list in place.
            matches_ = matches;
            Note("MatchesPresenter.Fill " + std::to_string(matches.size()));
            events_.MatchesReady.OnNext(Rx::unit);
        },
        [errors = errorBus_](const std::exception_ptr& error) { errors.OnNext(error); }));
}

// The accessors from here on return the same object each time, since parts_ is never replaced; a
// returned reference is valid as long as the context lives.
Surface::DashboardPresenter& RecordingDashboardContext::DashboardPresenter() const {
    return parts_->frame;
}
Surface::HomePresenter& RecordingDashboardContext::HomePresenter() const {
    return parts_->home;
}
Surface::OpponentSelectorPresenter& RecordingDashboardContext::OpponentSelectorPresenter() const {
    return parts_->selector;
}
Surface::MatchesPresenter& RecordingDashboardContext::MatchesPresenter() const {
    return parts_->matches;
}
Surface::SettingsPresenter& RecordingDashboardContext::SettingsPresenter() const {
    return parts_->settings;
}
Surface::TopBarPresenter& RecordingDashboardContext::TopBarPresenter() const {
    return parts_->topBar;
}
Surface::OwnProfilePresenter& RecordingDashboardContext::ProfilePresenter() const {
    return parts_->profile;
}
// A holder may keep this beyond the context's life: the particles refer to no events and share
// ownership of the journal they write to.
std::shared_ptr<Shell::Audio::UIParticleSystem> RecordingDashboardContext::UIParticleSystem() const {
    return parts_->particles;
}
Surface::HomeView& RecordingDashboardContext::HomeView() const {
    return parts_->homeView;
}
Surface::WaitingForOpponentPopupView& RecordingDashboardContext::WaitingForOpponentPopupView() const {
    return parts_->waiting;
}
Surface::NoAdsFitter& RecordingDashboardContext::NoAdsFitter() const {
    return parts_->fitter;
}

}  // namespace Korvane::Tallorin::Dashboard::StandIn
