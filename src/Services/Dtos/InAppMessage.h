#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Tallorin::Services::Dtos {

struct InAppMessageButton {
    std::int32_t Id = 0;
    std::string Text;
    friend bool operator==(const InAppMessageButton&, const InAppMessageButton&) = default;
};

// An in-app message: the popup shows the title, the message and the first button's text, and an accepted message
// offers the product of its bundle id.
struct InAppMessage {
    std::string Title;
    std::string Message;
    std::string BundleId;
    std::string ImageUrl;
    std::vector<InAppMessageButton> Buttons;
    friend bool operator==(const InAppMessage&, const InAppMessage&) = default;
};

}  // namespace Korvane::Tallorin::Services::Dtos
