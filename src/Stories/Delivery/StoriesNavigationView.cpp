/*
 * Pages through the five stories with an animation out and an animation in. A click on an arrow or
 * on PlayNext moves StoryIndex and then publishes the new story's tag, so subscribers see the
 * index already changed. The outgoing story is switched off only after its animation time.
 */
#include "Stories/Delivery/StoriesNavigationView.h"

#include "Foundation/Utilities/FeatureToggles.h"
#include "Stories/Dtos/StoryTags.h"

namespace Korvane::Tallorin::Stories::Delivery {

namespace {
const std::array<std::string, 5>& Tags() {
    // Built on the first call. The order must match Animators and Stories, as StoryIndex is used
    // for all three.
    static const std::array<std::string, 5> tags = {StoryTags::StoryPirate, StoryTags::StoryKing,
                                                    StoryTags::StoryQueen, StoryTags::StoryNinja,
                                                    StoryTags::StoryWizard};
    return tags;
}
constexpr int kStories = 5;
}  // namespace

void StoriesNavigationView::Awake() {
    if (!Generic::FeatureToggles::IsActive(Generic::Features::AllStories)) {
        // Only the arrows disappear without the feature; PlayNext still pages.
        SetActive(LeftArrow->ObjectPtr(), false);
        SetActive(RightArrow->ObjectPtr(), false);
    }
    Lifetime().Add(LeftArrow->OnClickAsObservable().Subscribe([this](Rx::Unit) { onLeft_.OnNext(Previous()); }));
    Lifetime().Add(RightArrow->OnClickAsObservable().Merge(PlayNext->OnClickAsObservable()).Subscribe([this](Rx::Unit) {
        onRight_.OnNext(Next());
    }));
    if (auto animator = AnimatorAt(StoryIndex)) animator->SetTrigger("PageIn");
}

std::string StoriesNavigationView::CompleteStoryTag() const {
    return StoryTags::CompleteStory(CurrentTag());
}

const std::string& StoriesNavigationView::CurrentTag() const {
    return Tags()[static_cast<std::size_t>(StoryIndex)];
}

std::shared_ptr<Ui::Animator> StoriesNavigationView::AnimatorAt(int index) const {
    // A negative index turns into a huge unsigned value and so gives no animator either.
    return static_cast<std::size_t>(index) < Animators.size() ? Animators[index] : nullptr;
}

void StoriesNavigationView::PageOut(const std::string& trigger) {
    if (auto animator = AnimatorAt(StoryIndex)) animator->SetTrigger(trigger);
    const auto story = static_cast<std::size_t>(StoryIndex) < Stories.size() ? Stories[StoryIndex] : nullptr;
    // The object is captured now, because StoryIndex already points at the next story when the
    // delay ends.
    pageOuts_.Add(Invoke(AnimationTime, [story] { SetActive(story, false); }));
}

void StoriesNavigationView::PageIn() {
    if (static_cast<std::size_t>(StoryIndex) < Stories.size()) SetActive(Stories[StoryIndex], true);
    if (auto animator = AnimatorAt(StoryIndex)) animator->SetTrigger("PageIn");
}

std::string StoriesNavigationView::Next() {
    // Must run before the index changes, as it works on the story being left. From index 4 the
    // step gives (4 + 1) % 5 = 0.
    PageOut("PageOutNext");
    StoryIndex = (StoryIndex + 1) % kStories;
    PageIn();
    return CurrentTag();
}

std::string StoriesNavigationView::Previous() {
    PageOut("PageOutPrevious");
    // Index 0 wraps to 4; a plain subtraction would give -1.
    StoryIndex = StoryIndex == 0 ? kStories - 1 : StoryIndex - 1;
    PageIn();
    return CurrentTag();
}

void StoriesNavigationView::ReturnToFirst() {
    // Cancels the waiting switch-offs first; one left from the first story would hide it again
    // after PageIn.
    pageOuts_.Clear();
    for (const auto& story : Stories) SetActive(story, false);
    StoryIndex = 0;
    PageIn();
}

}  // namespace Korvane::Tallorin::Stories::Delivery
