/*
 * Gives the keys for the entries of an event's property bag as compile-time constants. A key has
 * meaning only within its event, so two constants may share a text as long as one bag does not
 * need both.
 */
#pragma once

// The keys of the analytics event properties.
namespace Korvane::Generic::Metrics::Property {

// EngineMetricsService writes "username", "language_device", "coins_balance" and "is_buyer" as
// literals for the user properties; changing the text here does not change it there.
inline constexpr const char* Username = "username";
inline constexpr const char* DeviceLanguage = "language_device";
inline constexpr const char* AppCountry = "country_app";
inline constexpr const char* AppLanguage = "language_app";
inline constexpr const char* Opponent = "opponent";
inline constexpr const char* GameType = "game_type";
inline constexpr const char* UserType = "user_type";
inline constexpr const char* From = "from";
inline constexpr const char* AdPlacement = "placement";
inline constexpr const char* TurnNumber = "turn_number";
inline constexpr const char* MatchId = "match_id";
inline constexpr const char* FromLocation = "from_location";
inline constexpr const char* PowerUpType = "pu_type";
inline constexpr const char* ProductType = "product_type";
inline constexpr const char* ProductName = "product_name";
// Same text as From, so the two cannot hold separate values in one bag.
inline constexpr const char* BundleBoughtFrom = "from";
inline constexpr const char* CoinsBalance = "coins_balance";
inline constexpr const char* IsBuyer = "is_buyer";
inline constexpr const char* RewardType = "reward_name";
inline constexpr const char* ErrorType = "error_type";
inline constexpr const char* ErrorMessage = "error_message";
inline constexpr const char* VideoRewardType = "type";
inline constexpr const char* MissionName = "mission_name";
inline constexpr const char* StoryName = "story_name";
inline constexpr const char* QuestName = "quest_name";
inline constexpr const char* QuestScore = "score";
inline constexpr const char* QuestCompleted = "player_win";

}  // namespace Korvane::Generic::Metrics::Property
