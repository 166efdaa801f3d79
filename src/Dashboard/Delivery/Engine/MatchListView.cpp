/*
 * Rebuilds a column of match rows and keeps its expanded or collapsed state. AddMatches clears the
 * old rows, creates and configures new ones, then sets the height through the resizer; the size
 * button later toggles it. OnMatchesClicked merges the rows present at the call, so it has to be
 * called again after each AddMatches.
 */
#include "Dashboard/Delivery/Engine/MatchListView.h"

#include <fmt/format.h>

#include "Dashboard/Delivery/Engine/DisplayTexts.h"
#include "Dashboard/Delivery/Engine/ViewHelpers.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

void MatchListView::Awake() {
    if (SizeControlButton)
        Lifetime().Add(SizeControlButton->OnClickAsObservable().Subscribe([this](Rx::Unit) { OnClickList(); }));
}

ListResizer* MatchListView::FoundResizer() {
    // The flag records that the search took place, not that it succeeded, so a missing resizer is
    // not searched for again.
    if (!resizerLooked_) {
        resizer_ = Object().GetComponent<ListResizer>();
        resizerLooked_ = true;
    }
    return resizer_.get();
}

void MatchListView::Clear() {
    items_.clear();
    if (!Container) return;
    const auto children = Container->Children();  // destroying changes the list
    for (const auto& child : children) {
        // Children without a MatchListItem stay in the container.
        if (child->GetComponent<MatchListItem>()) child->DestroyImmediate();
    }
}

void MatchListView::AddMatches(const std::vector<Services::Dtos::MatchFetched>& matches, bool expand) {
    Clear();
    if (Title) Title->SetText(fmt::format("{} ({})", DisplayTexts::Translate(TitleKey), matches.size()));
    if (Container) {
        items_.reserve(matches.size());
        for (const auto& match : matches) {
            auto item = Host().Instantiate<MatchListItem>(ItemTemplate, Container.get());
            // A row that cannot be created is left out: the title counts matches, while the
            // expanded height counts rows.
            if (!item) continue;
            item->Configure(match);
            items_.push_back(std::move(item));
        }
    }
    Object().SetActive(!matches.empty());
    // With one match both heights are padding plus one item, so there is nothing to toggle.
    if (SizeControlButton) SizeControlButton->Object().SetActive(matches.size() > 1);
    if (expand) {
        Expand();
    } else {
        Collapse();
    }
}

void MatchListView::OnClickList() {
    if (expanded_) {
        Collapse();
    } else {
        Expand();
    }
}

void MatchListView::Expand() {
    expanded_ = true;
    // The label names what the next press will do, hence the shrink text on an expanded list.
    SetActive(ListShrinkText, true);
    SetActive(ListExpandText, false);
    if (auto* resizer = FoundResizer()) resizer->Expand(static_cast<int>(items_.size()), ItemHeight);
}

void MatchListView::Collapse() {
    expanded_ = false;
    SetActive(ListShrinkText, false);
    SetActive(ListExpandText, true);
    if (auto* resizer = FoundResizer()) resizer->Collapse(ItemHeight);
}

Rx::Observable<std::int64_t> MatchListView::OnMatchesClicked() const {
    std::vector<Rx::Observable<std::int64_t>> clicks;
    clicks.reserve(items_.size());
    for (const auto& item : items_) clicks.push_back(item->OnClick());
    return Rx::Observable<std::int64_t>::Merge(std::move(clicks));
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
