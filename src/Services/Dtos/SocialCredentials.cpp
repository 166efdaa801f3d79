/*
 * Writes an Apple identity as one line of text, with the identity token passed through
 * Masking::Cut and the other fields in full.
 */
#include "Services/Dtos/SocialCredentials.h"

#include "Foundation/Web/Masking.h"

namespace Korvane::Tallorin::Services::Dtos {

std::string ToString(const AppleAccountCredentials& credentials) {
    return "Apple Credentials: UserId: " + credentials.UserId() + "/ Email: " + credentials.Email() +
           "/ Display Name: " + credentials.DisplayName() +
           "/ Token Id: " + Web::Client::Masking::Cut(credentials.TokenId());
}

}  // namespace Korvane::Tallorin::Services::Dtos
