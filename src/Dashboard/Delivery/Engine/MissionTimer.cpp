/*
 * Splits a remaining time into three padded texts; it does not tick by itself, so each call draws
 * one moment.
 */
#include "Dashboard/Delivery/Engine/MissionTimer.h"

#include <cstdint>

#include <fmt/format.h>

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

void MissionTimer::StartCounting(std::chrono::duration<double> time) {
    const auto seconds = static_cast<std::int64_t>(time.count());  // the countdown gives whole seconds
    const auto set = [](const std::shared_ptr<Ui::Text>& text, std::int64_t value) {
        if (text) text->SetText(fmt::format("{:02}", value));
    };
    set(Hours, seconds / 3600);
    set(Minutes, seconds / 60 % 60);
    set(Seconds, seconds % 60);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
