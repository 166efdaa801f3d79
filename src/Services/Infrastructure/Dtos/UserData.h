#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Foundation/Json/Serializer.h"

namespace Korvane::Tallorin::Services::Infrastructure::Dtos {

// A user inside the backend's lists and match data. Members are matched in any letter case; absent ones keep
// their defaults.
struct UserData {
    std::int64_t id = 0;
    std::string username;
    std::string facebook_name;
    std::string facebook_id;
    bool fb_show_name = false;
    bool fb_show_picture = false;
    bool is_app_user = false;

    // JsonSerializationException for a member of the wrong kind; JSON null gives the defaults.
    static UserData FromJson(const Json::Node& node);
    friend bool operator==(const UserData&, const UserData&) = default;
};

// A list of users: the member "list".
struct UserList {
    std::vector<UserData> list;

    // JsonReaderException for text that is not a JSON object.
    static UserList FromJson(std::string_view text);
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::Dtos
