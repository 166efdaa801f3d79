/*
 * Holds, one group for each feature, the streams the wiring listens to, the observers it feeds and
 * the functions it calls. EngineCoordinator::Ports fills the record and CoordinatorWiring takes it
 * over by value, so the wiring has its own handles from then on. The dashboard is the exception:
 * it is reached through a pointer to its context, because the wiring reads its streams again after
 * each set-up.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Dashboard/Surface/DashboardContext.h"
#include "Game/Domain/Dtos/Board.h"
#include "Game/Domain/RoundSummary.h"
#include "Match/Domain/Dtos/Turn.h"
#include "Metagame/Domain/Services/Dto/Product.h"
#include "Metagame/Domain/Services/Dto/Purchase.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"
#include "Services/Dtos/MatchFetched.h"
#include "Services/Dtos/User.h"
#include "Stories/Dtos/Quest.h"

namespace Korvane::Tallorin::Shell::Composition {

// What the coordinator wires of every feature context, under the names the wiring gives them: the contexts'
// subjects, streams and calls. Streams a context makes anew at each of its set-ups are read through functions,
// after the set-up. The coordinator fills it from the contexts; the tests from subjects and journals.
struct CoordinatorPorts {
    using User = Services::Dtos::User;
    using Board = Game::Domain::Dtos::Board;

    // The first three streams each start a new per-user wiring. OnUserDidLogout does not end that
    // wiring; it only stops the feed of password changes.
    struct Authentication {
        Rx::Observable<User> OnUserAuthenticated, OnUserFacebookLink, OnUserFacebookUnlink;
        Rx::Observable<Rx::Unit> OnUserDidLogout, OnUserPasswordUpdated, OnFacebookError;
        Rx::Observer<Rx::Unit> linkFacebook, logOut, changePassword;
        // Takes the number that the dashboard's unlink stream delivers, since the wiring
        // subscribes the one straight to the other.
        Rx::Observer<std::int64_t> unLinkFacebook;
        Rx::Observer<std::string> updatePassword;
    };
    struct Game {
        Rx::Observable<Tallorin::Game::Domain::RoundSummary> onRoundFinished;
        Rx::Observable<Rx::Unit> onMatchResigned;
        // The number is the match's turn, which the wiring takes from the same Turn as the board.
        std::function<void(const Board&, int)> StartRound;
        std::function<void(const std::string&)> SetBoardLanguage;
    };
    struct Match {
        Rx::Observer<Tallorin::Match::Domain::Dtos::TurnFinished> finishTurn;
        Rx::Observer<Rx::Unit> resignMatch;
        Rx::Observer<std::pair<std::string, std::int64_t>> onNewGame;
        Rx::Observer<Services::Dtos::MatchFetched> showMatch;
        Rx::Observable<std::string> matchLanguage;
        Rx::Observable<Tallorin::Match::Domain::Dtos::Turn> onNewTurn;
        // Runs in every per-user wiring, before the three functions below are called.
        std::function<void(const User&)> Setup;
        // Made by Setup.
        std::function<Rx::Observable<Rx::Unit>()> OnMatchResigned, OnMatchRejected, OnBackWithReloading;
    };
    struct Metagame {
        // Takes no user, unlike the match's Setup; the coordinator gathers a new set of services
        // at each call.
        std::function<void()> Setup;
        Rx::Observer<Rx::Unit> checkPowerUps, openShop, finishGame, readyToLoad, updateResources;
        Rx::Observer<Tallorin::Metagame::Domain::Services::Dto::IncomingIap> onBuyOfferBundleFromDashboard;
        Rx::Observer<std::string> buyInAppMessageOffer;
        Rx::Observable<Rx::Unit> powerUpsConsumed, onOfferBundleTransactionSuccessful;
        // Made by Setup.
        std::function<Rx::Observable<std::vector<Tallorin::Metagame::Domain::Services::Dto::IapProduct>>()>
            OnIAPProductsFetched;
    };
    struct Stories {
        std::function<void()> SetUp, FetchQuests;
        Rx::Observer<Rx::Unit> questCompleted;
        // The quest travels with its board because its Tag sets the league before the game starts.
        Rx::Observable<std::pair<Board, Tallorin::Stories::Dtos::Quest>> onStartGame;
        Rx::Observable<std::string> onLanguageSelected;
        Rx::Observable<Rx::Unit> onQuestRewardClaimed;
    };
    struct SinglePlayer {
        // Gets the quest's tag as it stands, so it has to accept an absent one.
        std::function<void(const Maybe<std::string>&)> SetLeague;
        std::function<void(const Board&, const Tallorin::Stories::Dtos::Quest&)> StartGame;
        std::function<void(const std::string&)> SetBoardLanguage;
        // The three ways a quest game ends. Each one leads to the economy's finishGame.
        Rx::Observable<Rx::Unit> onQuittedGame, onTimeIsUp, onFinishByScore;
    };

    Authentication authentication;
    // Initialised; it outlives the wiring.
    Dashboard::Surface::DashboardContext* dashboard = nullptr;
    Game game;
    Match match;
    Metagame metagame;
    Stories stories;
    SinglePlayer singlePlayer;
};

}  // namespace Korvane::Tallorin::Shell::Composition
