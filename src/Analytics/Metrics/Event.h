/*
 * Gives the event keys as compile-time constants, to be passed to MetricsService::PublishMetric,
 * which takes the key as a std::string. The text, not the constant's name, is what the tag rules
 * compare, so a constant can be renamed freely while a changed text makes a different event. The
 * constants are plain pointers: compare them as strings, because == on two of them compares
 * addresses. Being inline, each has a single definition however many sources include the header.
 */
#pragma once

// The names of the analytics events, by kind: "gmp_" gameplay, "cnv_" conversion, "nav_" navigation, "mon_"
// monetisation, "ecn_" economy, "err_" errors.
namespace Korvane::Generic::Metrics::Event {

// gameplay
inline constexpr const char* OnboardingFinished = "gmp_tutorial_finished";
// The text says "game" where the constant says match, so look for the text when searching recorded
// events.
inline constexpr const char* MatchFinished = "gmp_game_finished";
inline constexpr const char* TurnFinished = "gmp_turn_finished";
inline constexpr const char* GameCreated = "gmp_game_created";
inline constexpr const char* GameResigned = "gmp_resign";
inline constexpr const char* GameRejected = "gmp_reject";
inline constexpr const char* GameDiscarded = "gmp_discard";
inline constexpr const char* PowerUpConsumed = "gmp_powerup_use";
inline constexpr const char* PlayGame = "gmp_play_game";
inline constexpr const char* QuestBegin = "gmp_quest_start";
inline constexpr const char* QuestEnd = "gmp_quest_finished";

// conversion
inline constexpr const char* SplashSeen = "cnv_splash";
inline constexpr const char* LandingSeen = "cnv_landing";
// Begins with the whole of LandingSeen's key. The listed tag rules compare complete keys, so a
// rule naming "cnv_landing" does not cover this one.
inline constexpr const char* UserRegistered = "cnv_landing_confirm";

// navigation
inline constexpr const char* NoConnection = "nav_no_connection_open";
inline constexpr const char* Logout = "nav_logout_button";
inline constexpr const char* RoundWordsPopup = "nav_words_open";
inline constexpr const char* NewGame = "nav_new_game";
inline constexpr const char* InviteFriend = "nav_invite_friend";
inline constexpr const char* UpdateFriends = "nav_update_friends";
inline constexpr const char* NavigateHome = "nav_dashboard";
inline constexpr const char* NavigateMatchesList = "nav_matches";
inline constexpr const char* NavigateMatchSummary = "nav_match_summary";
inline constexpr const char* NavigateShop = "nav_shop";
// Claims carry the "nav_" prefix too, so counting by prefix puts them with navigation.
inline constexpr const char* ClaimReward = "nav_dailybonus_claimed";
inline constexpr const char* TutorialClassicGameplay = "nav_tutorial_classic_gameplay";
inline constexpr const char* TutorialClassicCoins = "nav_tutorial_classic_coins";
inline constexpr const char* TutorialClassicDouble = "nav_tutorial_classic_double";
inline constexpr const char* TutorialClassicTriple = "nav_tutorial_classic_triple";
inline constexpr const char* TutorialStories = "nav_tutorial_stories";
inline constexpr const char* QuestUnlock = "nav_quest_unlock";
inline constexpr const char* StoryCompleted = "nav_story_completed";
// Has the same text as LandedOnQuests, so tag rules and taggers see both as one event,
// "nav_quests".
inline constexpr const char* NavigateQuests = "nav_quests";
// Extends NavigateHome's "nav_dashboard" but is a key of its own, and differs from
// LandedOnStories, which is "nav_story".
inline constexpr const char* NavigateToStories = "nav_dashboard_story";
inline constexpr const char* LandedOnStories = "nav_story";
inline constexpr const char* LandedOnQuests = "nav_quests";
inline constexpr const char* LandedOnMissions = "nav_missions_open";
inline constexpr const char* MissionClaimed = "nav_mission_claimed";

// monetisation
inline constexpr const char* AdInterstitialImpression = "mon_interstitial";
// The two request outcomes have keys separate from AdInterstitialImpression, so a successful
// request is not counted as an impression.
inline constexpr const char* AdRequestInterstitialSuccess = "mon_interstitial_request_success";
inline constexpr const char* AdRequestInterstitialError = "mon_interstitial_request_error";
inline constexpr const char* AdShowBanner = "mon_banner";
inline constexpr const char* AdVideoReward = "mon_video_reward";
inline constexpr const char* BuyCoins = "mon_buy_coins";
inline constexpr const char* BuyBundle = "mon_buy_bundle";
inline constexpr const char* BuyAdsFree = "mon_remove_ads";

// economy
inline constexpr const char* TradePowerup = "ecn_buy_powerup";

// errors
inline constexpr const char* ReportedError = "err_reported_error";
// Separate from ReportedError, so ignored errors can be counted or filtered by a tag rule on their
// own.
inline constexpr const char* IgnoredError = "err_ignored_error";

}  // namespace Korvane::Generic::Metrics::Event
