#pragma once

#include "Platform/Engine/Component.h"

namespace Korvane::Generic {

// Switches the plain text of its object to a font that has the Cyrillic and Turkish letters when the
// application language is Russian or Turkish.
class LocalizedFont final : public Engine::Component {
public:
    static constexpr const char* notoSansTextBoldFont = "Font/NotoSans-Bold";

protected:
    void Start() override;
};

}  // namespace Korvane::Generic
