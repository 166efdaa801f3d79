/*
 * Loads three groups of economy settings from JSON records and copies them onto the views that use
 * them. Each Load runs its reader inside Reading, so a missing record, a missing member or a wrong
 * type surfaces as one error type carrying the record's path. There are no defaults: one bad
 * member fails the whole group, and no half-filled settings come out. ApplyTo is a separate step
 * that writes the loaded values into views the caller supplies.
 */
#include "Metagame/Delivery/Engine/EconomySettings.h"

#include <memory>

#include <nlohmann/json.hpp>

namespace Korvane::Tallorin::Metagame::Delivery::Engine {
namespace {

using Json = nlohmann::json;

// Reads a record, turning every way it can be wrong into the one error that names the record.
template <class Read>
auto Reading(const Storage::Resources& resources, const char* path, Read read) {
    // A record that is absent and one that is not a JSON object, such as a list, fail alike,
    // before any member is read.
    const auto record = resources.LoadRecord(path);
    if (!record || !record->is_object()) throw Storage::ResourceFormatError(std::string(path) + ": no settings record");
    try {
        // Runs inside the try because the readers use at() and get(), which throw the JSON
        // library's exceptions. A ResourceFormatError from a range check is not one of those and
        // passes through with its own message.
        return read(*record);
    } catch (const Json::exception& e) {
        throw Storage::ResourceFormatError(std::string(path) + ": " + e.what());
    }
}

// The member as a number of 0 or more; otherwise an error saying it is not what the text names.
float NonNegative(const Json& record, const char* path, const char* name, const char* what) {
    // A missing member throws here and is reworded by Reading. The type is tested before the
    // value, so a text never reaches the comparison. 0 and 2 pass, and -0.5 fails.
    const auto& value = record.at(name);
    if (!value.is_number() || value.get<double>() < 0) {
        throw Storage::ResourceFormatError(std::string(path) + ": \"" + name + "\" is not " + what);
    }
    return value.get<float>();
}

float Seconds(const Json& record, const char* path, const char* name) {
    return NonNegative(record, path, name, "a length in seconds");
}

float Length(const Json& record, const char* path, const char* name) {
    return NonNegative(record, path, name, "a length");
}

int Count(const Json& record, const char* path, const char* name) {
    // A number written as 3.0 is refused, since it is not stored as an integer. The range is
    // tested on the wide type, so a huge value is rejected before the narrowing to int: 1 and 10
    // pass, 0 and 11 fail.
    const auto& value = record.at(name);
    if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > 10) {
        throw Storage::ResourceFormatError(std::string(path) + ": \"" + name + "\" is not a count from 1 to 10");
    }
    return value.get<int>();
}

Ui::AnimationClipPtr Clip(const char* name, float length) {
    return std::make_shared<Ui::AnimationClip>(name, length);
}

}  // namespace

ShopSettings ShopSettings::Load(const Storage::Resources& resources) {
    return Reading(resources, ResourcePath, [](const Json& record) {
        const auto length = [&record](const char* name) { return Length(record, ResourcePath, name); };
        // TopNavigationOffset is read without a range check, so it may be negative, unlike the
        // lengths and durations. The named members must stay in the order the struct declares
        // them, or this does not compile.
        return ShopSettings{
            .SecondsToScrollMaxDistance = Seconds(record, ResourcePath, "SecondsToScrollMaxDistance"),
            .TopNavigationOffset = record.at("TopNavigationOffset").get<float>(),
            .FeedbackBoughtClip = Seconds(record, ResourcePath, "FeedbackBoughtClip"),
            .FeedbackRewardClip = Seconds(record, ResourcePath, "FeedbackRewardClip"),
            .TransactionPopupCloseAnimationTimer = Seconds(record, ResourcePath, "TransactionPopupCloseAnimationTimer"),
            .CoinPacks = Count(record, ResourcePath, "CoinPacks"),
            .BottomMargin = length("BottomMargin"),
            .ResourcesHeight = length("ResourcesHeight"),
            .PagerHeight = length("PagerHeight"),
            .SectionSpacing = length("SectionSpacing"),
            .RewardSectionHeight = length("RewardSectionHeight"),
            .PowerUpRowHeight = length("PowerUpRowHeight"),
            .CoinPacksHeight = length("CoinPacksHeight"),
            .OfferBundleHeight = length("OfferBundleHeight"),
            .AdsFreeHeight = length("AdsFreeHeight")};
    });
}

// Copies just the scrolling, feedback and popup timing; CoinPacks and the section heights stay in
// the settings object.
void ShopSettings::ApplyTo(NavigateShopView& pager, ShopResourcesView& resources, TransactionPopupView& popup) const {
    pager.SecondsToScrollMaxDistance = SecondsToScrollMaxDistance;
    pager.TopNavigationOffset = TopNavigationOffset;
    // One clip of each kind is made and shared by all six feedbacks, so they point to the same two
    // objects.
    const auto bought = Clip("Bought", FeedbackBoughtClip);
    const auto reward = Clip("Reward", FeedbackRewardClip);
    for (const auto* feedback : {&resources.MarkWordFeedback, &resources.DoubleScoreFeedback,
                                 &resources.SuggestWordFeedback, &resources.TimeFreezeFeedback,
                                 &resources.GrantWordsFeedback, &resources.CoinsFeedback}) {
        // A feedback the scene left unset is passed over, and the others still get their clips.
        if (!*feedback) continue;
        (*feedback)->BoughtClip = bought;
        (*feedback)->RewardClip = reward;
    }
    popup.CloseAnimationTimer = TransactionPopupCloseAnimationTimer;
}

DailyRewardSettings DailyRewardSettings::Load(const Storage::Resources& resources) {
    return Reading(resources, ResourcePath, [](const Json& record) {
        // Throws when "Sprites" is missing, and the lookups below throw when it is not an object;
        // Reading turns both into its own error.
        const auto& sprites = record.at("Sprites");
        // The values are matched to the fields by position. Two lengths and then six texts follow
        // one another, so swapping two neighbours of the same type would still compile and show
        // the wrong sprite or timing. A new field needs its value at the same place here.
        return DailyRewardSettings{Seconds(record, ResourcePath, "ClipIntro"),
                                   Seconds(record, ResourcePath, "ClipOutro"),
                                   sprites.at("markWord").get<std::string>(),
                                   sprites.at("doubleScore").get<std::string>(),
                                   sprites.at("suggestWords").get<std::string>(),
                                   sprites.at("timeFreeze").get<std::string>(),
                                   sprites.at("grantWords").get<std::string>(),
                                   sprites.at("coins").get<std::string>()};
    });
}

void DailyRewardSettings::ApplyTo(RewardSelectorView& view) const {
    // Each call makes new clips, so views set up by separate calls do not share them.
    view.ClipIntro = Clip("Intro", ClipIntro);
    view.ClipOutro = Clip("Outro", ClipOutro);
    view.markWord = {markWord};
    view.doubleScore = {doubleScore};
    view.suggestWords = {suggestWords};
    view.timeFreeze = {timeFreeze};
    view.grantWords = {grantWords};
    view.coins = {coins};
}

OfferPopupsSettings OfferPopupsSettings::Load(const Storage::Resources& resources) {
    return Reading(resources, ResourcePath, [](const Json& record) {
        // Matched by position as well: the offer's exit time first, the message's closing time
        // second. Both are plain seconds, so the compiler would not notice an exchange.
        return OfferPopupsSettings{Seconds(record, ResourcePath, "OfferBundleExitTime"),
                                   Seconds(record, ResourcePath, "InAppMessageCloseAnimationTimer")};
    });
}

// The two popups take their time from separate members, so changing one in the record leaves the
// other as it was.
void OfferPopupsSettings::ApplyTo(OfferBundlePopupView& offer, InAppMessagePopupView& message) const {
    offer.ExitTime = OfferBundleExitTime;
    message.CloseAnimationTimer = InAppMessageCloseAnimationTimer;
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
