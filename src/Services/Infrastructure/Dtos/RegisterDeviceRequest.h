/*
 * Two request bodies that carry the same kind of device data under different spellings: camel case
 * for the log-in by installation id, Pascal case for the device registration. The Describe
 * specializations below hold those spellings, so the two structs cannot stand in for each other.
 */
#pragma once

#include <string>
#include <tuple>

#include "Foundation/Json/Serializer.h"
#include "Platform/Maybe.h"

namespace Korvane::Tallorin::Services::Infrastructure::Dtos {

// Body of the log-in by installation id. The device word is "ANDROID" on every platform.
struct RegisterDeviceRequest {
    // Since device follows email, initializing by position must supply the device word as well;
    // naming the members or assigning them keeps its default.
    Maybe<std::string> email;
    std::string device = "ANDROID";
    Maybe<std::string> installationId;
    Maybe<std::string> notificationId;
};

// Body of the device registration.
struct RegisterDeviceRequestLegacy {
    // This default and the next are sent unless the caller overwrites them, so usually only the
    // two ids need filling in.
    std::string CourierServiceType = "GCM";
    std::string Device = "ANDROID";
    Maybe<std::string> InstallationId;
    Maybe<std::string> NotificationId;
    // Never set: written as null.
    Maybe<std::string> AccountType;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::Dtos

template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Services::Infrastructure::Dtos::RegisterDeviceRequest> {
    using R = Korvane::Tallorin::Services::Infrastructure::Dtos::RegisterDeviceRequest;
    static constexpr auto Members = std::make_tuple(Json::Field("email", &R::email), Json::Field("device", &R::device),
                                                    Json::Field("installationId", &R::installationId),
                                                    Json::Field("notificationId", &R::notificationId));
};

template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Services::Infrastructure::Dtos::RegisterDeviceRequestLegacy> {
    using R = Korvane::Tallorin::Services::Infrastructure::Dtos::RegisterDeviceRequestLegacy;
    // AccountType is listed although it has no value, because the tuple decides which keys are
    // written; dropping the entry would drop the key.
    static constexpr auto Members =
        std::make_tuple(Json::Field("CourierServiceType", &R::CourierServiceType), Json::Field("Device", &R::Device),
                        Json::Field("InstallationId", &R::InstallationId),
                        Json::Field("NotificationId", &R::NotificationId), Json::Field("AccountType", &R::AccountType));
};
