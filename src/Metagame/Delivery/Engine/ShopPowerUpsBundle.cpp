/*
 * Turns the presses of a row's buttons into bundles and fills its labels. The price travels
 * through the label: SetBundle writes it and a press parses it back with IntegerOf. Buttons are
 * read when OnBuyPowerUp is called, prices at each press.
 */
#include "Metagame/Delivery/Engine/ShopPowerUpsBundle.h"

#include <charconv>

namespace Korvane::Tallorin::Metagame::Delivery::Engine {
namespace {

using Domain::Services::Dto::PowerUpBundle;

void Fill(const std::vector<std::int32_t>& values, std::initializer_list<const std::shared_ptr<Ui::Text>*> texts) {
    std::size_t i = 0;
    for (const auto* text : texts) {
        // Two values for three labels fill the first two; a null label still uses up its value, so
        // the rest stay aligned.
        if (i >= values.size()) return;
        if (*text) (*text)->SetText(std::to_string(values[i]));
        ++i;
    }
}

}  // namespace

std::int32_t IntegerOf(const std::shared_ptr<Ui::Text>& text) {
    if (!text) return 0;
    const auto& shown = text->GetText();
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // The whole text must be a number: "120" gives 120, while "1,200" stops at the comma and gives
    // 0.
    return error == std::errc() && end == shown.data() + shown.size() ? value : 0;
}

Rx::Observable<PowerUpBundle> ShopPowerUpsBundle::OnBuyPowerUp() const {
    const struct {
        const std::shared_ptr<Ui::Button>& button;
        const std::shared_ptr<Ui::Text>& price;
        const char* suffix;
        std::int32_t quantity;
    } buttons[] = {{BuyPowerUp, BundlePrice, "", 1}, {BuyPowerUpX3, BundlePriceX3, "_3", 3},
                   {BuyPowerUpX5, BundlePriceX5, "_5", 5}};
    std::vector<Rx::Observable<PowerUpBundle>> presses;
    for (const auto& each : buttons) {
        if (!each.button) continue;
        // The id is fixed here, such as "mark_word_3"; the label is held weakly, and once it is
        // gone the price reads 0.
        presses.push_back(each.button->OnClickAsObservable().Select(
            [id = PowerUpId + each.suffix, price = std::weak_ptr<Ui::Text>(each.price), quantity = each.quantity](
                Rx::Unit) { return PowerUpBundle{id, IntegerOf(price.lock()), quantity}; }));
    }
    return Rx::Observable<PowerUpBundle>::Merge(std::move(presses));
}

void ShopPowerUpsBundle::SetBundle(const std::vector<std::int32_t>& prices, const std::vector<std::int32_t>& quantities) {
    Fill(prices, {&BundlePrice, &BundlePriceX3, &BundlePriceX5});
    Fill(quantities, {&BundleAmount, &BundleAmountX3, &BundleAmountX5});
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
