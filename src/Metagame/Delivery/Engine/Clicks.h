#pragma once

#include <memory>

#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

// A button's clicks; none for a button the scene left unset.
inline Rx::Observable<Rx::Unit> Clicks(const std::shared_ptr<Ui::Button>& button) {
    return button ? button->OnClickAsObservable() : Rx::Observable<Rx::Unit>::Never();
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
