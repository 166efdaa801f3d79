/*
 * Signs a new device user in to the local backend and builds the three economy clients over the
 * HTTP objects of the client layer. Tests call a client and then check the same player's state
 * through Economy(), so both sides must mean the id in player.
 */
#pragma once

#include <memory>
#include <string>

#include "Metagame/Infrastructure/HttpResourcesService.h"
#include "Metagame/Infrastructure/HttpRewardService.h"
#include "Metagame/Infrastructure/HttpShopService.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "Services/Infrastructure/Orvu.h"
#include "backend/World/Economy.h"

namespace Korvane::Tallorin::Metagame::Testing {

// The economy's backend clients over the game's client layer, signed in as one player of the local backend.
class EconomyFixture : public Tallorin::Services::Infrastructure::Testing::ClientLayerFixture {
protected:
    void SetUp() override {
        ClientLayerFixture::SetUp();
        // The user has to exist in the backend before its id can be stored as the signed-in one.
        player = AddDeviceUser();
        StoreSignedIn(player);
        const auto base = backend.BaseUrl() + "/ixtal";
        resources = std::make_shared<Infrastructure::HttpResourcesService>(authenticated, credentials, *ixtal,
                                                                           errorBus.AsObserver());
        shop = std::make_shared<Infrastructure::HttpShopService>(authenticated, credentials, *ixtal, "ios");
        // Rewards get an address without the "/api" segment: their routes start at
        // "/ixtal/rewards", while resources and shop routes sit under Api().
        rewards = std::make_shared<Infrastructure::HttpRewardService>(authenticated, credentials,
                                                                      Tallorin::Services::Infrastructure::Orvu(base));
    }

    Backend::Economy& Economy() { return world.Get<Backend::Economy>(); }
    std::string Api() const { return "/ixtal/api"; }
    std::string UserPath() const { return "/user/" + std::to_string(player); }

    std::int64_t player = 0;
    std::shared_ptr<Infrastructure::HttpResourcesService> resources;
    std::shared_ptr<Infrastructure::HttpShopService> shop;
    std::shared_ptr<Infrastructure::HttpRewardService> rewards;
};

}  // namespace Korvane::Tallorin::Metagame::Testing
