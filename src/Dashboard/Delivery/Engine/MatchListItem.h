#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Services/Dtos/MatchFetched.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// One match of the matches list: the opponent, the round, the board language, the time left or how it ended.
class MatchListItem final : public Korvane::Engine::Component {
public:
    static constexpr const char* RoundKey = "kv3_round";
    static constexpr const char* WonKey = "TID_you_won";
    static constexpr const char* LostKey = "TID_kv3_lost_you";
    static constexpr const char* RejectedKey = "kv3_rejected";
    static constexpr const char* ExpireTimeKey = "kv3_expire_time";
    static constexpr const char* DaysKey = "kv3_days";
    static constexpr const char* DayKey = "kv3_day";
    static constexpr const char* HoursKey = "kv3_hours";
    static constexpr const char* HourKey = "kv3_hour";

    // Scene settings.
    std::shared_ptr<Ui::Button> Button;
    std::shared_ptr<Ui::Text> Opponent, OpponentInitial, Round, Language, ExpirationTime;
    std::shared_ptr<Ui::Text> Win, MatchStatus, Rejected;
    std::shared_ptr<Ui::RawImage> Avatar;
    std::shared_ptr<Korvane::Engine::GameObject> WinCup;  // optional

    // Shows the match; the time left is judged by the device's local clock now.
    void Configure(const Services::Dtos::MatchFetched& match);
    // The match id at each click.
    Rx::Observable<std::int64_t> OnClick() const;

    std::int64_t MatchId() const { return matchId_; }
    bool MatchEnded() const { return matchEnded_; }
    bool PlayerWon() const { return playerWon_; }
    const std::string& EndedReason() const { return endedReason_; }

    // The expiry text for the time left: the label, a space, then the whole days when there are any, else the
    // hours (each part empty below one).
    static std::string ExpiryText(DateTime expiration, DateTime now);

private:
    std::int64_t matchId_ = 0;
    bool matchEnded_ = false;
    bool playerWon_ = false;
    std::string endedReason_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
