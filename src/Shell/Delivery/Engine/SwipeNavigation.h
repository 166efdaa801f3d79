#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "Game/Delivery/Engine/UITouchInput.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Animator.h"

namespace Korvane::Tallorin::Shell::Delivery::Engine {

// A slide pager over a row of animated slides with one page dot per slide, paged by code or by horizontal
// swipes on its own object while swiping is on. Kept in this header: the game's tutorial view uses it, and the
// shell's library builds on the game's.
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

    std::size_t CurrentIndex() const { return currentSlide_; }
    bool CurrentIsFirst() const { return currentSlide_ == 0; }
    bool CurrentIsLast() const { return currentSlide_ + 1 == Slides.size(); }
    bool SwipeEnabled() const { return swipeEnable_; }

    void NextSlide() {
        if (!Slides.empty() && !CurrentIsLast()) {
            Trigger(currentSlide_, animationOutNext);
            ++currentSlide_;
            Trigger(currentSlide_, animationIn);
        }
        SetDots(currentSlide_);
    }

    void PreviousSlide() {
        if (!CurrentIsFirst()) {
            Trigger(currentSlide_, animationOutPrevious);
            --currentSlide_;
            Trigger(currentSlide_, animationIn);
        }
        SetDots(currentSlide_);
    }

    // `index` steps forward from the current slide.
    void GoToSlide(std::size_t index) {
        for (std::size_t i = 0; i < index; ++i) NextSlide();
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
};

}  // namespace Korvane::Tallorin::Shell::Delivery::Engine
