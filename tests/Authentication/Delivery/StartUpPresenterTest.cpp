/*
 * Checks which screen event start-up sends, and when, by subscribing to a presenter's four streams
 * and comparing the order in which their names land in one journal. Start picks a target and holds
 * it back for a short window, which a match selection can take over. Time moves only when a test
 * advances the virtual clock, so no test has to wait.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Authentication/Delivery/Presentation/StartUpPresenter.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Services/Infrastructure/EngineCredentialsService.h"
#include "Support/InMemorySecureStorage.h"

namespace Korvane::Tallorin::Authentication::Delivery::Presentation {
namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

// The four start-up streams journalled in order, on a clock of the test's.
class StartUpPresenterTest : public ::testing::Test {
protected:
    StartUpPresenterTest() {
        Listen(presenter.OnMatchSelected(), "match");
        Listen(presenter.OnPresentDashboard(), "dashboard");
        Listen(presenter.OnPresentAuthentication(), "authentication");
        Listen(presenter.OnPresentDashboardFromNoConnection(), "dashboard from no connection");
    }
    // The subjects belong to the process, not to the presenter, so subscriptions left open here
    // would outlive the fixture and keep its journal alive.
    ~StartUpPresenterTest() override { listening.Dispose(); }
    void Listen(const Rx::Observable<Rx::Unit>& stream, std::string name) {
        listening.Add(stream.Subscribe([journal = journal, name] { journal->push_back(name); }));
    }
    void StoreUser() { credentials->Save(Services::Dtos::User{.Id = 5, .Session = "s", .jwt_token = "j"}); }
    void Select() { presenter.SelectMatch().OnNext(Rx::unit); }

    std::shared_ptr<Services::Infrastructure::EngineCredentialsService> credentials =
        std::make_shared<Services::Infrastructure::EngineCredentialsService>(
            "prod", std::make_shared<Storage::InMemoryPreferences>(),
            std::make_shared<Korvane::Testing::InMemorySecureStorage>());
    std::shared_ptr<Rx::VirtualTimeScheduler> clock = std::make_shared<Rx::VirtualTimeScheduler>();
    StartUpPresenter presenter{credentials, clock};
    Journal journal = std::make_shared<std::vector<std::string>>();
    Rx::CompositeDisposable listening;
};

using Strings = std::vector<std::string>;

// The step to 0.1 still falls inside the window, so the selection replaces the target: it is
// journalled once as made and once more when the window ends, with no third entry.
TEST_F(StartUpPresenterTest, ASelectionWithinTheWindowIsSentAgainAndTheTargetGetsNothing) {
    presenter.Start();
    clock->AdvanceBy(0.1);
    Select();
    clock->AdvanceBy(1.0);
    EXPECT_EQ(*journal, (Strings{"match", "match"}));
}

// By 0.125 the window has run out and the target is already journalled, so the later selection
// passes through just once.
TEST_F(StartUpPresenterTest, ASelectionAfterTheWindowComesOnceAfterTheTargetsEvent) {
    presenter.Start();
    clock->AdvanceBy(0.125);
    Select();
    EXPECT_EQ(*journal, (Strings{"authentication", "match"}));
}

// Both times the credentials change between Start and the end of the window, yet the journal
// follows what was stored at Start.
TEST_F(StartUpPresenterTest, TheTargetIsChosenAtTheStartByTheStoredCredentials) {
    StoreUser();
    presenter.Start();
    credentials->Clear();
    clock->AdvanceBy(0.2);
    presenter.Start();
    StoreUser();
    clock->AdvanceBy(0.2);
    EXPECT_EQ(*journal, (Strings{"dashboard", "authentication"}));
}

// The clock is not advanced here: recovery emits at once, without a window.
TEST_F(StartUpPresenterTest, RecoveringFromNoConnectionChoosesByTheCredentialsOfTheMoment) {
    presenter.RecoverNoConnection();
    StoreUser();
    presenter.RecoverNoConnection();
    EXPECT_EQ(*journal, (Strings{"authentication", "dashboard from no connection"}));
}

TEST_F(StartUpPresenterTest, TheSubjectsAreOneSetForTheProcess) {
    StartUpPresenter other(credentials, clock);
    other.SelectMatch().OnNext(Rx::unit);
    EXPECT_EQ(*journal, Strings{"match"});
}

}  // namespace
}  // namespace Korvane::Tallorin::Authentication::Delivery::Presentation
