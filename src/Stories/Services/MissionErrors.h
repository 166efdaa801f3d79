/*
 * Turns a failed reply into a typed exception through one template that takes three texts: a
 * message pattern, an operation word and the type's own name. Each alias at the end binds one such
 * triple, so a thrower passes just the reply's body and, if there is one, the cause. The
 * constructor records the throwing place, and the shared base hands it on with the operation word
 * and the pattern. Catching MissionException covers all six operations, while catching an alias
 * picks out one.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "Services/ServiceError.h"

// The missions backend's errors, one per operation. Each message names the raising source file (below src/,
// without its extension), the operation and the line, then quotes the reply's body.
namespace Korvane::Tallorin::Stories::Services {

class MissionException : public Tallorin::Services::LocatedError {
protected:
    // The operation word is passed in as text, so it does not depend on the function that throws,
    // which may be a lambda or a helper.
    MissionException(std::string_view pattern, std::string_view operation, std::string_view body,
                     std::exception_ptr cause, const Tallorin::Services::SourceLocation& where)
        : LocatedError(pattern, Tallorin::Services::CallSite::Of(std::string(operation), where).WithoutExtension(),
                       std::move(cause), body) {}
};

// The error of one operation; its cause is the failed reply.
template <const std::string_view& Pattern, const std::string_view& Operation, const std::string_view& Name>
class MissionError final : public MissionException {
public:
    // A default argument is evaluated where the constructor is called, so the location is the
    // thrower's. Taken inside the constructor's body, it would be a place in this header instead.
    explicit MissionError(std::string_view body, std::exception_ptr cause = nullptr,
                          const Tallorin::Services::SourceLocation& where = Tallorin::Services::SourceLocation::current())
        : MissionException(Pattern, Operation, body, std::move(cause), where) {}
    // The view points at a namespace-scope constant, so it stays valid after the exception is
    // gone.
    std::string_view TypeName() const override { return Name; }
};

namespace MissionErrorTexts {
// The template takes these constants by reference, so their address, not their text, decides the
// type. Being inline, each has one address in the whole program, and a catch in one source file
// matches a throw in another.
inline constexpr std::string_view CreatePattern = "error creating mission: {0}/{1} line:{2}. {3}";
inline constexpr std::string_view FetchPattern = "error fetching mission: {0}/{1} line:{2}. {3}";
inline constexpr std::string_view UpdatePattern = "error updating mission: {0}/{1} line:{2}. {3}";
inline constexpr std::string_view ClaimPattern = "error claiming mission: {0}/{1} line:{2}. {3}";
inline constexpr std::string_view NextTimePattern = "error fetching next missions time: {0}/{1} line:{2}. {3}";
inline constexpr std::string_view CreatedPattern = "error send missions were created: {0}/{1} line:{2}. {3}";
inline constexpr std::string_view CreateMissions = "CreateMissions";
inline constexpr std::string_view FetchMissions = "FetchMissions";
inline constexpr std::string_view UpdateMission = "UpdateMission";
// This word goes into the message, while the matching type name below speaks of ClaimMission; a
// search of the logs has to allow for both.
inline constexpr std::string_view ClaimReward = "ClaimReward";
inline constexpr std::string_view FetchNextMissionsTime = "FetchNextMissionsTime";
inline constexpr std::string_view SendMissionsWereCreated = "SendMissionsWereCreated";
inline constexpr std::string_view CouldNotCreateMissions = "CouldNotCreateMissions";
inline constexpr std::string_view CouldNotFetchMissions = "CouldNotFetchMissions";
inline constexpr std::string_view CouldNotUpdateMission = "CouldNotUpdateMission";
inline constexpr std::string_view CouldNotClaimMission = "CouldNotClaimMission";
inline constexpr std::string_view CouldNotFetchNextMissionsTime = "CouldNotFetchNextMissionsTime";
inline constexpr std::string_view CouldNotSendMissionsWereCreated = "CouldNotSendMissionsWereCreated";
}  // namespace MissionErrorTexts

namespace Texts = MissionErrorTexts;
using CouldNotCreateMissions =
    MissionError<Texts::CreatePattern, Texts::CreateMissions, Texts::CouldNotCreateMissions>;
using CouldNotFetchMissions = MissionError<Texts::FetchPattern, Texts::FetchMissions, Texts::CouldNotFetchMissions>;
using CouldNotUpdateMission = MissionError<Texts::UpdatePattern, Texts::UpdateMission, Texts::CouldNotUpdateMission>;
using CouldNotClaimMission = MissionError<Texts::ClaimPattern, Texts::ClaimReward, Texts::CouldNotClaimMission>;
using CouldNotFetchNextMissionsTime =
    MissionError<Texts::NextTimePattern, Texts::FetchNextMissionsTime, Texts::CouldNotFetchNextMissionsTime>;
using CouldNotSendMissionsWereCreated =
    MissionError<Texts::CreatedPattern, Texts::SendMissionsWereCreated, Texts::CouldNotSendMissionsWereCreated>;

}  // namespace Korvane::Tallorin::Stories::Services
