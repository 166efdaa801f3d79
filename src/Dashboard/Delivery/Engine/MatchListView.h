#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Dashboard/Delivery/Engine/ListResizer.h"
#include "Dashboard/Delivery/Engine/MatchListItem.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Prefab.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Services/Dtos/MatchFetched.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// One of the four lists of the matches tab: a titled, counted column of items that expands to show them all or
// collapses to one item's height. Its resizer sits on the same object.
class MatchListView final : public Korvane::Engine::Component {
public:
    // Scene settings. The template builds one item, whose MatchListItem sits on its root.
    std::shared_ptr<Korvane::Engine::GameObject> Container;
    Korvane::Engine::Prefab ItemTemplate;
    float ItemHeight = 0.0f;  // the template's height
    std::shared_ptr<Ui::Text> Title;
    std::string TitleKey;
    std::shared_ptr<Ui::Button> SizeControlButton;
    std::shared_ptr<Korvane::Engine::GameObject> ListExpandText, ListShrinkText;

    // Replaces the items by one per match, titled "{title} ({count})"; an empty list hides the list.
    void AddMatches(const std::vector<Services::Dtos::MatchFetched>& matches, bool expand);
    // The clicks of the current items, each giving its match id; they end with their items.
    Rx::Observable<std::int64_t> OnMatchesClicked() const;
    // The size-control button: collapses an expanded list, expands a collapsed one.
    void OnClickList();
    // Destroys every item under the container.
    void Clear();

    bool Expanded() const { return expanded_; }
    const std::vector<std::shared_ptr<MatchListItem>>& Items() const { return items_; }
    std::shared_ptr<ListResizer> Resizer() {
        FoundResizer();
        return resizer_;
    }

protected:
    void Awake() override;

private:
    void Expand();
    void Collapse();
    // Looked up once, at the first use.
    ListResizer* FoundResizer();

    bool expanded_ = false;
    std::vector<std::shared_ptr<MatchListItem>> items_;
    std::shared_ptr<ListResizer> resizer_;
    bool resizerLooked_ = false;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
