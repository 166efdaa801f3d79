/*
 * Drives the offer bundle popup and the in-app message popup through fake buttons, labels and
 * animators held by a test host. For the bundle, a populated product travels from the presenter to
 * the labels, and a Buy press sends it out again as a purchase, with a sound and the busy overlay.
 * The message popup is tested on its view alone, which shows the text, reports the accepted bundle
 * and fades out. Time passes only through host.RunFrame, so a fade finishes exactly when a test
 * steps far enough.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Metagame/Delivery/Engine/InAppMessagePopupView.h"
#include "Metagame/Delivery/Presentation/OfferBundlePresenter.h"
#include "Metagame/Delivery/ShopScene.h"
#include "Support/Recorder.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Metagame::Delivery::Presentation {
namespace {

namespace Dto = Domain::Services::Dto;

// Keeps the calls in order, so a test can tell that opening the popup hides the home particles and
// closing it brings them back.
class RecordingHomeEvents final : public HomeEvents {
public:
    void ShowHomeEvent() override { log.push_back("show"); }
    void HideHomeEvent() override { log.push_back("hide"); }
    std::vector<std::string> log;
};

// The double score quantity stays at 1 while coins and mark word vary, so a label's text reveals
// which item its number was taken from.
Dto::IapProduct Bundle(std::int32_t coins, std::int32_t powerUps, double price) {
    return {"bundle_offer", "store.bundle_offer", price,
            std::make_shared<const std::vector<Dto::ProductItem>>(
                std::vector<Dto::ProductItem>{{"coins", coins}, {"double score", 1}, {"mark word", powerUps}})};
}

// The home tab's offer popup, which fades out in a quarter of a second.
class OfferBundlePresenterTest : public ::testing::Test {
protected:
    OfferBundlePresenterTest() {
        auto root = host.CreateObject("OfferBundle");
        view = root->AddComponent<Engine::OfferBundlePopupView>();
        view->ExitTime = 0.25f;
        view->Animator = root->AddComponent<Ui::Animator>();
        view->PopUp = root->CreateChild("PopUp");
        // The popup starts closed, so Open() turns true only after the presenter has shown it.
        view->PopUp->SetActive(false);
        view->CloseButton = view->PopUp->CreateChild("Close")->AddComponent<Ui::Button>();
        view->BackgroundInput = view->PopUp->AddComponent<Ui::Button>();
        view->BuyOfferBundle = view->PopUp->CreateChild("Buy")->AddComponent<Ui::Button>();
        // The loop goes over the addresses of the view's fields, because it has to assign a new
        // label to each rather than change a copy.
        for (auto* text : {&view->BundlePrice, &view->CoinsAmount, &view->DoubleScoreAmount, &view->MarkWordAmount,
                           &view->SuggestWordAmount, &view->TimeFreezeAmount, &view->GrantWordAmount}) {
            *text = view->PopUp->CreateChild("Text")->AddComponent<Ui::Text>();
        }
        // Built last, once the view handed to it has all its buttons and labels in place.
        presenter = std::make_unique<OfferBundlePresenter>(confirmed.AsObservable(), view, popups, busy, sounds,
                                                           particles);
        bought.Attach(presenter->OnBuyOfferBundle());
    }

    bool Open() const { return view->PopUp->ActiveInHierarchy(); }

    // Members are destroyed in reverse order: the recorder goes before the presenter it listens
    // to, and the host outlives what was created in it. Keep the host first when adding members.
    Korvane::Engine::Host host;
    std::shared_ptr<Engine::OfferBundlePopupView> view;
    Rx::Subject<Rx::Unit> confirmed;
    std::shared_ptr<Tallorin::Testing::FakePopupPresenter> popups =
        std::make_shared<Tallorin::Testing::FakePopupPresenter>();
    std::shared_ptr<Testing::RecordingBusyScreen> busy = std::make_shared<Testing::RecordingBusyScreen>();
    std::shared_ptr<Shell::Audio::SFXManager> sounds = Testing::MakeSounds(host);
    std::shared_ptr<RecordingHomeEvents> particles = std::make_shared<RecordingHomeEvents>();
    std::unique_ptr<OfferBundlePresenter> presenter;
    Korvane::Testing::Recorder<Dto::IncomingIap> bought;
};

TEST_F(OfferBundlePresenterTest, ThePopupShowsTheFirstBundlesCoinsAndItsPowerUpsForEachKind) {
    // Only the first bundle counts; the second has 5 coins, 5 power-ups and another price, so any
    // mix-up shows in the labels.
    presenter->PopulateOfferBundlePopUp({Bundle(1000, 3, 4.99), Bundle(5, 5, 1.0)});
    EXPECT_EQ(view->CoinsAmount->GetText(), "1000");
    // All five labels read 3, the mark word quantity, although the bundle's double score item is 1
    // and it has no item for the other three kinds. One number stands for every power-up kind.
    for (const auto& text : {view->DoubleScoreAmount, view->MarkWordAmount, view->SuggestWordAmount,
                             view->TimeFreezeAmount, view->GrantWordAmount}) {
        EXPECT_EQ(text->GetText(), "3");
    }
    EXPECT_EQ(view->BundlePrice->GetText(), "$ 4.99");
}

TEST_F(OfferBundlePresenterTest, ABuyPressBuysTheShownBundleFromTheDashboard) {
    presenter->PopulateOfferBundlePopUp({Bundle(1000, 3, 4.99)});
    presenter->ShowOfferBundlePopUp();
    EXPECT_TRUE(Open());
    EXPECT_EQ(particles->log, (std::vector<std::string>{"hide"}));
    view->BuyOfferBundle->Click();
    ASSERT_EQ(bought.Values().size(), 1u);
    EXPECT_EQ(bought.Values()[0].IapProduct.Id, "bundle_offer");
    EXPECT_EQ(bought.Values()[0].IapProduct.CoinsQuantity(), 1000);
    EXPECT_EQ(bought.Values()[0].BoughtFrom, Dto::IapBoughtFrom::Dashboard);
    EXPECT_EQ(sounds->Purchase->Starts(), 1);
    // The overlay stays up after the press, until the purchase is confirmed or HideBusyScreen is
    // called.
    EXPECT_TRUE(busy->shown);
}

// The popup can be opened before a bundle has been populated. A press then has nothing to sell, so
// it must not raise the overlay either, since no purchase would follow to take it down.
TEST_F(OfferBundlePresenterTest, ABuyPressBeforeAnyBundleDoesNothing) {
    presenter->ShowOfferBundlePopUp();
    view->BuyOfferBundle->Click();
    EXPECT_TRUE(bought.Values().empty());
    EXPECT_EQ(sounds->Purchase->Starts(), 0);
    EXPECT_EQ(busy->shows, 0);
}

TEST_F(OfferBundlePresenterTest, AConfirmedBundleAndAClosingPressBothCloseThePopupWithTheBackSound) {
    // The three ways of closing share every check but one: busyHides is 1 for the confirmed
    // purchase, which ends the busy overlay, and 0 for the two presses, which never raised it.
    struct Case {
        const char* name;
        std::function<void()> act;
        int busyHides;
    };
    const Case cases[] = {
        {"a confirmed bundle", [&] { confirmed.OnNext(Rx::unit); }, 1},
        {"the close button", [&] { view->CloseButton->Click(); }, 0},
        {"the background", [&] { view->BackgroundInput->Click(); }, 0},
    };
    // All cases run on the same fixture, so the sound's start count keeps growing: 1, 2, then 3.
    int backSounds = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter->ShowOfferBundlePopUp();
        // Drops the "hide" logged by opening, leaving just what the close itself logs.
        particles->log.clear();
        const int hides = busy->hides;
        c.act();
        EXPECT_EQ(sounds->BackButton->Starts(), ++backSounds);
        EXPECT_EQ(particles->log, (std::vector<std::string>{"show"}));
        EXPECT_EQ(busy->hides - hides, c.busyHides);
        EXPECT_EQ(view->Animator->TriggerHistory().back(), "FadeOut");
        // One frame of 0.25 seconds equals ExitTime, so the fade ends within it. The popup must
        // then also have given up its place as the current one.
        host.RunFrame(0.25f);
        EXPECT_FALSE(Open());
        EXPECT_EQ(popups->current, nullptr);
    }
}

TEST_F(OfferBundlePresenterTest, AFailedPurchaseHidesTheOverlayAndLeavesThePopupOpen) {
    presenter->PopulateOfferBundlePopUp({Bundle(1000, 3, 4.99)});
    presenter->ShowOfferBundlePopUp();
    view->BuyOfferBundle->Click();
    // Stands for the failure path: the overlay goes, but no confirmation arrives.
    presenter->HideBusyScreen();
    EXPECT_FALSE(busy->shown);
    // A full second is four times the 0.25 second fade, so a close started by mistake would have
    // finished by now.
    host.RunFrame(1.0f);
    EXPECT_TRUE(Open());
}

// A 1x1 PNG's signature and header.
const std::vector<unsigned char> png = {0x89, 'P',  'N',  'G',  '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                        0,    0,    0,    1,    0,    0,    0,    1,    8, 6, 0, 0,  0,   0x1f, 0x15, 0xc4,
                                        0x89};

// Unlike the offer popup, which toggles a child panel, this view shows and hides its own object.
// That object therefore starts inactive, after all its parts have been wired.
class InAppMessagePopupTest : public ::testing::Test {
protected:
    InAppMessagePopupTest() {
        auto root = host.CreateObject("InAppMessage");
        view = root->AddComponent<Engine::InAppMessagePopupView>();
        view->Close = root->CreateChild("Close")->AddComponent<Ui::Button>();
        view->Accept = root->CreateChild("Accept")->AddComponent<Ui::Button>();
        view->Image = root->CreateChild("Image")->AddComponent<Ui::RawImage>();
        for (auto* text : {&view->Title, &view->Message, &view->ButtonMessage}) {
            *text = root->CreateChild("Text")->AddComponent<Ui::Text>();
        }
        view->Animator = root->AddComponent<Ui::Animator>();
        view->CloseAnimationTimer = 0.5f;
        root->SetActive(false);
    }

    Korvane::Engine::Host host;
    std::shared_ptr<Engine::InAppMessagePopupView> view;
};

TEST_F(InAppMessagePopupTest, ThePopupShowsTheMessageAndItsAcceptanceNamesTheBundle) {
    view->Show();
    // Two buttons are sent, and the label takes the text of the first, "Buy now"; "Later" is not
    // shown.
    view->Populate({"Sale", "Coins for less", "bundle_sale", "https://img", {{1, "Buy now"}, {2, "Later"}}});
    EXPECT_EQ(view->Title->GetText(), "Sale");
    EXPECT_EQ(view->Message->GetText(), "Coins for less");
    EXPECT_EQ(view->ButtonMessage->GetText(), "Buy now");
    Korvane::Testing::Recorder<std::string> accepted(view->OnAccept());
    // A second listener checks that one press reaches every subscriber, not just the first.
    Korvane::Testing::Recorder<std::string> alsoAccepted(view->OnAccept());
    Korvane::Testing::Recorder<Rx::Unit> closed(view->OnClose());
    view->Accept->Click();
    view->Close->Click();
    // Accept and Close were both pressed, yet a single bundle id arrives, so closing does not
    // count as accepting.
    EXPECT_EQ(accepted.Values(), (std::vector<std::string>{"bundle_sale"}));
    EXPECT_EQ(alsoAccepted.Values(), accepted.Values());
    EXPECT_EQ(closed.Values().size(), 1u);
}

// With an empty button list there is no first text to take, so the label keeps what it had, while
// the bundle id is still updated.
TEST_F(InAppMessagePopupTest, AMessageWithoutButtonsKeepsTheButtonsText) {
    view->ButtonMessage->SetText("OK");
    view->Populate({"Title", "Text", "bundle_a", "", {}});
    EXPECT_EQ(view->ButtonMessage->GetText(), "OK");
    EXPECT_EQ(view->BundleId(), "bundle_a");
}

TEST_F(InAppMessagePopupTest, ThePopupFadesOutBeforeItCloses) {
    view->Show();
    EXPECT_TRUE(view->Object().ActiveInHierarchy());
    view->Hide();
    EXPECT_EQ(view->Animator->TriggerHistory().back(), "FadeOut");
    // Half of the 0.5 second fade has passed, so the object must still be active; the next equal
    // step completes it.
    host.RunFrame(0.25f);
    EXPECT_TRUE(view->Object().ActiveInHierarchy());
    host.RunFrame(0.25f);
    EXPECT_FALSE(view->Object().ActiveInHierarchy());
}

TEST_F(InAppMessagePopupTest, OnlyImageBytesReplaceThePicture) {
    EXPECT_TRUE(view->LoadImage(png));
    ASSERT_NE(view->Image->Texture(), nullptr);
    EXPECT_EQ(view->Image->Texture()->Width(), 1);
    const auto shown = view->Image->Texture();
    // Bytes that are not an image give false and leave the very same texture in place, so a bad
    // download cannot blank a picture already shown.
    EXPECT_FALSE(view->LoadImage({'n', 'o', 't'}));
    EXPECT_EQ(view->Image->Texture(), shown);
}

}  // namespace
}  // namespace Korvane::Tallorin::Metagame::Delivery::Presentation
