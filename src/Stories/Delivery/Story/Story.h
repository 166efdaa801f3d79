#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Stories/Delivery/RewardSlot.h"

namespace Korvane::Tallorin::Stories::Delivery::Story {

// A story's collectable on the selector, shown won or not yet won.
struct CollectableItem {
    std::string Key;
    GameObjectPtr On;
    GameObjectPtr Off;
};

// A story's picture on the selector: its collectables and one face per number of finished quests.
class StoryMainView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::vector<CollectableItem> Collectables;
    std::vector<GameObjectPtr> Faces;

    void Show(const std::string& key);
    void Hide(const std::string& key);
    // A number without a face leaves every face off.
    void ShowFace(int progress);

private:
    void SetWon(const std::string& key, bool won);
};

// One of the five stories: its main view and the pictures of its collectables.
class Story {
public:
    virtual ~Story() = default;
    virtual const std::string& Identifier() const = 0;
    virtual std::shared_ptr<StoryMainView> GetStoryMainView() const = 0;
    virtual void Initialize() = 0;
    // No picture when the quest names no collectable of the story.
    virtual Ui::Sprite GetCollectableOn(const Dtos::Quest& quest) const = 0;
    virtual std::string CollectableKey(const Dtos::Quest& quest) const = 0;
};

// The five stories are alike; each is this class with its tag, its five collectable keys and their "on" sprites.
class StoryObject final : public Korvane::Engine::Component, public Story {
public:
    static constexpr const char* BronzeKey = "Bronze";
    static constexpr const char* SilverKey = "Silver";
    static constexpr const char* GoldKey = "Gold";

    // Scene settings.
    std::string Tag;
    std::vector<std::string> Keys;
    std::vector<Ui::Sprite> SpritesOn;  // in the order of the keys
    std::shared_ptr<StoryMainView> MainView;

    const std::string& Identifier() const override { return identifier_; }
    std::shared_ptr<StoryMainView> GetStoryMainView() const override { return MainView; }
    void Initialize() override;
    Ui::Sprite GetCollectableOn(const Dtos::Quest& quest) const override;
    // The part of the event id after its first "_", without the grade words; empty without a "_".
    std::string CollectableKey(const Dtos::Quest& quest) const override;

private:
    std::string identifier_;
    std::map<std::string, Ui::Sprite> collectablesOn_;
};

}  // namespace Korvane::Tallorin::Stories::Delivery::Story
