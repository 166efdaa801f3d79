#include "Analytics/User/UserInfo.h"

namespace Korvane::Analytics::User {

void UserInfo::SetUserId(std::string id) {
    id_ = std::move(id);
    NotifyUpdate();
}

void UserInfo::UpdateProperties(const Data::Properties& properties) {
    // The merge done in place: the current keys keep their places, the given values win, new keys come last.
    for (const auto& [key, value] : properties) properties_.Add(key, value);
    NotifyUpdate();
}

void UserInfo::UpdateProperty(const std::string& key, Data::PropertyValue value) {
    Data::Properties one;
    one.Add(key, std::move(value));
    UpdateProperties(one);
}

}  // namespace Korvane::Analytics::User
