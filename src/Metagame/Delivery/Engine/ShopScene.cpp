/*
 * Builds the shop's object tree and wires the created objects into the fields of the views that
 * use them. BuildShopScreen puts the shop and pager views on the root, then the Build functions
 * fill the shared ShopScreen one region at a time. Tables of pointers to view fields let one loop
 * create an object and store it. Order matters: the reward section copies the scroll made just
 * before it, and the shop settings are applied last because they need the resources view and the
 * popup. Vertical positions run down through `top`, which moves on by a section's height plus the
 * spacing.
 */
#include "Metagame/Delivery/Engine/ShopScene.h"

#include <array>
#include <string>
#include <utility>

#include "Platform/Engine/Host.h"
#include "Platform/Ui/AnimationClip.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Assembly.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {
namespace {

using Korvane::Engine::GameObject;
using Korvane::Engine::Vector2;
using Ui::Assembly::AddImage;
using Ui::Assembly::Hidden;
using Ui::Assembly::Stretched;
using Ui::Assembly::Top;
using Ui::Assembly::Centered::AddButton;
using Ui::Assembly::Centered::AddText;
using Ui::Assembly::Centered::Child;

// The shop is laid out for this width: three 300-wide cards on the columns below reach 490 either
// side of the centre, inside the half width of 540.
constexpr float ScreenWidth = 1080.0f;
// The three columns of a row of buttons (the reward cards, the power-up bundles, the coin packs).
constexpr std::array<float, 3> Columns{-340.0f, 0.0f, 340.0f};
// The confirmation of a purchase lies over the whole dashboard, the panel and sections a claim raises included.
constexpr int ConfirmationSortingOrder = 3;

// The revealed reward of a card shows while its reveal plays: the scene's animator states call these.
class RewardReveal final : public Korvane::Engine::Component {
public:
    // The clips' events carry these names and the constructor registers handlers under them, so
    // both sides must keep using the constants.
    static constexpr const char* ShowMessage = "ShowReward";
    static constexpr const char* HideMessage = "HideReward";

    explicit RewardReveal(std::shared_ptr<GameObject> reward) : reward_(reward) {
        RegisterMessage(ShowMessage, [this] { Set(true); });
        RegisterMessage(HideMessage, [this] { Set(false); });
    }

private:
    void Set(bool shown) {
        if (auto reward = reward_.lock()) reward->SetActive(shown);
    }
    // Weak, so this component on the card does not keep its reward object alive; once it is gone,
    // a message does nothing.
    std::weak_ptr<GameObject> reward_;
};

// A section of the product list: `top` layout units below the content's top edge.
std::shared_ptr<GameObject> Section(GameObject& content, std::string name, float top, float height) {
    // The position is that of the section's centre, hence the half height: top 100 and height 400
    // give y = -300, and the section spans 100 to 500 below the edge.
    return Ui::Assembly::Child(content, std::move(name), Top, {ScreenWidth, height}, {0.0f, -(top + height / 2)});
}

// ---- the resources panel and the shortcuts -------------------------------------------------------------

std::shared_ptr<ShopFeedbackAnimations> AddFeedback(GameObject& parent, std::string name, Vector2 position) {
    auto object = Child(parent, std::move(name), {180.0f, 70.0f}, position);
    auto feedback = object->AddComponent<ShopFeedbackAnimations>();
    feedback->Animator = object->AddComponent<Ui::Animator>();
    // Only the child is hidden. The component and the animator sit on the outer object, which Hide
    // does not touch, so they stay on while the "+N" is off.
    feedback->FeedbackAnimation = Hidden(Stretched(*object, "Animation"));
    feedback->Amount = AddText(*feedback->FeedbackAnimation, "Amount", {180.0f, 70.0f});
    feedback->Amount->SetText("+0");
    return feedback;
}

void BuildResources(GameObject& root, const ShopSettings& settings, ShopScreen& screen) {
    auto object = Section(root, "Resources", 0.0f, settings.ResourcesHeight);
    AddImage(*object, "shop_resources_panel");
    auto& resources = *(screen.Resources = object->AddComponent<ShopResourcesView>());
    resources.rewardCanvas = object->AddComponent<Ui::Canvas>();

    // The balance, with its feedback beside it.
    AddImage(*Child(*object, "CoinsIcon", {80.0f, 80.0f}, {260.0f, 70.0f}), "shop_coin");
    // The balance label belongs to ShopView, which parses it to judge whether a bundle is
    // affordable; screen.Shop must therefore exist before this runs.
    screen.Shop->Coins = AddText(*object, "Coins", {220.0f, 80.0f}, {410.0f, 70.0f});
    screen.Shop->Coins->SetText("0");
    resources.CoinsFeedback = AddFeedback(*object, "CoinsFeedback", {120.0f, 70.0f});

    // The five counters, each with its feedback over it.
    const std::tuple<const char*, const char*, std::shared_ptr<Ui::Text>*, ShopResourcesView::Feedback*> counters[] = {
        {"MarkWord", "shop_mark_word", &resources.MarkWordAmount, &resources.MarkWordFeedback},
        {"DoubleScore", "shop_double_score", &resources.DoubleScoreAmount, &resources.DoubleScoreFeedback},
        {"SuggestWords", "shop_suggest_words", &resources.SuggestWordAmount, &resources.SuggestWordFeedback},
        {"TimeFreeze", "shop_time_freeze", &resources.TimeFreezeAmount, &resources.TimeFreezeFeedback},
        {"GrantWords", "shop_grant_words", &resources.GrantWordsAmount, &resources.GrantWordsFeedback},
    };
    // Five counters 180 wide at steps of 200 sit at -400, -200, 0, 200 and 400, so they are
    // centred with gaps of 20.
    float x = -400.0f;
    for (const auto& [name, sprite, amount, feedback] : counters) {
        auto counter = Child(*object, std::string(name) + "Counter", {180.0f, 110.0f}, {x, -60.0f});
        AddImage(*Child(*counter, "Icon", {70.0f, 70.0f}, {-50.0f, 0.0f}), sprite);
        *amount = AddText(*counter, "Amount", {100.0f, 80.0f}, {45.0f, 0.0f});
        (*amount)->SetText("0");
        *feedback = AddFeedback(*counter, "Feedback", {0.0f, 60.0f});
        x += 200.0f;
    }
}

void BuildShortcuts(GameObject& root, const ShopSettings& settings, NavigateShopView& pager) {
    auto strip = Section(root, "Shortcuts", settings.ResourcesHeight, settings.PagerHeight);
    AddImage(*strip, "shop_shortcuts_strip");
    const std::pair<std::shared_ptr<Ui::Button>*, const char*> shortcuts[] = {
        {&pager.RewardShortcut, "RewardShortcut"},
        {&pager.MarkWordShortcut, "MarkWordShortcut"},
        {&pager.DoubleScoreShortcut, "DoubleScoreShortcut"},
        {&pager.SuggestWordsShortcut, "SuggestWordsShortcut"},
        {&pager.GrantWordsShortcut, "GrantWordsShortcut"},
        {&pager.TimeFreezeShortcut, "TimeFreezeShortcut"},
        {&pager.CoinsShortcut, "CoinsShortcut"},
    };
    // The 7 here and the -3 below both follow from the seven entries: a step is about 154.3, the
    // centres run from about -462.9 to 462.9, and each button is 14 narrower than its step.
    // Another entry needs both numbers changed.
    constexpr float step = ScreenWidth / 7.0f;
    float x = -3.0f * step;
    for (const auto& [button, name] : shortcuts) {
        *button = AddButton(*strip, name, std::string("shop_") + name, {step - 14.0f, settings.PagerHeight - 30.0f},
                            {x, 0.0f});
        x += step;
    }
}

// ---- the product list ----------------------------------------------------------------------------------

std::shared_ptr<RewardItem> BuildCard(GameObject& section, const char* name, float x,
                                      const std::array<Ui::AnimationClipPtr, 3>& reveals) {
    auto object = Child(section, name, {300.0f, 400.0f}, {x, 20.0f});
    AddImage(*object, "reward_card", true);
    auto card = object->AddComponent<RewardItem>();
    card->Button = object->AddComponent<Ui::Button>();
    card->Reward = Hidden(Stretched(*object, "Reward"));
    card->Icon = AddImage(*Child(*card->Reward, "Icon", {160.0f, 160.0f}, {0.0f, 50.0f}), "reward_coins");
    card->Amount = AddText(*card->Reward, "Amount", {260.0f, 80.0f}, {0.0f, -120.0f});
    object->AddComponent<RewardReveal>(card->Reward);
    // The reveal's states: the chosen and the other cards show their rewards, "Reset" puts the card back.
    auto& animator = *(card->Animator = object->AddComponent<Ui::Animator>());
    // The clips come in a fixed order: selected, not selected, covered. The cards are handed the
    // same three clip objects rather than clips of their own.
    for (const auto& clip : reveals) animator.AddClip(clip);
    animator.AddState({"Covered", reveals[2]->Name()});
    animator.AddState({"Selected", reveals[0]->Name()});
    animator.AddState({"NotSelected", reveals[1]->Name()});
    animator.AddTransition(RewardItem::SelectedRewardTrigger, "Selected");
    animator.AddTransition(RewardItem::NotSelectedRewardTrigger, "NotSelected");
    animator.AddTransition(RewardSelectorView::ResetTrigger, "Covered");
    return card;
}

void BuildRewardSection(GameObject& content, float top, const ShopSettings& settings,
                        const DailyRewardSettings& dailyReward, ShopScreen& screen) {
    auto object = Section(content, "DailyReward", top, settings.RewardSectionHeight);
    AddImage(*object, "reward_section");
    auto& view = *(screen.RewardSelector = object->AddComponent<RewardSelectorView>());
    dailyReward.ApplyTo(view);
    view.RewardCanvas = object->AddComponent<Ui::Canvas>();
    // Set by BuildProducts before it calls here; called earlier, this would copy a null scroll.
    view.Scroll = screen.Products;
    view.Ready = Hidden(Stretched(*object, "Ready"));
    AddImage(*view.Ready, "reward_ready");
    view.notificationIcon =
        AddImage(*Child(*object, "Notification", {80.0f, 80.0f}, {460.0f, settings.RewardSectionHeight / 2 - 50.0f}),
                 "badge_reward");
    // The icon is hidden by disabling the image, not the object, unlike the Ready and Timer parts,
    // so showing it takes SetEnabled and not SetActive.
    view.notificationIcon->SetEnabled(false);

    // Each clip lasts intro plus outro, and its one event sits at 0 seconds, so the reward appears
    // or disappears as the clip starts. For example, 0.5 and 1.5 give a clip of 2 seconds.
    const auto reveal = [&dailyReward](const char* name, const char* message) {
        auto clip = std::make_shared<Ui::AnimationClip>(name, dailyReward.ClipIntro + dailyReward.ClipOutro);
        clip->AddEvent({0.0f, message});
        return clip;
    };
    // BuildCard picks these by index, so the order here must match its states.
    const std::array<Ui::AnimationClipPtr, 3> reveals{reveal("SelectedRewardReveal", RewardReveal::ShowMessage),
                                                      reveal("NotSelectedRewardReveal", RewardReveal::ShowMessage),
                                                      reveal("Covered", RewardReveal::HideMessage)};
    const char* names[] = {"LeftCard", "MiddleCard", "RightCard"};
    // The view's array sets the count; names and Columns have three entries each, so a longer
    // array would index past them.
    for (std::size_t i = 0; i < view.RewardItems.size(); ++i) {
        view.RewardItems[i] = BuildCard(*object, names[i], Columns[i], reveals);
    }

    // The timer's centre lies 60 above the section's bottom edge, and with a height of 100 it
    // leaves a margin of 10.
    auto timer = Hidden(Child(*object, "Timer", {600.0f, 100.0f}, {0.0f, -settings.RewardSectionHeight / 2 + 60.0f}));
    view.Timer = timer->AddComponent<RewardTimer>();
    view.Timer->Hours = AddText(*timer, "Hours", {160.0f, 90.0f}, {-200.0f, 0.0f});
    view.Timer->Minutes = AddText(*timer, "Minutes", {160.0f, 90.0f});
    view.Timer->Seconds = AddText(*timer, "Seconds", {160.0f, 90.0f}, {200.0f, 0.0f});
}

std::shared_ptr<ShopPowerUpsBundle> BuildPowerUpRow(GameObject& content, const char* name, const char* id, float top,
                                                    float height) {
    auto object = Section(content, name, top, height);
    AddImage(*object, "shop_row");
    auto row = object->AddComponent<ShopPowerUpsBundle>();
    // The base id goes to the bundle, which adds "_3" or "_5" for the larger quantities, and it
    // also picks the icon: "mark_word" gives the sprite "shop_mark_word".
    row->PowerUpId = id;
    AddImage(*Child(*object, "Icon", {100.0f, 100.0f}, {-450.0f, 90.0f}), std::string("shop_") + id);
    const std::tuple<const char*, std::shared_ptr<Ui::Button>*, std::shared_ptr<Ui::Text>*, std::shared_ptr<Ui::Text>*>
        buttons[] = {
            {"Buy1", &row->BuyPowerUp, &row->BundleAmount, &row->BundlePrice},
            {"Buy3", &row->BuyPowerUpX3, &row->BundleAmountX3, &row->BundlePriceX3},
            {"Buy5", &row->BuyPowerUpX5, &row->BundleAmountX5, &row->BundlePriceX5},
        };
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const auto& [buttonName, button, amount, price] = buttons[i];
        *button = AddButton(*object, buttonName, "button_shop_bundle", {280.0f, 170.0f}, {Columns[i], -50.0f});
        auto& buttonObject = (*button)->Object();
        *amount = AddText(buttonObject, "Amount", {240.0f, 70.0f}, {0.0f, 40.0f});
        *price = AddText(buttonObject, "Price", {240.0f, 70.0f}, {0.0f, -40.0f});
    }
    return row;
}

void BuildCoinsSections(GameObject& content, float top, const ShopSettings& settings, ShopView& shop,
                        NavigateShopView& pager) {
    // The coin packs, in rows of three.
    auto packs = Section(content, "CoinPacks", top, settings.CoinPacksHeight);
    AddImage(*packs, "shop_coin_packs");
    pager.CoinsPosition = packs;
    // Leaves 20 free at the top and at the bottom. With a height of 640 and six packs, 600 splits
    // into two rows of 300 with centres at y = 150 and -150.
    const float packHeight = settings.CoinPacksHeight - 40.0f;
    for (int i = 0; i < settings.CoinPacks; ++i) {
        // Rounds up, so seven packs take three rows. With no packs the loop never runs and the
        // division by rows is not reached.
        const int rows = (settings.CoinPacks + 2) / 3;
        const float rowHeight = packHeight / static_cast<float>(rows);
        const float y = settings.CoinPacksHeight / 2 - 20.0f - rowHeight * (static_cast<float>(i / 3) + 0.5f);
        auto button = AddButton(*packs, "CoinPack" + std::to_string(i), "button_coin_pack", {300.0f, rowHeight - 20.0f},
                                {Columns[static_cast<std::size_t>(i % 3)], y});
        // The three lists grow together: ShopView matches button, quantity and price to a product
        // by the same index.
        shop.BuyCoinsButtons.push_back(button);
        shop.CoinQuantities.push_back(AddText(button->Object(), "Quantity", {260.0f, 80.0f}, {0.0f, 40.0f}));
        shop.CoinPrices.push_back(AddText(button->Object(), "Price", {260.0f, 70.0f}, {0.0f, -50.0f}));
    }

    // The offer bundle.
    top += settings.CoinPacksHeight + settings.SectionSpacing;
    auto offer = Section(content, "OfferBundle", top, settings.OfferBundleHeight);
    AddImage(*offer, "shop_offer_bundle");
    shop.OfferBundleCoinsQuantity = AddText(*offer, "Coins", {300.0f, 80.0f}, {-250.0f, 80.0f});
    shop.OfferBundlePowerUpsQuantity = AddText(*offer, "PowerUps", {300.0f, 80.0f}, {250.0f, 80.0f});
    shop.BuyOfferBundleButton = AddButton(*offer, "Buy", "button_buy", {500.0f, 140.0f}, {0.0f, -80.0f});
    shop.OfferBundlePrice = AddText(shop.BuyOfferBundleButton->Object(), "Price", {460.0f, 100.0f});

    // The removal of ads, shown to a player who does not own it.
    top += settings.OfferBundleHeight + settings.SectionSpacing;
    // The whole section is kept so that it can be switched off at once. Being last, it leaves no
    // hole between other sections, though the content height computed in BuildProducts still
    // counts it.
    shop.AdsFreeOffer = Section(content, "AdsFree", top, settings.AdsFreeHeight);
    AddImage(*shop.AdsFreeOffer, "shop_ads_free");
    shop.BuyAdsFreeButton = AddButton(*shop.AdsFreeOffer, "Buy", "button_buy", {500.0f, 140.0f}, {0.0f, -50.0f});
    shop.AdsFreePrice = AddText(shop.BuyAdsFreeButton->Object(), "Price", {460.0f, 100.0f});
}

void BuildProducts(GameObject& root, const ShopSettings& settings, const DailyRewardSettings& dailyReward,
                   ShopScreen& screen) {
    auto& shop = *screen.Shop;
    auto& pager = *screen.Pager;
    auto list = root.CreateChild("Products");
    // The viewport fills the root except for the bottom margin and the two strips on top: on a
    // root 1920 high, a margin of 160 with strips of 300 and 120 leaves 1340.
    list->Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    list->Transform().SetOffsetMin({0.0f, settings.BottomMargin});
    list->Transform().SetOffsetMax({0.0f, -(settings.ResourcesHeight + settings.PagerHeight)});
    // The whole viewport takes the drags that scroll the list.
    AddImage(*list, "shop_background", true);
    list->AddComponent<Ui::RectMask2D>();
    screen.Products = list->AddComponent<Ui::ScrollRect>();
    pager.ProductsScroll = screen.Products;

    const float spacing = settings.SectionSpacing;
    const float rows = 5.0f * (settings.PowerUpRowHeight + spacing);
    // This sum must match the sections placed below, or the list ends too early or too late. With
    // spacing 20, reward 600, rows 300, coin packs 640, offer 400 and ads 300 it is 3640: the last
    // section ends at 3620, plus a closing spacing.
    const float height = spacing + settings.RewardSectionHeight + spacing + rows + settings.CoinPacksHeight + spacing +
                         settings.OfferBundleHeight + spacing + settings.AdsFreeHeight + spacing;
    auto content = list->CreateChild("Content");
    // Pinned to the viewport's top edge with a pivot at its own top, the content takes the
    // viewport's width and extends downwards by its height, so Section's offsets count from that
    // edge.
    content->Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->Transform().SetPivot({0.5f, 1.0f});
    content->Transform().SetSizeDelta({0.0f, height});
    content->Transform().SetAnchoredPosition({});
    screen.Products->SetContent(content);
    screen.Products->SetHorizontal(false);

    float top = spacing;
    BuildRewardSection(*content, top, settings, dailyReward, screen);
    pager.RewardPosition = screen.RewardSelector->ObjectPtr();
    top += settings.RewardSectionHeight + spacing;
    // The rows in the shortcuts' order.
    const std::tuple<const char*, const char*, std::shared_ptr<ShopPowerUpsBundle>*, NavigateShopView::Section*>
        rowsInOrder[] = {
            {"MarkWord", "mark_word", &shop.MarkWordBundle, &pager.MarkWordPosition},
            {"DoubleScore", "double_score", &shop.DoubleScoreBundle, &pager.DoubleScorePosition},
            {"SuggestWords", "suggest_words", &shop.SuggestWordsBundle, &pager.SuggestWordsPosition},
            {"GrantWords", "grant_words", &shop.GrantWordsBundle, &pager.GrantWordsPosition},
            {"TimeFreeze", "time_freeze", &shop.TimeFreezeBundle, &pager.TimeFreezePosition},
        };
    // Each row's object also becomes its scroll target for the pager, so the table pairs the
    // bundle field with the matching position field.
    for (const auto& [name, id, row, position] : rowsInOrder) {
        *row = BuildPowerUpRow(*content, name, id, top, settings.PowerUpRowHeight);
        *position = (*row)->ObjectPtr();
        top += settings.PowerUpRowHeight + spacing;
    }
    BuildCoinsSections(*content, top, settings, shop, pager);
}

// ---- over the list -------------------------------------------------------------------------------------

void BuildRewardPanel(GameObject& root, ShopView& shop) {
    shop.RewardPanel = Hidden(Stretched(root, "RewardPanel"));
    // Left without a sorting override here; ShopView::SetRewardPanel sets both override and order
    // when it shows or hides the panel.
    shop.RewardCanvas = shop.RewardPanel->AddComponent<Ui::Canvas>();
    // The shade takes every touch while a claim plays.
    AddImage(*shop.RewardPanel, "popup_shade", true);
}

void BuildConfirmation(GameObject& root, const ShopSettings& settings, ShopView& shop) {
    auto object = Hidden(Stretched(root, "TransactionSuccessful"));
    auto canvas = object->AddComponent<Ui::Canvas>();
    // Set here once with a fixed order of 3, one above the 2 that ShopResourcesView uses for its
    // raised canvas.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(ConfirmationSortingOrder);
    auto& popup = *(shop.TransactionSuccessfulPopup = object->AddComponent<TransactionPopupView>());
    popup.Animator = object->AddComponent<Ui::Animator>();
    popup.Animator->AddClip(std::make_shared<Ui::AnimationClip>(TransactionPopupView::FadeOut,
                                                                settings.TransactionPopupCloseAnimationTimer));
    auto background = Stretched(*object, "Background");
    AddImage(*background, "popup_shade", true);
    // The shade itself is a button, so a touch outside the panel reaches the popup as a press of
    // its own, apart from Accept.
    popup.Background = background->AddComponent<Ui::Button>();
    auto panel = Child(*object, "Panel", {860.0f, 640.0f});
    AddImage(*panel, "popup_panel", true);  // a touch on the panel is not one on the background
    AddImage(*Child(*panel, "Icon", {200.0f, 200.0f}, {0.0f, 130.0f}), "shop_purchase_done");
    popup.Accept = AddButton(*panel, "Accept", "button_accept", {400.0f, 140.0f}, {0.0f, -200.0f});
}

}  // namespace

ShopScreen BuildShopScreen(GameObject& parent, const ShopSettings& shop, const DailyRewardSettings& dailyReward) {
    ShopScreen screen;
    // The views wake up once every setting is in place.
    Korvane::Engine::Host::AssemblyScope assembly(parent.Host());
    auto root = Hidden(Stretched(parent, "Shop"));
    assembly.Include(root);
    // Both views come before the regions, because BuildProducts dereferences the two of them and
    // each later step uses one or the other.
    screen.Shop = root->AddComponent<ShopView>();
    screen.Pager = root->AddComponent<NavigateShopView>();

    BuildProducts(*root, shop, dailyReward, screen);
    BuildShortcuts(*root, shop, *screen.Pager);
    BuildResources(*root, shop, screen);
    BuildRewardPanel(*root, *screen.Shop);
    BuildConfirmation(*root, shop, *screen.Shop);
    // Dereferences the resources view and the popup, so it has to follow BuildResources and
    // BuildConfirmation; it still runs before the assembly scope ends on return.
    shop.ApplyTo(*screen.Pager, *screen.Resources, *screen.Shop->TransactionSuccessfulPopup);
    return screen;
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
