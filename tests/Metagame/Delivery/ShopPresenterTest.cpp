/*
 * Runs the shop presenter between the assembled shop scene and recording fakes for the busy
 * screen, popups, back key and removal of ads. A press on one of the scene's buttons goes in, and
 * the trade requests, purchases and back events that the presenter sends out are kept by
 * recorders. The outcome is played back by hand, through the traded subject for power-ups and
 * through TransactionSuccessful for purchases. An accepted press therefore leaves the busy screen
 * up until the test delivers its outcome. A catalogue has to be populated before the buttons that
 * sell from it can do anything.
 */
#include "Metagame/Delivery/Presentation/ShopPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Metagame/Delivery/Engine/PriceText.h"
#include "Metagame/Delivery/ShopScene.h"
#include "Metagame/Fakes.h"
#include "Support/Recorder.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Metagame::Delivery::Presentation {
namespace {

namespace Dto = Domain::Services::Dto;
using Dto::IapBoughtFrom;
using Dto::IapProduct;
using Dto::IncomingIap;
using Dto::PowerUp;
using Dto::PowerUpBundle;
using Dto::PowerUpProduct;
using Dto::TradeRequest;

// Makes a store product whose items start with its coins. Without power-ups the second item is
// left out rather than added with an amount of 0, while a coin amount of 0 still gets its item, as
// for the removal of ads.
IapProduct Pack(const std::string& id, double price, std::int32_t coins, std::int32_t powerUps = 0) {
    std::vector<Dto::ProductItem> items{{"coins", coins}};
    if (powerUps > 0) items.push_back({"mark word", powerUps});
    return {id, "store." + id, price, std::make_shared<const std::vector<Dto::ProductItem>>(std::move(items))};
}

// Uneven on purpose for the tests below: mark words come in 1, 3 and 5, double scores in 1 and 3
// with the 3 paid in gems, time freeze as a single, grant words as a 5, and suggest words not at
// all. The entry at index 3 is the single double score, which one test reprices.
const std::vector<PowerUpProduct> catalogue = {
    {"mark_word", 100, 1, "coins"},         {"mark_word_3", 250, 3, "coins"},      {"mark_word_5", 400, 5, "coins"},
    {"double_score", 120, 1, "coins"},      {"time_freeze", 80, 1, "coins"},       {"double_score_3", 300, 3, "gems"},
    {"grant_words_5", 900, 5, "coins"},
};

class ShopPresenterTest : public ::testing::Test {
protected:
    ShopPresenterTest() { Build(); }

    void Build() {
        // The old presenter has to be gone before the new one is built on the same scene.
        // Assigning alone would construct the new one first and destroy the old one after it, so
        // both would be attached to the buttons for a while.
        presenter.reset();
        presenter = std::make_unique<ShopPresenter>(traded.AsObservable(), scene.shop, scene.pager, scene.resources,
                                                    busy, popups, back, sounds, adsDisabler);
        trades.Attach(presenter->OnTradePowerUp());
        successes.Attach(presenter->OnTradePowerUpSuccessful());
        // The three kinds of purchase go into one recorder, so their order across buttons can be
        // checked too.
        purchases.Attach(presenter->OnBuyCoins().Merge(presenter->OnBuyOfferBundle(), presenter->OnBuyAdsFree()));
        backs.Attach(presenter->OnProcessBack());
    }
    void Coins(std::int32_t amount) { presenter->UpdateCoins(amount); }
    // Counts starts rather than asking whether the sound is playing, so a sound started twice by
    // one press would show.
    int PurchaseSounds() const { return sounds->Purchase->Starts(); }
    bool CoinFeedbackPlaying() const { return scene.resources->CoinsFeedback->FeedbackAnimation->ActiveInHierarchy(); }
    bool PopupOpen() const { return scene.shop->TransactionSuccessfulPopup->IsActive(); }

    // Members are built from top to bottom and destroyed in reverse. The scene needs the host, and
    // the presenter must come after the scene and the fakes it is given, so that it goes before
    // them. The constructor's Build runs once they all exist.
    Korvane::Engine::Host host;
    Testing::ShopScene scene{host};
    Rx::Subject<Dto::UserResources> traded;
    std::shared_ptr<Testing::RecordingBusyScreen> busy = std::make_shared<Testing::RecordingBusyScreen>();
    std::shared_ptr<Tallorin::Testing::FakePopupPresenter> popups =
        std::make_shared<Tallorin::Testing::FakePopupPresenter>();
    std::shared_ptr<Testing::ScriptedBackKey> back = std::make_shared<Testing::ScriptedBackKey>();
    std::shared_ptr<Shell::Audio::SFXManager> sounds = Testing::MakeSounds(host);
    std::shared_ptr<Testing::FakeAdsDisabler> adsDisabler = std::make_shared<Testing::FakeAdsDisabler>();
    std::unique_ptr<ShopPresenter> presenter;
    Korvane::Testing::Recorder<TradeRequest> trades;
    Korvane::Testing::Recorder<PowerUpBundle> successes;
    Korvane::Testing::Recorder<IncomingIap> purchases;
    Korvane::Testing::Recorder<Rx::Unit> backs;
};

TEST_F(ShopPresenterTest, APowerUpPressTradesOnlyWhenTheBalanceLabelCoversThePriceShown) {
    presenter->PopulatePowerUps(catalogue);
    // Ten coins short of the mark word's 100.
    Coins(90);
    scene.shop->MarkWordBundle->BuyPowerUp->Click();
    EXPECT_TRUE(trades.Values().empty());
    EXPECT_EQ(PurchaseSounds(), 0);
    // A refused press must leave the busy screen down: no request went out, so no result would
    // come to take it away.
    EXPECT_EQ(busy->shows, 0);
    // Instead of trading, the press sends the list on its way to the coin packs.
    EXPECT_TRUE(scene.pager->IsScrolling());

    // Exactly the price is enough, since the balance is allowed to reach 0.
    Coins(100);
    scene.shop->MarkWordBundle->BuyPowerUp->Click();
    EXPECT_EQ(trades.Values(), (std::vector<TradeRequest>{{"mark_word", "coins"}}));
    EXPECT_EQ(PurchaseSounds(), 1);
    EXPECT_TRUE(busy->shown);
}

TEST_F(ShopPresenterTest, TheSufficiencyTestUsesThePriceOfTheLatestCatalogue) {
    presenter->PopulatePowerUps(catalogue);
    // 150 lies between the two prices of the double score, 120 and 200, so the catalogue in force
    // decides whether the press trades.
    Coins(150);
    auto dearer = catalogue;
    dearer[3].Price = 200;
    presenter->PopulatePowerUps(dearer);
    scene.shop->DoubleScoreBundle->BuyPowerUp->Click();
    EXPECT_TRUE(trades.Values().empty());
    // With the balance untouched, going back to the price of 120 makes the same press succeed. A
    // price kept from an earlier catalogue would fail one half of the test or the other.
    presenter->PopulatePowerUps(catalogue);
    scene.shop->DoubleScoreBundle->BuyPowerUp->Click();
    EXPECT_EQ(trades.Values(), (std::vector<TradeRequest>{{"double_score", "coins"}}));
}

TEST_F(ShopPresenterTest, RowsShowTheProductsWhoseIdStartsWithTheRowsId) {
    // Each row picks its products by the start of their id and fills its labels in the order
    // found. The id mark_word thus matches mark_word, mark_word_3 and mark_word_5, which give 100,
    // 250 and 400.
    presenter->PopulatePowerUps(catalogue);
    const auto& mark = *scene.shop->MarkWordBundle;
    EXPECT_EQ(mark.BundlePrice->GetText(), "100");
    EXPECT_EQ(mark.BundlePriceX3->GetText(), "250");
    EXPECT_EQ(mark.BundlePriceX5->GetText(), "400");
    EXPECT_EQ(mark.BundleAmountX5->GetText(), "5");
    const auto& doubled = *scene.shop->DoubleScoreBundle;
    EXPECT_EQ(doubled.BundlePrice->GetText(), "120");
    // Paid in gems, yet the label shows the bare number. The currency matters for the trade and
    // not for the text.
    EXPECT_EQ(doubled.BundlePriceX3->GetText(), "300");
    // Labels without a product keep what they showed: nothing before the first catalogue.
    EXPECT_EQ(doubled.BundlePriceX5->GetText(), "");
    // The grant-words row has only its x5 product, which the first label shows.
    EXPECT_EQ(scene.shop->GrantWordsBundle->BundlePrice->GetText(), "900");
    EXPECT_EQ(scene.shop->TimeFreezeBundle->BundlePrice->GetText(), "80");
    EXPECT_EQ(scene.shop->SuggestWordsBundle->BundlePrice->GetText(), "");
}

TEST_F(ShopPresenterTest, ATradeUsesThePaymentMethodOfTheProductWithThePressedId) {
    presenter->PopulatePowerUps(catalogue);
    Coins(1000);
    scene.shop->DoubleScoreBundle->BuyPowerUpX3->Click();
    // The request names the product and its currency, both looked up by the id of the pressed
    // button: gems here, although the row's single is paid in coins.
    EXPECT_EQ(trades.Values(), (std::vector<TradeRequest>{{"double_score_3", "gems"}}));
    // The result is an empty set of resources, so the price, amount and kind in the success below
    // must come from the product that was pressed.
    traded.OnNext({});
    EXPECT_EQ(successes.Values(), (std::vector<PowerUpBundle>{{"double_score_3", 300, 3, PowerUp::DoubleScore}}));
    EXPECT_FALSE(busy->shown);
}

TEST_F(ShopPresenterTest, APressThatMakesNoTradeRequestDoesNothing) {
    Coins(0);
    SCOPED_TRACE("before the catalogue");
    scene.shop->MarkWordBundle->BuyPowerUpX3->Click();
    // With a balance of 0, a known product would have sent the list to the coins. A product that
    // can't be found is no shortfall, so the list stays where it is.
    EXPECT_FALSE(scene.ScrolledToCoins());
    presenter->PopulatePowerUps(catalogue);
    // Plenty of coins rules out the balance as the reason why the next press does nothing.
    Coins(1000);
    SCOPED_TRACE("an id without a product");
    scene.shop->SuggestWordsBundle->BuyPowerUp->Click();
    EXPECT_TRUE(trades.Values().empty());
    EXPECT_EQ(PurchaseSounds(), 0);
    EXPECT_EQ(busy->shows, 0);
}

TEST_F(ShopPresenterTest, CoinPacksAreShownByTheirCoinsAndEachButtonBuysItsPack) {
    // Handed over out of order on purpose, since the shelf sorts the packs by their coins.
    presenter->PopulateCoins({Pack("coinpack_500", 4.99, 500), Pack("coinpack_100", 0.99, 100),
                              Pack("coinpack_1000", 9.99, 1000)});
    const auto& quantities = scene.shop->CoinQuantities;
    EXPECT_EQ(quantities[0]->GetText(), "100");
    EXPECT_EQ(quantities[1]->GetText(), "500");
    EXPECT_EQ(quantities[2]->GetText(), "1000");
    EXPECT_EQ(scene.shop->CoinPrices[1]->GetText(), "$ 4.99");
    scene.shop->BuyCoinsButtons[1]->Click();
    ASSERT_EQ(purchases.Values().size(), 1u);
    // The second button sells the second pack on the shelf, 500 coins. Going by the order of the
    // catalogue it would have bought the pack of 100.
    EXPECT_EQ(purchases.Values()[0].IapProduct.Id, "coinpack_500");
    EXPECT_EQ(purchases.Values()[0].BoughtFrom, IapBoughtFrom::Shop);
    EXPECT_EQ(PurchaseSounds(), 1);
    EXPECT_TRUE(busy->shown);
}

TEST_F(ShopPresenterTest, ACoinButtonWithoutAPackAndAnOfferButtonWithoutAProductDoNothing) {
    // One pack fills the first slot and leaves the others without a product. The bundle and the
    // removal of ads haven't been populated at all.
    presenter->PopulateCoins({Pack("coinpack_100", 0.99, 100)});
    EXPECT_EQ(scene.shop->CoinQuantities[1]->GetText(), "");
    scene.shop->BuyCoinsButtons[1]->Click();
    scene.shop->BuyOfferBundleButton->Click();
    scene.shop->BuyAdsFreeButton->Click();
    EXPECT_TRUE(purchases.Values().empty());
    EXPECT_EQ(PurchaseSounds(), 0);
    // As with a refused trade, a busy screen raised without a purchase would have no outcome to
    // close it.
    EXPECT_EQ(busy->shows, 0);
}

TEST_F(ShopPresenterTest, PricesAreTheCataloguesDecimalAfterADollarSign) {
    // Trailing zeros and a bare decimal point are dropped, so 10.0 gives 10, and thousands get no
    // separator. 0.1 + 0.2 is slightly more than 0.3 as a double, so the price has to be rounded
    // before it is written out.
    const std::pair<double, const char*> cases[] = {
        {4.99, "$ 4.99"}, {10.0, "$ 10"}, {19.990, "$ 19.99"}, {0.1 + 0.2, "$ 0.3"}, {1234.5, "$ 1234.5"},
        {0.0, "$ 0"},     {0.05, "$ 0.05"},
    };
    for (const auto& [price, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Engine::PriceText(price), text);
    }
}

TEST_F(ShopPresenterTest, TheOfferBundleAndTheAdsFreeOfferShowTheirProducts) {
    // The shop has room for one offer, so the first bundle is shown and sold and the second is
    // passed over.
    presenter->PopulateBundles({Pack("bundle_1", 7.99, 1000, 3), Pack("bundle_2", 1.0, 5, 1)});
    EXPECT_EQ(scene.shop->OfferBundleCoinsQuantity->GetText(), "x1000");
    EXPECT_EQ(scene.shop->OfferBundlePowerUpsQuantity->GetText(), "x3");
    EXPECT_EQ(scene.shop->OfferBundlePrice->GetText(), "$ 7.99");
    presenter->PopulateAdsFree({Pack("ads_free", 2.49, 0)});
    EXPECT_EQ(scene.shop->AdsFreePrice->GetText(), "$ 2.49");
    scene.shop->BuyOfferBundleButton->Click();
    scene.shop->BuyAdsFreeButton->Click();
    ASSERT_EQ(purchases.Values().size(), 2u);
    EXPECT_EQ(purchases.Values()[0].IapProduct.Id, "bundle_1");
    EXPECT_EQ(purchases.Values()[1].IapProduct.Id, "ads_free");
    // Neither purchase has been answered, yet each press raises the busy screen anew.
    EXPECT_EQ(busy->shows, 2);
}

TEST_F(ShopPresenterTest, TheAdsFreeOfferIsGoneOnceTheRemovalOfAdsIsOwned) {
    EXPECT_TRUE(scene.shop->AdsFreeOffer->ActiveInHierarchy());
    adsDisabler->adsFree = true;
    // The flag alone changes nothing on screen. The offer goes when the presenter is told to look
    // at it again.
    presenter->PresentAdsFree();
    EXPECT_FALSE(scene.shop->AdsFreeOffer->ActiveInHierarchy());
    // The offer is already hidden here, so this checks that a newly built presenter does not bring
    // it back.
    Build();
    EXPECT_FALSE(scene.shop->AdsFreeOffer->ActiveInHierarchy());
}

TEST_F(ShopPresenterTest, AConfirmedPurchaseShowsThatPurchasesCoinsAndTheConfirmation) {
    presenter->PopulateCoins({Pack("coinpack_500", 4.99, 500)});
    presenter->PopulateBundles({Pack("bundle_1", 7.99, 1000, 3)});
    presenter->PopulateAdsFree({Pack("ads_free", 2.49, 0)});
    struct Case {
        const char* name;
        std::shared_ptr<Ui::Button> button;
        bool feedback;
        const char* amount;
    };
    // The cases share one scene and have to run in this order. The removal of ads brings no coins,
    // so its feedback stays still and the label keeps the +1000 that the bundle before it left
    // there.
    const Case cases[] = {
        {"a coin pack", scene.shop->BuyCoinsButtons[0], true, "+500"},
        {"an offer bundle", scene.shop->BuyOfferBundleButton, true, "+1000"},
        {"the removal of ads", scene.shop->BuyAdsFreeButton, false, "+1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.button->Click();
        EXPECT_TRUE(busy->shown);
        // The confirmation carries no product, so the amount shown has to come from the press
        // before it.
        presenter->TransactionSuccessful().OnNext(Rx::unit);
        EXPECT_FALSE(busy->shown);
        EXPECT_EQ(CoinFeedbackPlaying(), c.feedback);
        EXPECT_EQ(scene.resources->CoinsFeedback->Amount->GetText(), c.amount);
        EXPECT_TRUE(PopupOpen());
        scene.shop->TransactionSuccessfulPopup->Accept->Click();
        // Half a second covers both the bought clip of 0.5 s and the confirmation's fade of 0.25
        // s, so the next case starts from rest.
        host.RunFrame(0.5f);
        EXPECT_FALSE(PopupOpen());
        EXPECT_FALSE(CoinFeedbackPlaying());
    }
}

TEST_F(ShopPresenterTest, TheBackKeyLeavesTheShopOnlyWithoutAnOpenPopup) {
    // While the shop is hidden the key belongs to another screen, and the presenter must not
    // report it.
    scene.shop->Hide();
    back->Press();
    EXPECT_TRUE(backs.Values().empty());
    scene.shop->Show();
    back->Press();
    EXPECT_EQ(backs.Values().size(), 1u);

    presenter->TransactionSuccessful().OnNext(Rx::unit);
    ASSERT_TRUE(PopupOpen());
    // With the confirmation open the key closes that and goes no further, so the count of back
    // events stays at 1.
    back->Press();
    EXPECT_EQ(backs.Values().size(), 1u);
    EXPECT_EQ(popups->hidden, 1);
    // The popup counts as open until its fade of 0.25 s has run. After that the key leaves the
    // shop again.
    host.RunFrame(0.25f);
    EXPECT_FALSE(PopupOpen());
    back->Press();
    EXPECT_EQ(backs.Values().size(), 2u);
}

TEST_F(ShopPresenterTest, TheRewardPanelComesUpAroundAClaimAndTheShortcutsRest) {
    presenter->ShowRewardPanel();
    EXPECT_TRUE(scene.shop->RewardPanel->ActiveInHierarchy());
    EXPECT_EQ(scene.shop->RewardCanvas->SortingOrder(), 1);
    EXPECT_TRUE(scene.shop->RewardCanvas->OverrideSorting());
    // One above the reward canvas's 1, so the resources stay on top of the raised cards.
    EXPECT_EQ(scene.resources->rewardCanvas->SortingOrder(), 2);
    EXPECT_FALSE(scene.pager->CoinsShortcut->Click());
    EXPECT_EQ(scene.scroll->VerticalNormalizedPosition(), 1.0f);
    presenter->HideRewardPanel();
    EXPECT_FALSE(scene.shop->RewardPanel->ActiveInHierarchy());
    EXPECT_FALSE(scene.shop->RewardCanvas->OverrideSorting());
    EXPECT_EQ(scene.resources->rewardCanvas->SortingOrder(), 0);
    EXPECT_TRUE(scene.pager->CoinsShortcut->Click());
    // One start for two clicks: the press while the shortcuts rested made no sound.
    EXPECT_EQ(sounds->StandardButton->Starts(), 1);
}

TEST_F(ShopPresenterTest, OnlyTheLatestSetUpsPresenterAnswersAPress) {
    // The fixture has already built a presenter on this scene. If its handlers outlived it, each
    // press below would be answered twice and both counts would be 2.
    Build();
    presenter->PopulatePowerUps(catalogue);
    Coins(10);
    scene.pager->MarkWordShortcut->Click();
    EXPECT_EQ(sounds->StandardButton->Starts(), 1);
    presenter->TransactionSuccessful().OnNext(Rx::unit);
    scene.shop->TransactionSuccessfulPopup->Background->Click();
    EXPECT_EQ(popups->hidden, 1);
}

}  // namespace
}  // namespace Korvane::Tallorin::Metagame::Delivery::Presentation
