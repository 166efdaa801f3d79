/*
 * Holds a product's id, texts, tags, items and weight as given at construction, with getters and
 * no setters.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Purchases/Domain/Item.h"

namespace Korvane::Platform::Purchases {

// The descriptive half of a catalogue product, as the registry keeps it.
class ProductDefinition {
public:
    // Taken by value and moved into the members, so a caller that passes temporaries or moves its
    // arguments pays for no deep copy.
    ProductDefinition(std::string id, std::string title, std::string description, Domain::TextList tags,
                      Domain::ItemList items, std::int32_t weight)
        : id_(std::move(id)),
          title_(std::move(title)),
          description_(std::move(description)),
          tags_(std::move(tags)),
          items_(std::move(items)),
          weight_(weight) {}

    // This getter and those for the texts and lists return references into the object; copy
    // whatever must outlive it.
    const std::string& GetId() const { return id_; }
    const std::string& GetTitle() const { return title_; }
    const std::string& GetDescription() const { return description_; }
    const Domain::TextList& GetTags() const { return tags_; }
    const Domain::ItemList& GetItems() const { return items_; }
    std::int32_t GetWeight() const { return weight_; }

private:
    std::string id_;
    std::string title_;
    std::string description_;
    Domain::TextList tags_;
    Domain::ItemList items_;
    std::int32_t weight_;
};

}  // namespace Korvane::Platform::Purchases
