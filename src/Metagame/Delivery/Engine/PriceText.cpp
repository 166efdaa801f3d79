/*
 * Prints a price in fixed notation with a limited number of digits, then strips the padding.
 */
#include "Metagame/Delivery/Engine/PriceText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

std::string PriceText(double price) {
    constexpr int significant = 15;
    const double magnitude = std::fabs(price);
    // Digits before the point reduce the decimals: 4.99 has one, so 14 decimals give
    // 4.99000000000000, which is then cut to 4.99.
    const int whole = magnitude >= 1.0 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 1;
    auto text = fmt::format("{:.{}f}", price, std::max(0, significant - whole));
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return "$ " + text;
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
