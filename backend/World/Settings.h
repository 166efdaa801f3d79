#pragma once

#include <chrono>
#include <cstdint>
#include <map>

#include "backend/World/Routes.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

// The account-settings family: each account's seen tutorials, rating and ads-free flags and its free continues,
// read by the signed-in player, who sets the tutorial and rating flags; the ads-free flag comes only with a
// credited purchase. Free continues are given back each day: the check resets them to the
// daily amount once a day has passed since the last reset.
class Settings final : public Family {
public:
    static constexpr std::int32_t DailyFreeContinues = 3;
    static constexpr std::chrono::hours ResetInterval{24};

    // Member names as the answers spell them, each a flag but "FreeContinues".
    using Record = std::map<std::string, nlohmann::json>;

    explicit Settings(World& world);
    static void Register(World& world, Routes& routes);

    // ---- commands (thread-safe) --------------------------------------------------------------------------
    Record Of(std::int64_t user);
    void SetFlag(std::int64_t user, const std::string& name, bool value);
    void SetFreeContinues(std::int64_t user, std::int32_t amount);

private:
    struct Account {
        Record Values;
        std::chrono::system_clock::time_point LastReset;
    };
    Account& Find(std::int64_t user);

    Reply Fetch(Call& call);
    Reply Update(Call& call);
    Reply Consume(Call& call);
    Reply CheckFreeContinues(Call& call);

    World& world_;
    std::map<std::int64_t, Account> accounts_;
};

}  // namespace Korvane::Backend
