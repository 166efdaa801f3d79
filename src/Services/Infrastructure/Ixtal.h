#pragma once

#include <string>
#include <utility>

namespace Korvane::Tallorin::Services::Infrastructure {

// URLs of the Ixtal API, built from its base URL.
class Ixtal {
public:
    explicit Ixtal(std::string ixtalBase) : api_(std::move(ixtalBase) + "/api") {}
    std::string FetchBoard(const std::string& language) const { return api_ + "/board/" + language; }

private:
    std::string api_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
