/*
 * Maps the backend's user objects, and the answer that wraps a list of them, onto plain records
 * through one table of field names per type.
 */
#include "Services/Infrastructure/Dtos/UserData.h"

#include "Services/Infrastructure/AnswerReading.h"

namespace Korvane::Tallorin::Services::Infrastructure::Dtos {

using AnswerReading::ReadRecord;
using Json::Field;

UserData UserData::FromJson(const Json::Node& node) {
    return ReadRecord<UserData>(
        node, "user", Field("id", &UserData::id), Field("username", &UserData::username),
        Field("facebook_name", &UserData::facebook_name), Field("facebook_id", &UserData::facebook_id),
        Field("fb_show_name", &UserData::fb_show_name), Field("fb_show_picture", &UserData::fb_show_picture),
        Field("is_app_user", &UserData::is_app_user));
}

// Takes the whole answer as text, whereas UserData starts from a node that is already parsed, as
// it sits inside larger answers.
UserList UserList::FromJson(std::string_view text) {
    return ReadRecord<UserList>(AnswerReading::ParseObject(text), "user list", Field("list", &UserList::list));
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::Dtos
