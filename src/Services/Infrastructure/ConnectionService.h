#pragma once

namespace Korvane::Tallorin::Services::Infrastructure {

// The registry's handle on the connection check of the game's web clients. It has no operations of its own.
class ConnectionService {
public:
    virtual ~ConnectionService() = default;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
