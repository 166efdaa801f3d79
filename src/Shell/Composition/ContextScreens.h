#pragma once

#include "Authentication/Context/Context.h"
#include "Dashboard/Delivery/Presentation/TutorialPresenter.h"
#include "Dashboard/Surface/DashboardContext.h"
#include "Game/Context.h"
#include "Game/Delivery/Presentation/GamePresenter.h"
#include "Match/Context.h"
#include "Shell/Composition/RouteScreens.h"
#include "Stories/Context.h"

// The route table's screens read from the feature contexts' presenters, which live as long as the contexts.
namespace Korvane::Tallorin::Shell::Composition {

// Every context initialised; the quest game's screens are the caller's (GameScreens, TutorialScreens).
RouteScreens ScreensOf(Authentication::Context& authentication, Dashboard::Surface::DashboardContext& dashboard,
                       Match::Context& match, Game::Context& game, Stories::StoriesContext& stories);

// A game screen's presenter (the match game's or the quest game's) and its tutorial presenter.
RouteScreens::Game GameScreens(Game::Delivery::Presentation::GamePresenter& presenter);
RouteScreens::Tutorial TutorialScreens(Dashboard::Delivery::Presentation::TutorialPresenter& presenter);

}  // namespace Korvane::Tallorin::Shell::Composition
