/*
 * Checks the two continue popups on small hand-built widget trees. Build gives a view its popup
 * and two buttons, and each test owns the host its objects live in. The first test drives both
 * views through their common base, and the second reads the label with the count filled into its
 * translated text.
 */
#include "Match/Delivery/Engine/ContinueView.h"

#include <gtest/gtest.h>

#include <memory>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Match/Delivery/Engine/VideoContinueView.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {
namespace {

template <class View>
std::shared_ptr<View> Build(Korvane::Engine::Host& host) {
    auto object = host.CreateObject("Continue");
    // Popup and both buttons are assigned before the object is included in the scope, so the
    // wiring is complete by then.
    Korvane::Engine::Host::AssemblyScope scope(host);
    auto view = object->AddComponent<View>();
    view->Popup = object->CreateChild("PopUp");
    view->Popup->SetActive(false);
    view->Continue = view->Popup->CreateChild("Continue")->template AddComponent<Ui::Button>();
    view->Surrender = view->Popup->CreateChild("Surrender")->template AddComponent<Ui::Button>();
    scope.Include(object);
    return view;
}

TEST(ContinueViewsTest, EitherButtonClosesThePopup) {
    Korvane::Engine::Host host;
    const auto free = Build<ContinueView>(host);
    const auto video = Build<VideoContinueView>(host);
    for (ContinuePopupView* view :
         {static_cast<ContinuePopupView*>(free.get()), static_cast<ContinuePopupView*>(video.get())}) {
        // Each pass shows the popup anew, because the click of the pass before has closed it.
        for (const auto* button : {&view->Continue, &view->Surrender}) {
            view->Show();
            EXPECT_TRUE(view->IsShown());
            (*button)->Click();
            EXPECT_FALSE(view->IsShown());
        }
    }
}

TEST(ContinueViewsTest, TheFreeContinuesLeftFollowTheirTranslatedLabel) {
    Korvane::Engine::Host host;
    EngineTranslationClient::TranslatorProvider::InitTranslator("es");
    const auto view = Build<ContinueView>(host);
    view->RemainingAmountText = view->Popup->CreateChild("Remaining")->AddComponent<Ui::Text>();
    view->RemainingContinuesLocalizationKey = "kv3_free_continues_left";
    view->SetRemainingContinues(3);
    EXPECT_EQ(view->RemainingAmountText->GetText(), "Continuaciones gratis: 3");
    // The translator is shared by the whole process, so it is cleared here for the tests that
    // follow.
    EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr);
}

}  // namespace
}  // namespace Korvane::Tallorin::Match::Delivery::Engine
