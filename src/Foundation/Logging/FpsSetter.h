#pragma once

#ifdef TALLORIN_DEBUG_TOOLS

#include <functional>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Generic::Logger {

// Sets the target frame rate from an input field when its button is pressed.
class FpsSetter : public Engine::Component {
public:
    std::function<std::string()> FpsAmount;  // the input field's text
    Rx::Observable<Rx::Unit> Submit;         // the button's clicks

    // Reads a whole number; any other text changes nothing.
    void Set();

protected:
    void Start() override;
};

}  // namespace Korvane::Generic::Logger

#endif
