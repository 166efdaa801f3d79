/*
 * Switches a story's collectables and faces on the selector, and finds the picture for a quest's
 * collectable from its event id. StoryObject::Initialize has to run before GetCollectableOn, since
 * it fills the map searched there.
 */
#include "Stories/Delivery/Story/Story.h"

namespace Korvane::Tallorin::Stories::Delivery::Story {

void StoryMainView::Show(const std::string& key) {
    SetWon(key, true);
}

void StoryMainView::Hide(const std::string& key) {
    SetWon(key, false);
}

void StoryMainView::SetWon(const std::string& key, bool won) {
    for (const auto& item : Collectables) {
        if (item.Key != key) continue;
        SetActive(item.On, won);
        SetActive(item.Off, !won);
        // Only the first item with the key is switched; an unknown key changes nothing.
        return;
    }
}

void StoryMainView::ShowFace(int progress) {
    for (const auto& face : Faces) SetActive(face, false);
    if (progress >= 0 && static_cast<std::size_t>(progress) < Faces.size()) SetActive(Faces[progress], true);
}

void StoryObject::Initialize() {
    identifier_ = Tag;
    collectablesOn_.clear();
    // Pairs by position, so a key without a sprite gets no entry.
    for (std::size_t i = 0; i < Keys.size() && i < SpritesOn.size(); ++i) collectablesOn_[Keys[i]] = SpritesOn[i];
}

Ui::Sprite StoryObject::GetCollectableOn(const Dtos::Quest& quest) const {
    const auto found = collectablesOn_.find(CollectableKey(quest));
    return found == collectablesOn_.end() ? Ui::Sprite{} : found->second;
}

std::string StoryObject::CollectableKey(const Dtos::Quest& quest) const {
    const auto split = quest.EventId.find('_');
    if (split == std::string::npos) return {};
    // For example, "A_GoldHook_2" gives "GoldHook_2", then "GoldHook", then "Hook".
    std::string key = quest.EventId.substr(split + 1);
    key = key.substr(0, key.find('_'));
    for (const std::string grade : {BronzeKey, SilverKey, GoldKey}) {
        // Searches from the start after each erase, so a grade word formed by the join goes too.
        for (auto at = key.find(grade); at != std::string::npos; at = key.find(grade)) key.erase(at, grade.size());
    }
    return key;
}

}  // namespace Korvane::Tallorin::Stories::Delivery::Story
