/*
 * Splits a span into hours, minutes and seconds and writes each to its text once per call.
 */
#include "Metagame/Delivery/Engine/RewardTimer.h"

#include <chrono>
#include <cstdint>

#include <fmt/format.h>

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

void RewardTimer::StartCounting(Domain::Services::TimeSpan span) {
    // Whole seconds, as the span's components count them.
    const auto total = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    const auto show = [](const std::shared_ptr<Ui::Text>& text, std::int64_t value) {
        if (text) text->SetText(fmt::format("{:02}", value));
    };
    // Hours are not wrapped at a day: 93784 seconds give 26 hours, then 1563 % 60 = 3 minutes and
    // 4 seconds, shown as 26, 03 and 04.
    show(Hours, total / 3600);
    show(Minutes, total / 60 % 60);
    show(Seconds, total % 60);
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
