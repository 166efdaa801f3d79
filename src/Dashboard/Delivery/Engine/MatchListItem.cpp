/*
 * Fills one row of the matches list from a fetched match. Configure first copies the id and
 * outcome into fields, then derives the texts, avatar and cup, skipping widgets that are not set.
 * OnClick hands out the stored id, so Configure has to run before it.
 */
#include "Dashboard/Delivery/Engine/MatchListItem.h"

#include <chrono>

#include <fmt/format.h>

#include "Dashboard/Delivery/Engine/DisplayTexts.h"
#include "Foundation/Utilities/FacebookValidator.h"
#include "Foundation/Utilities/StringExtensions.h"
#include "Platform/Text/Case.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

namespace {

using DisplayTexts::Translate;

// Sets an empty text when not shown, so a row configured again does not keep an earlier outcome.
void SetStatus(const std::shared_ptr<Ui::Text>& text, bool shown, const char* key) {
    if (text) text->SetText(shown ? Translate(key) : std::string());
}

// "{0} {1}" with the count and the plural or singular unit; empty below one.
std::string CountPart(long long count, const char* plural, const char* singular) {
    if (count >= 2) return fmt::format("{} {}", count, Translate(plural));
    if (count == 1) return fmt::format("{} {}", 1, Translate(singular));
    return {};
}

}  // namespace

std::string MatchListItem::ExpiryText(DateTime expiration, DateTime now) {
    using namespace std::chrono;
    // Whole days and the hours beyond them, cut toward zero.
    const auto remaining = expiration - now;
    // With 29 hours left this gives 1 day and 5 hours, of which the day alone is shown. With 30
    // minutes left, or a time already past, both counts are below one and the label stands without
    // a number.
    const auto days = duration_cast<std::chrono::days>(remaining);
    const auto hours = duration_cast<std::chrono::hours>(remaining - days);
    const auto part = days.count() > 0 ? CountPart(days.count(), DaysKey, DayKey)
                                       : CountPart(hours.count(), HoursKey, HourKey);
    return Translate(ExpireTimeKey) + " " + part;
}

void MatchListItem::Configure(const Services::Dtos::MatchFetched& match) {
    matchId_ = match.Id();
    matchEnded_ = match.GameEnded();
    playerWon_ = match.IsPlayerWinner();
    endedReason_ = match.EndedReason();
    const auto& opponent = match.Opponent();

    if (Round) Round->SetText(fmt::format("{} {}", Translate(RoundKey), match.Turn()));

    const bool facebookName =
        Generic::FacebookValidator::HasFacebookNameAndShowing(opponent.FacebookName, opponent.IsShowingFacebookName);
    // One choice feeds both the name and the initial, so the two agree.
    const std::string& name = facebookName ? opponent.FacebookName : opponent.Username;
    if (Opponent) Opponent->SetText(Generic::StringExtensions::TrunkLongName(name));
    if (OpponentInitial) OpponentInitial->SetText(DisplayTexts::Initial(name));

    // A rejection replaces the lost text but not the won text, which depends on the winner alone.
    const bool rejected = endedReason_ == "REJECTED";
    SetStatus(Win, matchEnded_ && playerWon_, WonKey);
    SetStatus(MatchStatus, matchEnded_ && !playerWon_ && !rejected, LostKey);
    SetStatus(Rejected, matchEnded_ && rejected, RejectedKey);

    if (Language) Language->SetText(Text::ToUpper(match.Language()));

    if (Avatar) {
        const bool shown = Generic::FacebookValidator::HasFacebookAvatarAndShowing(opponent.FacebookAvatar,
                                                                                  opponent.IsShowingFacebookAvatar);
        // An avatar the opponent does not show is passed as no bytes, which disables the image and
        // leaves the initial to stand for the player.
        DisplayTexts::ShowAvatar(*Avatar, shown ? opponent.FacebookAvatar : Services::Dtos::Bytes{});
    }
    if (WinCup) WinCup->SetActive(playerWon_);

    if (ExpirationTime) {
        ExpirationTime->Object().SetActive(!matchEnded_);
        if (!matchEnded_) ExpirationTime->SetText(ExpiryText(match.ExpirationDate(), LocalClock::Now()));
    }
}

Rx::Observable<std::int64_t> MatchListItem::OnClick() const {
    // A stream that neither emits nor completes lets the list merge its rows without checking for
    // a button.
    if (!Button) return Rx::Observable<std::int64_t>::Never();
    // The id is captured by value at this call, so a later Configure does not change what existing
    // subscribers receive.
    return Button->OnClickAsObservable().Select([id = matchId_](Rx::Unit) { return id; });
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
