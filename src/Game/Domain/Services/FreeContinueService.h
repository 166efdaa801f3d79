#pragma once

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain::Services {

// The free continues of an ads-free player.
class FreeContinueService {
public:
    virtual ~FreeContinueService() = default;
    // Spends one free continue on the backend: one unit, or the backend's error.
    virtual Rx::Observable<Rx::Unit> Consume() = 0;
    // Free continues left, as last fetched; spending one does not change it.
    virtual int Amount() const = 0;
};

}  // namespace Korvane::Tallorin::Game::Domain::Services
