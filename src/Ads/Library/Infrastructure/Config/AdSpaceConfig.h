#pragma once

#include <string>

#include "Ads/Library/Domain/AdSpaceTypes.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Config {

// One configured ad space: its name (the key of every service operation), the ad-unit id sent to the native
// library, its server, position and type. Setters return the same record, so that calls chain.
class AdSpaceConfig {
public:
    const std::string& GetName() const { return name_; }
    const std::string& GetId() const { return id_; }
    Domain::AdSpaceServer GetServer() const { return server_; }
    Domain::AdSpacePosition GetPosition() const { return position_; }
    Domain::AdSpaceType GetType() const { return type_; }

    AdSpaceConfig& SetName(std::string name) {
        name_ = std::move(name);
        return *this;
    }
    AdSpaceConfig& SetId(std::string id) {
        id_ = std::move(id);
        return *this;
    }
    AdSpaceConfig& SetServer(Domain::AdSpaceServer server) {
        server_ = server;
        return *this;
    }
    AdSpaceConfig& SetPosition(Domain::AdSpacePosition position) {
        position_ = position;
        return *this;
    }
    AdSpaceConfig& SetType(Domain::AdSpaceType type) {
        type_ = type;
        return *this;
    }

    friend bool operator==(const AdSpaceConfig&, const AdSpaceConfig&) = default;

private:
    std::string name_;
    std::string id_;
    Domain::AdSpaceServer server_ = Domain::AdSpaceServer::DFP;
    Domain::AdSpacePosition position_ = Domain::AdSpacePosition::TOP;
    Domain::AdSpaceType type_ = Domain::AdSpaceType::BANNER;
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Config
