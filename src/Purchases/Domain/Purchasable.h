#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Purchases/Domain/Item.h"

namespace Korvane::Platform::Purchases::Domain {

// What a caller lists and buys: a registered product under the barcode the registry made up for it.
// Equality is by value over named fields, list fields by identity, and only between views of one concrete type.
class Purchasable {
public:
    virtual ~Purchasable() = default;

    const std::string& BarCode() const { return barCode_; }
    const std::string& Id() const { return id_; }
    const std::string& Title() const { return title_; }
    const std::string& Description() const { return description_; }
    const TextList& Tags() const { return tags_; }
    const ItemList& Items() const { return items_; }
    std::int32_t Weight() const { return weight_; }

    virtual bool Equals(const Purchasable& other) const = 0;
    virtual std::size_t Hash() const = 0;
    friend bool operator==(const Purchasable& a, const Purchasable& b) { return a.Equals(b); }

protected:
    Purchasable(std::string barCode, std::string id, std::string title, std::string description, TextList tags,
                ItemList items, std::int32_t weight)
        : barCode_(std::move(barCode)),
          id_(std::move(id)),
          title_(std::move(title)),
          description_(std::move(description)),
          tags_(std::move(tags)),
          items_(std::move(items)),
          weight_(weight) {}
    Purchasable(const Purchasable&) = default;
    Purchasable& operator=(const Purchasable&) = default;

    // The fields every view compares.
    bool SameBase(const Purchasable& other) const;
    std::size_t BaseHash() const;

private:
    std::string barCode_;
    std::string id_;
    std::string title_;
    std::string description_;
    TextList tags_;
    ItemList items_;
    std::int32_t weight_;
};

using PurchasablePtr = std::shared_ptr<const Purchasable>;

}  // namespace Korvane::Platform::Purchases::Domain
