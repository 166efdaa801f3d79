#pragma once

#include <string>

#include "Analytics/Data/Properties.h"
#include "Analytics/Handlers.h"

namespace Korvane::Analytics::User {

// The analytics view of the current user: an id, the accumulated user properties, and the listeners told of
// every change, in the order they were added.
class UserInfo {
public:
    const std::string& Id() const { return id_; }
    const Data::Properties& Properties() const { return properties_; }
    UserUpdateEvent& OnUserInfoUpdated() { return onUserInfoUpdated_; }
    const UserUpdateEvent& OnUserInfoUpdated() const { return onUserInfoUpdated_; }

    // Each change calls the listeners once.
    void SetUserId(std::string id);
    // The given values are merged into the current ones and win over them.
    void UpdateProperties(const Data::Properties& properties);
    void UpdateProperty(const std::string& key, Data::PropertyValue value);
    void NotifyUpdate() const { onUserInfoUpdated_(*this); }
    bool ContainsProperty(const std::string& key) const { return properties_.ContainsKey(key); }

private:
    std::string id_;
    Data::Properties properties_;
    UserUpdateEvent onUserInfoUpdated_;
};

}  // namespace Korvane::Analytics::User
