/*
 * Builds the account events and hands each to the metrics service with its properties. The two
 * registration calls share Register and differ only in the origin text they pass; the others
 * publish directly. The service must not be null.
 */
#include "Shell/Navigation/UserMetrics.h"

namespace Korvane::Tallorin::Shell::Navigation {

using Analytics::Data::Properties;

void UserMetrics::NewUserRegister(const Services::Dtos::User& user) {
    Register(user, registerByEmail);
}

void UserMetrics::NewSocialUserRegister(const Services::Dtos::User& user) {
    Register(user, registerByFacebook);
}

void UserMetrics::Logout() {
    metricsService_->PublishMetric("nav_logout_button", Properties({{"user_type", std::string("classic")}}));
}

void UserMetrics::ClaimedReward(const std::string& rewardType) {
    metricsService_->PublishMetric("nav_dailybonus_claimed", Properties({{"reward_name", rewardType}}));
}

// The URL gets a fixed prefix: "/login" is sent as "source: /login".
void UserMetrics::NoConnection(const Services::Infrastructure::NoConnectionError& error) {
    metricsService_->PublishMetric("nav_no_connection_open", Properties({{"from", "source: " + error.Url()}}));
}

// The language and country come from the user record, not from the device at the time of the call.
void UserMetrics::Register(const Services::Dtos::User& user, const char* from) {
    metricsService_->PublishMetric("cnv_landing_confirm", Properties({{"username", user.Username},
                                                                      {"language_device", user.DeviceLanguage},
                                                                      {"country_app", user.Country},
                                                                      {"from", std::string(from)}}));
}

}  // namespace Korvane::Tallorin::Shell::Navigation
