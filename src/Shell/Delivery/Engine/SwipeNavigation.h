#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "Common/Game/UITouchInput.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"

namespace Korvane::Tallorin::Shell::Delivery::Engine {

// A slide pager over a row of animated slides with one page dot per slide, paged by code or by horizontal
// swipes on its own object while swiping is on; it reports every page move, whether the last slide is current,
// and a forward move asked on the last slide (a swipe past it). Kept in this header: it stands on the game's touch
// input, and the game's tutorial view uses it, while the shell's library sits below the game's.
class SwipeNavigation final : public Korvane::Engine::Component {
public:
    static constexpr const char* animationIn = "PageIn";
    static constexpr const char* animationOutNext = "PageOutNext";
    static constexpr const char* animationOutPrevious = "PageOutPrevious";

    // Scene settings.
    // Horizontal distance in pixels that a drag must exceed to be a swipe.
    float SwipeThreshold = 50.0f;
    std::vector<std::shared_ptr<Ui::Animator>> Slides;
    std::vector<std::shared_ptr<Korvane::Engine::GameObject>> NavigationDots;
    // Holds the dots; shown only while swiping is on.
    std::shared_ptr<Korvane::Engine::GameObject> DotsContainer;
    // Whether a swipe past the last slide also plays the last slide's leave animation.
    bool CanSwipeLastPage = false;

    // Every page move asked, also one that changes no slide.
    Rx::Observable<Rx::Unit> OnChangeSlide() const { return onChangeSlide_.AsObservable(); }
    // A forward move asked while the last slide was already current.
    Rx::Observable<Rx::Unit> OnSwipeOnLastPage() const { return onSwipeOnLastPage_.AsObservable(); }
    // After each move: whether the current slide is the last.
    Rx::Observable<bool> OnLastPage() const { return onLastPage_.AsObservable(); }

    std::size_t CurrentIndex() const { return currentSlide_; }
    bool CurrentIsFirst() const { return currentSlide_ == 0; }
    bool CurrentIsLast() const { return currentSlide_ + 1 == Slides.size(); }
    bool SwipeEnabled() const { return swipeEnable_; }

    // Arriving at the last slide is no swipe past it; the next forward move there is.
    void NextSlide() {
        onChangeSlide_.OnNext(Rx::unit);
        if (!Slides.empty() && !CurrentIsLast()) {
            Trigger(currentSlide_, animationOutNext);
            ++currentSlide_;
            Trigger(currentSlide_, animationIn);
        }
        if (CurrentIsLast() && alreadyInLastPanel_) {
            onSwipeOnLastPage_.OnNext(Rx::unit);
            if (CanSwipeLastPage) Trigger(currentSlide_, animationOutNext);
        }
        alreadyInLastPanel_ = CurrentIsLast();
        onLastPage_.OnNext(alreadyInLastPanel_);
        SetDots(currentSlide_);
    }

    void PreviousSlide() {
        onChangeSlide_.OnNext(Rx::unit);
        if (!CurrentIsFirst()) {
            Trigger(currentSlide_, animationOutPrevious);
            Trigger(currentSlide_ - 1, animationIn);
            --currentSlide_;
        }
        SetDots(currentSlide_);
        alreadyInLastPanel_ = false;
        onLastPage_.OnNext(false);
    }

    // `index` steps forward from the current slide.
    void GoToSlide(std::size_t index) {
        for (std::size_t i = 0; i < index; ++i) NextSlide();
    }

    // Back to the first slide: every other slide leaves backwards, only the first dot shows.
    void GoToFirst() {
        for (std::size_t slide = 1; slide < Slides.size(); ++slide) Trigger(slide, animationOutPrevious);
        SetDots(0);
        currentSlide_ = 0;
        Trigger(0, animationIn);
    }

    void TurnOffAllSlides() {
        for (std::size_t slide = 0; slide < Slides.size(); ++slide) Trigger(slide, animationOutPrevious);
    }

    void EnableSwipe() { SetSwipe(true); }
    void DisableSwipe() { SetSwipe(false); }

    void SetDots(std::size_t index) {
        for (const auto& dot : NavigationDots) {
            if (dot) dot->SetActive(false);
        }
        if (index < NavigationDots.size() && NavigationDots[index]) NavigationDots[index]->SetActive(true);
    }

protected:
    void OnEnable() override {
        currentSlide_ = 0;
        Trigger(0, animationIn);
        SetDots(0);
    }

    void Start() override {
        std::weak_ptr<SwipeNavigation> weak = WeakFromThis<SwipeNavigation>();
        using Touch = Game::Delivery::Engine::UITouchInput;
        Korvane::Engine::AddTo(Touch::OnTouchDown(Object()).Subscribe([weak](const Ui::PointerEventData& touch) {
            auto self = weak.lock();
            if (self && self->swipeEnable_) self->mouseX_ = touch.position.x;
        }),
                               *this);
        Korvane::Engine::AddTo(Touch::OnTouchUp(Object()).Subscribe([weak](const Ui::PointerEventData& touch) {
            auto self = weak.lock();
            if (self && self->swipeEnable_) self->Swipe(touch.position.x);
        }),
                               *this);
    }

private:
    void Swipe(float x) {
        if (std::abs(x - mouseX_) <= SwipeThreshold) return;
        if (x < mouseX_) {
            NextSlide();  // the finger moved left
        } else {
            PreviousSlide();
        }
    }

    void SetSwipe(bool enabled) {
        swipeEnable_ = enabled;
        if (DotsContainer) DotsContainer->SetActive(enabled);
    }

    void Trigger(std::size_t slide, const char* trigger) const {
        if (slide < Slides.size() && Slides[slide]) Slides[slide]->SetTrigger(trigger);
    }

    std::size_t currentSlide_ = 0;
    float mouseX_ = 0.0f;
    bool swipeEnable_ = false;
    // The last move left the last slide current.
    bool alreadyInLastPanel_ = false;
    Rx::Subject<Rx::Unit> onChangeSlide_;
    Rx::Subject<Rx::Unit> onSwipeOnLastPage_;
    Rx::Subject<bool> onLastPage_;
};

}  // namespace Korvane::Tallorin::Shell::Delivery::Engine
