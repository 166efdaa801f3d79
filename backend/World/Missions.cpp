/*
 * Keeps each user's missions and moves them from ACTIVE through COMPLETED to CLAIMED. A mission
 * stores only its definition's id, progress and status, so titles, goals and rewards are looked up
 * in the shared definition list whenever they are needed. Create picks definitions by tag and
 * makes missions of them, Update counts client events against the open ones, and Claim passes a
 * completed mission's rewards to the sink. The commands lock the world's mutex themselves, while
 * FindDefinition and Of take no lock, so a command can call them while it holds the mutex.
 */
#include "backend/World/Missions.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>

namespace Korvane::Backend {

namespace {

using Json = nlohmann::json;

// The daily pool: each creation takes the next three, round the pool.
std::vector<Missions::Definition> DailyPool() {
    const std::vector<std::string> daily{Missions::DailyTag};
    // The last braces of each entry are the goal: event, count and, for the score mission, the
    // least score an event must bring. With {"MissionScoreReached", 1, 250} a single event of 250
    // or more completes the mission; an empty third value lets every event of that name count. The
    // order here is the order in which Create goes round the pool.
    return {
        {"daily-rounds-3", "kv3_mission_rounds_3_title", "kv3_mission_rounds_3_description", daily, {{"coins", 50}},
         {"RoundsPlayed", 3, {}}},
        {"daily-friendly-game", "kv3_mission_friendly_game_title", "kv3_mission_friendly_game_description", daily,
         {{"coins", 30}, {"time freeze", 1}}, {"FriendlyGameCreated", 1, {}}},
        {"daily-powerups-3", "kv3_mission_powerups_3_title", "kv3_mission_powerups_3_description", daily,
         {{"double score", 1}}, {"PowerupUsed", 3, {}}},
        {"daily-score-250", "kv3_mission_score_250_title", "kv3_mission_score_250_description", daily,
         {{"coins", 40}, {"mark word", 1}}, {"MissionScoreReached", 1, 250}},
        {"daily-rounds-10", "kv3_mission_rounds_10_title", "kv3_mission_rounds_10_description", daily,
         {{"coins", 100}, {"grant words", 1}}, {"RoundsPlayed", 10, {}}},
        {"daily-powerups-5", "kv3_mission_powerups_5_title", "kv3_mission_powerups_5_description", daily,
         {{"suggest words", 2}}, {"PowerupUsed", 5, {}}},
    };
}

bool HasTag(const Missions::Definition& definition, const std::string& tag) {
    return std::find(definition.Tags.begin(), definition.Tags.end(), tag) != definition.Tags.end();
}

// Strict: the definition carries exactly the tags asked for; otherwise at least them.
bool Matches(const Missions::Definition& definition, const std::vector<std::string>& tags, bool strict) {
    // An empty tag list would pass every definition here; Create refuses one before it gets this
    // far.
    for (const auto& tag : tags) {
        if (!HasTag(definition, tag)) return false;
    }
    // Compared as sets, so neither order nor repeated tags matter. A definition tagged A and B
    // matches a request for A alone, but not when the request is strict.
    return !strict || std::set<std::string>(definition.Tags.begin(), definition.Tags.end()) ==
                          std::set<std::string>(tags.begin(), tags.end());
}

Json ToJson(const Missions::Mission& mission, const Missions::Definition& definition) {
    Json rewards = Json::array();
    for (const auto& reward : definition.Rewards) rewards.push_back({{"type", reward.Type}, {"amount", reward.Amount}});
    Json parameters = Json::object();
    // The score goes out as decimal text, not as a number. Without a score goal "parameters" stays
    // an empty object rather than being left out.
    if (definition.Goal.Score) parameters["score"] = std::to_string(*definition.Goal.Score);
    return {{"id", mission.Id},
            {"status", mission.Status},
            {"progress", mission.Progress},
            {"definition",
             {{"id", definition.Id},
              {"title", definition.Title},
              {"description", definition.Description},
              {"tags", definition.Tags},
              {"rewards", rewards},
              {"task",
               {{"eventId", definition.Goal.EventId},
                {"quantity", definition.Goal.Quantity},
                {"parameters", parameters}}}}}};
}

// A number the update's parameters hold under the name, as a JSON number or its decimal text.
Maybe<std::int64_t> NumberParameter(const Json& parameters, const char* name) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) return {};
    // A fraction such as 250.5, or even 250.0, is not an integer to the JSON library and so counts
    // as no number.
    if (found->is_number_integer()) return found->get<std::int64_t>();
    if (found->is_string()) return ParseNumber(found->get<std::string>());
    return {};
}

}  // namespace

Missions::Missions(World& world) : world_(world), definitions_(DailyPool()) {}

void Missions::Register(World& world, Routes& routes) {
    auto& missions = world.Get<Missions>();
    const auto bind = MemberHandlers(missions);
    const std::string user = std::string(Prefix::Platform) + "/users/{user}/missions";
    routes.Add("POST", user, Access::Self, bind(&Missions::Create));
    routes.Add("GET", user, Access::Self, bind(&Missions::Fetch));
    routes.Add("PUT", user + "/updates", Access::Self, bind(&Missions::Update));
    routes.Add("PUT", user + "/{mission}/claim", Access::Self, bind(&Missions::Claim));
    const std::string orvu = Prefix::Orvu;
    routes.Add("GET", orvu + "/missions/next-time/user/{user}", Access::Self, bind(&Missions::NextTime));
    routes.Add("POST", orvu + "/missions/update-time/user/{user}", Access::Self, bind(&Missions::UpdateTime));
}

// A replaced definition keeps its place, so the daily rotation does not shift. Missions already
// made from that id show the new texts, goal and rewards from then on, but their progress and
// status are not worked out again.
void Missions::AddDefinition(Definition definition) {
    std::lock_guard lock(world_.Mutex());
    for (auto& existing : definitions_) {
        if (existing.Id == definition.Id) {
            existing = std::move(definition);
            return;
        }
    }
    definitions_.push_back(std::move(definition));
}

std::vector<Missions::Definition> Missions::DefinitionsTagged(const std::string& tag) const {
    std::lock_guard lock(world_.Mutex());
    std::vector<Definition> tagged;
    for (const auto& definition : definitions_) {
        if (HasTag(definition, tag)) tagged.push_back(definition);
    }
    return tagged;
}

std::vector<Missions::Mission> Missions::MissionsOf(std::int64_t user) const {
    std::lock_guard lock(world_.Mutex());
    const auto found = users_.find(user);
    return found == users_.end() ? std::vector<Mission>{} : found->second.Missions;
}

// Sets the progress rather than adding to it, so it can also lower it. With a quantity of 3, a
// progress of 5 becomes 3 and completes the mission, and -1 becomes 0. The goal's score is not
// looked at. The quantity must not be negative, because std::clamp needs its lower bound to be no
// greater than its upper one.
bool Missions::SetProgress(std::int64_t user, const std::string& definitionId, std::int32_t progress) {
    std::lock_guard lock(world_.Mutex());
    const auto* definition = FindDefinition(definitionId);
    if (!definition) return false;
    bool found = false;
    for (auto& mission : Of(user).Missions) {
        // Completed and claimed missions are left alone, so progress set later cannot reopen them
        // or make them claimable again.
        if (mission.DefinitionId != definitionId || mission.Status != "ACTIVE") continue;
        mission.Progress = std::clamp(progress, 0, definition->Goal.Quantity);
        if (mission.Progress >= definition->Goal.Quantity) mission.Status = "COMPLETED";
        found = true;
    }
    return found;
}

void Missions::SetNextMissionsDue(std::int64_t user, Time due) {
    std::lock_guard lock(world_.Mutex());
    Of(user).NextDue = due;
}

Missions::Time Missions::NextMissionsDue(std::int64_t user) const {
    std::lock_guard lock(world_.Mutex());
    const auto found = users_.find(user);
    // Looks the user up without adding an entry, which a const method could not do through Of. A
    // due time in the past is returned as it stands.
    if (found == users_.end() || !found->second.NextDue) return world_.Now();
    return *found->second.NextDue;
}

Maybe<Missions::Definition> Missions::DefinitionOfMission(std::int64_t user, const std::string& missionId) const {
    std::lock_guard lock(world_.Mutex());
    const auto found = users_.find(user);
    if (found == users_.end()) return {};
    for (const auto& mission : found->second.Missions) {
        if (mission.Id != missionId) continue;
        // Returns a copy, which stays valid when AddDefinition later replaces the entry or makes
        // the list grow.
        if (const auto* definition = FindDefinition(mission.DefinitionId)) return *definition;
    }
    return {};
}

void Missions::SetRewardSink(RewardSink sink) {
    std::lock_guard lock(world_.Mutex());
    rewardSink_ = std::move(sink);
}

// Works in ticks of 100 nanoseconds, ten million to the second; anything finer is cut off. A span
// of 25 hours and 1.5 seconds gives 90001 seconds and 5000000 ticks over, which prints as
// "1.01:00:01.5000000".
std::string Missions::FormatTimeSpan(std::chrono::nanoseconds span) {
    std::int64_t ticks = span.count() / 100;
    std::string text;
    // The sign is taken off first, because division and remainder of a negative number would put a
    // minus into each part.
    if (ticks < 0) {
        text = "-";
        ticks = -ticks;
    }
    const std::int64_t seconds = ticks / 10'000'000;
    const std::int64_t fraction = ticks % 10'000'000;
    char buffer[64];
    // The day part appears from exactly 24 hours on, so that span reads "1.00:00:00" and not
    // "24:00:00".
    if (seconds >= 86400) {
        std::snprintf(buffer, sizeof buffer, "%lld.", static_cast<long long>(seconds / 86400));
        text += buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600 % 24),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    text += buffer;
    // Padded to seven digits, since the place of each digit gives its value: 5 ticks are
    // ".0000005".
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        text += buffer;
    }
    return text;
}

// The pointer leads into definitions_, so it must not be kept across an AddDefinition, which may
// move the list's elements.
const Missions::Definition* Missions::FindDefinition(const std::string& id) const {
    for (const auto& definition : definitions_) {
        if (definition.Id == id) return &definition;
    }
    return nullptr;
}

// Makes an empty entry for a user not seen before. References to it stay valid while other users
// are added, as std::map does not move its elements.
Missions::UserMissions& Missions::Of(std::int64_t user) {
    return users_[user];
}

// Checks the request, gathers the matching definitions, clears out old daily missions, then adds
// up to "quantity" missions the user does not hold yet. The clearing has to come before the
// adding: a claimed daily mission would otherwise still count as held and could not be given
// again.
Reply Missions::Create(Call& call) {
    const auto body = call.JsonBody();
    const auto quantity = body.find("quantity");
    const auto tags = body.find("tags");
    if (quantity == body.end() || !quantity->is_number_integer() || quantity->get<std::int64_t>() < 1) {
        throw Refusal(400, "\"quantity\" is not a positive number");
    }
    if (tags == body.end() || !tags->is_array() || tags->empty() ||
        !std::all_of(tags->begin(), tags->end(), [](const Json& tag) { return tag.is_string(); })) {
        throw Refusal(400, "\"tags\" is not a list of texts");
    }
    const auto strict = body.find("strictTag");
    if (strict != body.end() && !strict->is_boolean()) throw Refusal(400, "\"strictTag\" is not a flag");
    const auto wanted = tags->get<std::vector<std::string>>();
    // One daily tag among those asked for is enough to switch on the replacing and the rotation.
    // For other tags a claimed mission stays in the list, so the same quest is not made twice.
    const bool daily = std::find(wanted.begin(), wanted.end(), DailyTag) != wanted.end();

    std::vector<const Definition*> pool;
    for (const auto& definition : definitions_) {
        if (Matches(definition, wanted, strict != body.end() && strict->get<bool>())) pool.push_back(&definition);
    }
    auto& mine = Of(call.ActingUser());
    auto inPool = [&pool](const Mission& mission) {
        return std::any_of(pool.begin(), pool.end(),
                           [&](const Definition* definition) { return definition->Id == mission.DefinitionId; });
    };
    // A new day's missions replace the open and claimed ones of the day before; a completed one stays claimable.
    if (daily) {
        std::erase_if(mine.Missions,
                      [&](const Mission& mission) { return inPool(mission) && mission.Status != "COMPLETED"; });
    }
    auto held = [&mine](const Definition* definition) {
        return std::any_of(mine.Missions.begin(), mine.Missions.end(),
                           [&](const Mission& mission) { return mission.DefinitionId == definition->Id; });
    };
    // The cap keeps the multiplication below small; the loop makes at most one mission per
    // definition in any case.
    const auto wantedCount = static_cast<std::size_t>(std::min<std::int64_t>(quantity->get<std::int64_t>(), 100'000));
    // Each daily creation starts where the one before would have ended. With six definitions and a
    // quantity of 3, the starts are 0, 3, then 6 % 6 = 0 again. The check for an empty pool
    // prevents a remainder by zero.
    const std::size_t start = daily && !pool.empty() ? mine.Created * wantedCount % pool.size() : 0;
    if (daily) ++mine.Created;
    std::size_t created = 0;
    // Goes round the pool once at most. A held definition is skipped without being counted, so the
    // next one takes its place: starting at 0 with the first still held, the second, third and
    // fourth are made.
    for (std::size_t i = 0; i < pool.size() && created < wantedCount; ++i) {
        const Definition* definition = pool[(start + i) % pool.size()];
        if (held(definition)) continue;
        mine.Missions.push_back({"mission-" + std::to_string(nextId_++), definition->Id});
        ++created;
    }
    // Every mission of the tags asked for, those held before included: a story's quests whenever it opens.
    Json missions = Json::array();
    // The answer can hold more than "quantity" missions: three new ones and a completed one kept
    // from before make four. The lookup cannot come back null, because inPool has just matched the
    // mission to an existing definition.
    for (const auto& mission : mine.Missions) {
        if (inPool(mission)) missions.push_back(ToJson(mission, *FindDefinition(mission.DefinitionId)));
    }
    return JsonReply(200, {{"missions", missions}});
}

Reply Missions::Fetch(Call& call) {
    std::set<std::string> statuses;
    const auto wanted = call.Request.Param("status");
    if (wanted) {
        std::size_t start = 0;
        // Splits at commas; a missing comma makes the piece run to the end of the text. For
        // "ACTIVE,COMPLETED" the pieces end at 6 and 16, and the next start, 17, ends the loop.
        // Pieces are compared exactly, with no trimming of spaces or change of case.
        while (start <= wanted->size()) {
            const std::size_t end = std::min(wanted->find(',', start), wanted->size());
            statuses.insert(wanted->substr(start, end - start));
            start = end + 1;
        }
    }
    Json missions = Json::array();
    for (const auto& mission : Of(call.ActingUser()).Missions) {
        if (wanted && !statuses.count(mission.Status)) continue;
        if (const auto* definition = FindDefinition(mission.DefinitionId)) missions.push_back(ToJson(mission, *definition));
    }
    return JsonReply(200, {{"missions", missions}});
}

Reply Missions::Update(Call& call) {
    const auto body = call.JsonBody();
    const auto event = body.find("eventId");
    if (event == body.end() || !event->is_string()) throw Refusal(400, "\"eventId\" is not a text");
    const auto parametersAt = body.find("parameters");
    Json parameters = Json::object();
    if (parametersAt != body.end() && !parametersAt->is_null()) {
        if (!parametersAt->is_object()) throw Refusal(400, "\"parameters\" is not an object");
        parameters = *parametersAt;
    }
    Json counted = Json::array();
    // One event advances every active mission waiting for it, so a single "RoundsPlayed" counts
    // for the missions of 3 and of 10 rounds alike.
    for (auto& mission : Of(call.ActingUser()).Missions) {
        const auto* definition = FindDefinition(mission.DefinitionId);
        if (!definition || mission.Status != "ACTIVE" || definition->Goal.EventId != event->get<std::string>()) {
            continue;
        }
        if (const auto goal = definition->Goal.Score) {
            // "amount" is read only when "score" is missing or not a number. For a goal of 250, a
            // score of 250 counts, while a score of 100 beside an amount of 300 does not.
            auto reached = NumberParameter(parameters, "score");
            if (!reached) reached = NumberParameter(parameters, "amount");
            if (!reached || *reached < *goal) continue;
        }
        mission.Progress = std::min(mission.Progress + 1, definition->Goal.Quantity);
        if (mission.Progress >= definition->Goal.Quantity) mission.Status = "COMPLETED";
        // Only missions this event moved are returned; an event that moves none gets an empty
        // list, not a refusal.
        counted.push_back(ToJson(mission, *definition));
    }
    return JsonReply(200, {{"missions", counted}});
}

Reply Missions::Claim(Call& call) {
    auto& mine = Of(call.ActingUser());
    const auto id = call.Arguments.at("mission");
    const auto found = std::find_if(mine.Missions.begin(), mine.Missions.end(),
                                    [&id](const Mission& mission) { return mission.Id == id; });
    // A mission whose definition cannot be found is answered like an unknown one, since its
    // rewards cannot be told.
    const auto* definition = found == mine.Missions.end() ? nullptr : FindDefinition(found->DefinitionId);
    if (!definition) throw Refusal(404, "No mission " + id);
    if (found->Status == "CLAIMED") throw Refusal(409, "The mission was claimed already");
    if (found->Status != "COMPLETED") throw Refusal(409, "The mission is not completed");
    // Marked before the rewards go out, so a repeated claim stops at the check above and pays
    // nothing more. Without a sink the claim still succeeds and hands out nothing.
    found->Status = "CLAIMED";
    if (rewardSink_) {
        for (const auto& reward : definition->Rewards) rewardSink_(call.ActingUser(), reward);
    }
    return JsonReply(200, ToJson(*found, *definition));
}

Reply Missions::NextTime(Call& call) {
    const auto& mine = Of(call.ActingUser());
    const auto due = mine.NextDue ? *mine.NextDue : world_.Now();
    // Once the due time has passed the span is negative and the text starts with a minus.
    return JsonReply(200, {{"nextMissions", FormatTimeSpan(due - world_.Now())}});
}

Reply Missions::UpdateTime(Call& call) {
    // Counts from the moment of the call, not from the previous due time, so reporting late moves
    // the later dates as well.
    Of(call.ActingUser()).NextDue = world_.Now() + DailyPeriod;
    return JsonReply(200, Json::object());
}

}  // namespace Korvane::Backend
