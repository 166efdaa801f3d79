/*
 * Feeds the word-list popup page by page and closes it after its fade. Open switches the parts on
 * and books the first page; ShowPage adds pooled lines and books the next page through wordAdder_.
 * Hide books FinishClose through pendingClose_. Show has to come before Open, since it may finish
 * a pending close and so clear the lines. Timer callbacks hold the view weakly and do nothing once
 * it is gone.
 */
#include "Match/Delivery/Engine/RoundWordsView.h"

#include "Game/Domain/LanguageDistributions.h"
#include "Match/Delivery/Engine/ViewSteps.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {
namespace {

using ViewSteps::Clicks;

}  // namespace

RoundWordsView::RoundWordsView() {
    Lifetime().Add(wordAdder_);
    Lifetime().Add(pendingClose_);
}

Rx::Observable<Rx::Unit> RoundWordsView::OnClosePopup() const {
    return Clicks(ClosePopup).Merge(Clicks(BackgroundPopup));
}

bool RoundWordsView::IsShown() const {
    return Object().ActiveInHierarchy();
}

// BackgroundInput is among these parts, and ShowPage reads its state to tell whether the popup is
// still open.
void RoundWordsView::SetOpenParts(bool on) {
    for (const auto* part : {&BackgroundInput, &Panel, &Title, &ExitButton, &scroll, &Background, &TopBar}) {
        if (*part) (*part)->SetActive(on);
    }
    if (CanvasGroup) {
        CanvasGroup->SetEnabled(on);
        CanvasGroup->SetBlocksRaycasts(on);
        CanvasGroup->SetInteractable(on);
    }
}

void RoundWordsView::Open(std::vector<WordEntry> words) {
    if (Animator) Animator->SetTrigger("FadeIn");
    SetOpenParts(true);
    // Above the top end, so that the list starts at its first line whatever its length.
    if (ScrollRect) ScrollRect->SetVerticalNormalizedPosition(2.0f);
    // Cancels a page still booked by an earlier Open, which matters most for an empty list, where
    // nothing is booked in its place.
    wordAdder_.Set(Rx::Disposable());
    auto entries = std::make_shared<const std::vector<WordEntry>>(std::move(words));
    if (entries->empty()) return;
    std::weak_ptr<RoundWordsView> self = WeakFromThis<RoundWordsView>();
    wordAdder_.Set(Invoke(PageInterval, [self, entries] {
        if (auto view = self.lock()) view->ShowPage(entries, 0);
    }));
}

void RoundWordsView::ShowPage(std::shared_ptr<const std::vector<WordEntry>> words, std::size_t page) {
    // Closed since the last page: the feed ends here.
    if (!BackgroundInput || !BackgroundInput->ActiveSelf()) return;
    // With 25 words the pages cover indices 0 to 9, 10 to 19 and 20 to 24. The feed stops when end
    // reaches the size, so 20 words take two pages and no empty third one.
    const std::size_t first = page * PageSize;
    const std::size_t end = std::min(words->size(), first + PageSize);
    for (std::size_t i = first; i < end; ++i) ShowEntry((*words)[i]);
    if (end == words->size()) return;
    std::weak_ptr<RoundWordsView> self = WeakFromThis<RoundWordsView>();
    wordAdder_.Set(Invoke(PageInterval, [self, words = std::move(words), page] {
        if (auto view = self.lock()) view->ShowPage(words, page + 1);
    }));
}

void RoundWordsView::ShowEntry(const WordEntry& entry) {
    if (!pool_) return;
    auto item = pool_->Retrieve()->GetComponent<WordScoreItem>();
    if (!item) return;
    item->Show(Game::Domain::LanguageDistributions::ReplaceSpecialCharacters(entry.Word), entry.PlayerScore,
               entry.OpponentScore);
    lines_.push_back(std::move(item));
}

void RoundWordsView::Show() {
    if (closing_) FinishClose();
    Object().SetActive(true);
}

void RoundWordsView::Hide() {
    if (Animator) Animator->SetTrigger("FadeOut");
    // Without a clip the delay is 0, but the close still goes through the timer.
    const double closing = CloseAnimation ? CloseAnimation->Length() : 0.0;
    std::weak_ptr<RoundWordsView> self = WeakFromThis<RoundWordsView>();
    closing_ = true;
    pendingClose_.Set(Invoke(closing, [self] {
        if (auto view = self.lock()) view->FinishClose();
    }));
}

// Reached from Hide's timer or early from Show; emptying pendingClose_ keeps the timer from
// closing the popup again after Show.
void RoundWordsView::FinishClose() {
    closing_ = false;
    pendingClose_.Set(Rx::Disposable());
    wordAdder_.Set(Rx::Disposable());
    // The lines are hidden and dropped before the pool takes them back, so lines_ does not hold on
    // to items that may be reused.
    for (const auto& line : lines_) line->Hide();
    lines_.clear();
    SetOpenParts(false);
    if (pool_) pool_->ReleaseAll();
    Object().SetActive(false);
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
