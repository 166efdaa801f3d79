#pragma once

#include <string>

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

// A store price as the shop writes it: "$ " and the plain decimal number, up to 15 significant digits and no
// trailing zeros ("$ 4.99", "$ 10").
std::string PriceText(double price);

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
