#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Metagame::Domain::Services {

// Image bytes fetched without signing in.
class FetchImageService {
public:
    virtual ~FetchImageService() = default;
    // The raw bytes at the URL, once.
    virtual Rx::Observable<std::vector<std::uint8_t>> Fetch(const std::string& url) = 0;
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
