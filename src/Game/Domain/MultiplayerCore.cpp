/*
 * Hands the three input subjects to roundFinish_, which is declared after them and so is built
 * last.
 */
#include "Game/Domain/MultiplayerCore.h"

namespace Korvane::Tallorin::Game::Domain {

MultiplayerCore::MultiplayerCore()
    : roundFinish_(quit_.AsObservable(), updateScore_.AsObservable(), updateGuesses_.AsObservable()) {}

}  // namespace Korvane::Tallorin::Game::Domain
