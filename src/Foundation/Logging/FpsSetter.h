#pragma once

#ifdef TALLORIN_DEBUG_TOOLS

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/InputField.h"

namespace Korvane::Generic::Logger {

// Sets the target frame rate from an input field when its button is pressed.
class FpsSetter : public Engine::Component {
public:
    std::shared_ptr<Ui::InputField> FpsAmount;
    std::shared_ptr<Ui::Button> Submit;

    // Reads a whole number; any other text changes nothing.
    void Set();

protected:
    void Start() override;
};

}  // namespace Korvane::Generic::Logger

#endif
