#pragma once

#include <filesystem>
#include <string>

#include "Platform/Error.h"
#include "Platform/Native/StorePurchasing.h"

// The store of the local backend's demo world, as a device's store stands behind the store stand-in: the products
// it lists and the key it signs purchases with, read from the file the demo world's backend made for it
// (tallorin-backend --demo-store). The key is kept in memory only; nothing of it is logged.
namespace Korvane::Native::Purchasing {

class DemoStoreError final : public Korvane::Error {
public:
    explicit DemoStoreError(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "DemoStoreError"; }
};

// Lists the file's products in the store and signs the purchase data of every new transaction with its key
// (SHA-256, the signature in standard base64). DemoStoreError for a file that is missing or unreadable, that is not
// the demo store's JSON, or whose key is no private key; the store is left as it was then.
void UseDemoStore(Store& store, const std::filesystem::path& file);

}  // namespace Korvane::Native::Purchasing
