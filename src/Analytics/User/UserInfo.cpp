#include "Analytics/User/UserInfo.h"

namespace Korvane::Analytics::User {

void UserInfo::SetUserId(std::string id) {
    id_ = std::move(id);
    NotifyUpdate();
}

void UserInfo::UpdateProperties(const Data::Properties& properties) {
    properties_ = properties_.Merge(properties);
    NotifyUpdate();
}

void UserInfo::UpdateProperty(const std::string& key, Data::PropertyValue value) {
    Data::Properties one;
    one.Add(key, std::move(value));
    UpdateProperties(one);
}

}  // namespace Korvane::Analytics::User
