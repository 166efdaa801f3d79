/*
 * Carries an e-mail and a password as one value. The constructor is private, so a new pair comes
 * from Create, which moves both texts in unchecked; empty ones pass too.
 */
#pragma once

#include <string>
#include <utility>

namespace Korvane::Tallorin::Services::Dtos {

// What the e-mail log-in screen produces.
class Login {
public:
    static Login Create(std::string email, std::string password) {
        return Login(std::move(email), std::move(password));
    }
    const std::string& Email() const { return email_; }
    const std::string& Password() const { return password_; }

private:
    Login(std::string email, std::string password) : email_(std::move(email)), password_(std::move(password)) {}
    std::string email_;
    std::string password_;
};

}  // namespace Korvane::Tallorin::Services::Dtos
