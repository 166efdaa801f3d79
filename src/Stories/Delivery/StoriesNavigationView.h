#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Stories/Delivery/RewardSlot.h"

namespace Korvane::Tallorin::Stories::Delivery {

// Paging between the five stories of the selector, wrapping at both ends.
class StoriesNavigationView final : public Korvane::Engine::Component {
public:
    static constexpr double AnimationTime = 0.4;

    // Scene settings.
    std::shared_ptr<Ui::Button> LeftArrow, RightArrow, PlayNext;
    std::vector<std::shared_ptr<Ui::Animator>> Animators;  // one per story, in the tags' order
    std::vector<GameObjectPtr> Stories;
    int StoryIndex = 0;

    // The tag of the story paged to.
    Rx::Observable<std::string> OnLeft() const { return onLeft_; }
    Rx::Observable<std::string> OnRight() const { return onRight_; }
    std::string CompleteStoryTag() const;
    const std::string& CurrentTag() const;
    void PageIn();
    std::string Next();
    std::string Previous();
    // Back to the first story without paging animations.
    void ReturnToFirst();

protected:
    void Awake() override;

private:
    void PageOut(const std::string& trigger);
    std::shared_ptr<Ui::Animator> AnimatorAt(int index) const;

    Rx::Subject<std::string> onLeft_;
    Rx::Subject<std::string> onRight_;
    Rx::CompositeDisposable pageOuts_;  // each page-out switches its story off after the animation
};

}  // namespace Korvane::Tallorin::Stories::Delivery
