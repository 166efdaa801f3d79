#include "backend/World/DemoStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/World/Economy.h"
#include "backend/World/PlatformShop.h"
#include "Platform/Native/SigningKey.h"

namespace Korvane::Backend {

namespace {

nlohmann::json Listing(const std::vector<Economy::Product>& catalogue) {
    nlohmann::json products = nlohmann::json::array();
    std::set<std::string> listed;
    for (const auto& product : catalogue) {
        for (const auto* entry : {&product.Android, &product.Ios}) {
            // A product without store entries is left out. One store id shared by Android and iOS
            // is listed once, with the Android entry's price.
            if (!*entry || !listed.insert((*entry)->StoreProductId).second) continue;
            products.push_back({{"StoreSpecificId", (*entry)->StoreProductId},
                                {"Title", product.Name},
                                {"Price", (*entry)->Price},
                                {"Currency", "USD"},
                                {"PriceText", fmt::format("${:.2f}", (*entry)->Price)}});
        }
    }
    return products;
}

void WriteNew(const std::filesystem::path& file, const std::string& text) {
    // The mode is given at creation, so the private key is at no moment readable by other users
    // through wider permissions.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw std::runtime_error("The demo store's file " + file.string() + " cannot be made: " + std::strerror(errno));
    }
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the text, so the next one starts after the bytes already
        // taken.
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        // The partial file is removed, since O_EXCL would refuse the same path on a later try.
        if (wrote <= 0) {
            ::close(fd);
            ::unlink(file.c_str());
            throw std::runtime_error("The demo store's file " + file.string() + " cannot be written");
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::close(fd) != 0) throw std::runtime_error("The demo store's file " + file.string() + " cannot be written");
}

}  // namespace

void OpenDemoStore(World& world, const std::filesystem::path& file) {
    const auto key = Native::Purchasing::SigningKey::Generate();
    const std::string publicHalf = key.PublicPem();
    world.Get<Economy>().SetReceiptKey(publicHalf);
    world.Get<PlatformShop>().SetReceiptKey(publicHalf);
    const nlohmann::json store = {{"SigningKey", key.PrivatePem()},
                                  {"Products", Listing(world.Get<Economy>().Catalogue())}};
    WriteNew(file, store.dump(4) + "\n");
}

}  // namespace Korvane::Backend
