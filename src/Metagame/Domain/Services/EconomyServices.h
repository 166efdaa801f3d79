#pragma once

#include <cstdint>

#include "Platform/Rx/Rx.h"

// The economy's services as the registry hands them out. Only what the contexts built so far ask of them is
// declared; the economy's own services fill in the rest.
namespace Korvane::Tallorin::Metagame::Domain::Services {

// The player's resources as the backend keeps them.
struct UserResources {
    std::int32_t Coins = 0;
};

class ResourcesService {
public:
    virtual ~ResourcesService() = default;
    // The signed-in player's resources, once.
    virtual Rx::Observable<UserResources> FetchUserResources() = 0;
};

// The shop catalogue and its trades.
class ShopService {
public:
    virtual ~ShopService() = default;
};

// The daily reward.
class RewardService {
public:
    virtual ~RewardService() = default;
};

// The store purchases.
class ShopIAPService {
public:
    virtual ~ShopIAPService() = default;
};

// Image bytes fetched without signing in.
class FetchImageService {
public:
    virtual ~FetchImageService() = default;
};

// The countdown to the next daily reward.
class RewardTimeService {
public:
    virtual ~RewardTimeService() = default;
};

// The shop's analytics events.
class ShopMetricsService {
public:
    virtual ~ShopMetricsService() = default;
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
