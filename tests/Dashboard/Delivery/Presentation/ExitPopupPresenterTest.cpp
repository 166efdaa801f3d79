/*
 * Tests the popup that asks before the application quits. The presenter shows the view through the
 * shared popup presenter; close and background hide it with a fade, while accept hides it and
 * quits. The fixture builds the view by hand with a close time of 0.3 s, and tests click its
 * buttons directly and move the host's time on to watch the fade.
 */
#include "Dashboard/Delivery/Presentation/ExitPopupPresenter.h"

#include <gtest/gtest.h>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Host.h"
#include "Shell/Navigation/PopupPresenter.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {
namespace {

class ExitPopupPresenterTest : public ::testing::Test {
protected:
    ExitPopupPresenterTest() {
        auto root = host.CreateObject("ExitPopup");
        // Inactive while the view's fields are still being filled in.
        root->SetActive(false);
        view = root->AddComponent<Engine::ExitPopupView>();
        view->CloseAnimationTime = 0.3f;
        view->Animator = root->AddComponent<Ui::Animator>();
        view->Background = root->CreateChild("Background")->AddComponent<Ui::Button>();
        view->Accept = root->CreateChild("Accept")->AddComponent<Ui::Button>();
        view->Close = root->CreateChild("Close")->AddComponent<Ui::Button>();
        sounds = host.CreateObject("Sounds")->AddComponent<Shell::Audio::SFXManager>();
        sounds->StandardButton = Source("standard");
        sounds->BackButton = Source("back");
        presenter = std::make_unique<ExitPopupPresenter>(view, popups, sounds);
    }

    std::shared_ptr<Audio::AudioSource> Source(const char* clip) {
        auto source = sounds->Object().AddComponent<Audio::AudioSource>();
        source->SetClip(std::make_shared<Audio::AudioClip>(clip, 0.5f));
        return source;
    }
    // A failed ASSERT leaves only this helper, so the calling test would still go on.
    void Open() {
        presenter->Show().OnNext(Rx::unit);
        ASSERT_TRUE(view->IsShown());
        ASSERT_TRUE(popups->IsPopupActive());
    }

    Korvane::Engine::Host host;
    std::shared_ptr<Engine::ExitPopupView> view;
    std::shared_ptr<Shell::Audio::SFXManager> sounds;
    std::shared_ptr<Shell::Navigation::PopupPresenter> popups = std::make_shared<Shell::Navigation::PopupPresenter>();
    std::unique_ptr<ExitPopupPresenter> presenter;
};

TEST_F(ExitPopupPresenterTest, CloseAndBackgroundOnlyHideThePopupWithTheBackSound) {
    // Both buttons are reached through pointers to members, so one body covers the two.
    for (auto button : {&Engine::ExitPopupView::Close, &Engine::ExitPopupView::Background}) {
        SCOPED_TRACE(button == &Engine::ExitPopupView::Close ? "close" : "background");
        // The count goes on over both rounds, so each is measured from its own start.
        const int backs = sounds->BackButton->Starts();
        Open();
        ((*view).*button)->Click();
        EXPECT_EQ(sounds->BackButton->Starts(), backs + 1);
        EXPECT_FALSE(popups->IsPopupActive());
        EXPECT_TRUE(view->Animator->IsTriggerSet("FadeOut"));
        // 0.2 s is short of the 0.3 s close time, so the view still shows; the second frame brings
        // it to 0.4 s and hides it.
        host.RunFrame(0.2f);
        EXPECT_TRUE(view->IsShown()) << "still fading out";
        host.RunFrame(0.2f);
        EXPECT_FALSE(view->IsShown());
        // A trigger left set would let the next round's check pass without a new fade.
        view->Animator->ResetTrigger("FadeOut");
    }
    EXPECT_FALSE(host.IsQuitting());
    EXPECT_EQ(sounds->StandardButton->Starts(), 0);
}

TEST_F(ExitPopupPresenterTest, AcceptHidesThePopupAndQuitsTheApplication) {
    int quits = 0;
    auto quitting = host.Application().OnQuitting().Subscribe([&](Rx::Unit) {
        ++quits;
        // Runs during the click, so it sees whether the popup was already gone when the quit
        // began.
        EXPECT_FALSE(popups->IsPopupActive()) << "hidden first";
    });
    Open();
    view->Accept->Click();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(host.IsQuitting());
    EXPECT_EQ(sounds->StandardButton->Starts(), 1);
    EXPECT_EQ(sounds->BackButton->Starts(), 0);
    quitting.Dispose();
}

TEST_F(ExitPopupPresenterTest, ShowingAgainWhileItFadesOutKeepsItOpen) {
    Open();
    view->Close->Click();
    Open();
    // 0.5 s is past the 0.3 s close time, so a hide still pending from the first close would show
    // here.
    host.RunFrame(0.5f);
    EXPECT_TRUE(view->IsShown());
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
