#pragma once

#include <filesystem>

#include "backend/World/World.h"

namespace Korvane::Backend {

// The demo world's store. A signing key pair is made fresh at every start: the world keeps its public half as the
// receipt key of the economy and of the platform shop, and the private half goes, with the store's listing of the
// economy's store products, into a file for the program's store stand-in, so that a purchase made in the program
// is signed as a device's store signs it and credited once. Nothing of the pair is kept anywhere else.
//
// The file is JSON: {"SigningKey": private key in PEM, "Products": [{"StoreSpecificId", "Title", "Price",
// "Currency", "PriceText"}, ...]}. It is made new, readable by its owner alone; a path that exists already (a file
// or a link) is refused with std::runtime_error.
void OpenDemoStore(World& world, const std::filesystem::path& file);

}  // namespace Korvane::Backend
