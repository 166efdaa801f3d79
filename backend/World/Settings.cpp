/*
 * Keeps one record of named JSON values for each user and answers the settings routes from it.
 * Everything goes through Find, which makes a user's record with its defaults on first use, so no
 * call has to create one beforehand. The commands take the world's mutex and then call Find, while
 * the route handlers work on the record of the acting user. The flags and the count of free
 * continues share one map, and IsFlag keeps the two kinds apart.
 */
#include "backend/World/Settings.h"

#include <array>
#include <string_view>

namespace Korvane::Backend {

namespace {

using Json = nlohmann::json;

// Each name here starts as false in a new record and is accepted by SetFlag. The array's size has
// to grow with the list.
constexpr std::array<const char*, 12> kFlags = {
    "GameplayTutorialSeen",    "RatedApp",          "DoubleBonusTutorialSeen", "TripleBonusTutorialSeen",
    "QuestTutorialSeen",       "RewardsTutorialSeen", "AdsFree",               "MarkWordTutorial",
    "DoubleScoreTutorial",     "GrantWordsTutorial", "SuggestWordsTutorial",   "TimeFreezeTutorial"};
constexpr const char* kFreeContinues = "FreeContinues";
// The one flag the player does not set: the economy sets it for a credited purchase.
constexpr std::string_view kPurchasedFlag = "AdsFree";

// "FreeContinues" is no flag, so neither SetFlag nor Update can overwrite the count with a
// boolean.
bool IsFlag(const std::string& name) {
    for (const char* flag : kFlags) {
        if (name == flag) return true;
    }
    return false;
}

Reply Answer(const Settings::Record& record) {
    Json body = Json::object();
    for (const auto& [name, value] : record) body[name] = value;
    return JsonReply(200, body);
}

}  // namespace

Settings::Settings(World& world) : world_(world) {}

void Settings::Register(World& world, Routes& routes) {
    auto& settings = world.Get<Settings>();
    const auto bind = MemberHandlers(settings);
    const std::string base = Prefix::AccountSettings;
    routes.Add("GET", base, Access::SignedIn, bind(&Settings::Fetch));
    routes.Add("POST", base, Access::SignedIn, bind(&Settings::Update));
    routes.Add("POST", base + "/consume-free-continue", Access::SignedIn, bind(&Settings::Consume));
    routes.Add("GET", std::string(Prefix::Orvu) + "/free-continue", Access::SignedIn,
               bind(&Settings::CheckFreeContinues));
}

// Takes no lock itself. The reference stays valid while other users' records are added, because a
// std::map does not move its elements.
Settings::Account& Settings::Find(std::int64_t user) {
    auto found = accounts_.find(user);
    if (found != accounts_.end()) return found->second;
    // The day starts when the record is made, so a check within the first 24 hours resets nothing.
    Account account{.LastReset = world_.Now()};
    for (const char* flag : kFlags) account.Values[flag] = false;
    account.Values[kFreeContinues] = DailyFreeContinues;
    return accounts_.emplace(user, std::move(account)).first->second;
}

// Returns a copy, which the caller can go on reading after the lock is released.
Settings::Record Settings::Of(std::int64_t user) {
    std::lock_guard lock(world_.Mutex());
    return Find(user).Values;
}

void Settings::SetFlag(std::int64_t user, const std::string& name, bool value) {
    std::lock_guard lock(world_.Mutex());
    if (!IsFlag(name)) throw std::invalid_argument("No such setting: " + name);
    Find(user).Values[name] = value;
}

void Settings::SetFreeContinues(std::int64_t user, std::int32_t amount) {
    std::lock_guard lock(world_.Mutex());
    Find(user).Values[kFreeContinues] = amount;
}

Reply Settings::Fetch(Call& call) { return Answer(Find(call.ActingUser()).Values); }

// One flag set to true, as the client only ever sends: a tutorial seen or the rating given.
Reply Settings::Update(Call& call) {
    const auto body = call.JsonBody();
    // An empty object is refused here too, so begin() below has a member to point at.
    if (body.size() != 1) throw Refusal(400, "An update sets one setting");
    const std::string name = body.begin().key();
    const auto& value = body.begin().value();
    if (!IsFlag(name)) throw Refusal(400, "No such setting: " + name);
    // The removal of ads (and the free continues it opens) is credited by a purchase, never claimed.
    if (name == kPurchasedFlag) throw Refusal(403, "\"" + name + "\" comes with a purchase only");
    if (!value.is_boolean()) throw Refusal(400, "\"" + name + "\" is not a flag");
    auto& account = Find(call.ActingUser());
    // Either boolean is stored, so false clears a flag again.
    account.Values[name] = value.get<bool>();
    return Answer(account.Values);
}

Reply Settings::Consume(Call& call) {
    // A reference into the record, so the assignment below is what saves the new count. Starting
    // from 3, three calls answer 2, 1 and 0, and the fourth is refused.
    auto& left = Find(call.ActingUser()).Values[kFreeContinues];
    if (left.get<std::int32_t>() <= 0) throw Refusal(400, "No free continue is left");
    left = left.get<std::int32_t>() - 1;
    return JsonReply(200, Json{{kFreeContinues, left}});
}

// The reset happens only when the client asks, and the answer says whether it did. The count is
// set, not added to, so days without a check do not pile up.
Reply Settings::CheckFreeContinues(Call& call) {
    auto& account = Find(call.ActingUser());
    // The next day is counted from the check that reset, not from when it fell due. After a reset
    // at 10:00, a check at 09:59 the next day finds nothing due; one at 15:00 resets, and the next
    // reset is then due at 15:00 the day after.
    const bool due = world_.Now() - account.LastReset >= ResetInterval;
    if (due) {
        account.Values[kFreeContinues] = DailyFreeContinues;
        account.LastReset = world_.Now();
    }
    return JsonReply(200, Json{{"reset", due}});
}

}  // namespace Korvane::Backend
