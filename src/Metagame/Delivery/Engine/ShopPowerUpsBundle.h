#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Metagame/Domain/Services/Dto/Product.h"
#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

// One power-up row of the shop: buy 1, 3 or 5 for the coins its labels show.
class ShopPowerUpsBundle final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::string PowerUpId;
    std::shared_ptr<Ui::Button> BuyPowerUp, BuyPowerUpX3, BuyPowerUpX5;
    std::shared_ptr<Ui::Text> BundlePrice, BundlePriceX3, BundlePriceX5;
    std::shared_ptr<Ui::Text> BundleAmount, BundleAmountX3, BundleAmountX5;

    // Each press as its bundle, priced by the label shown at the press; the type is the shop view's to add.
    Rx::Observable<Domain::Services::Dto::PowerUpBundle> OnBuyPowerUp() const;
    // The first three of each, in button order; labels without a value keep their text.
    void SetBundle(const std::vector<std::int32_t>& prices, const std::vector<std::int32_t>& quantities);
};

// The integer a label shows; 0 for a label without one.
std::int32_t IntegerOf(const std::shared_ptr<Ui::Text>& text);

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
