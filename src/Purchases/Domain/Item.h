#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Platform::Purchases::Domain {

// One entry of what a product grants or of what a trade costs.
struct Item {
    std::string Id;
    std::int32_t Quantity = 0;
    friend bool operator==(const Item&, const Item&) = default;
};

// The records share the lists they are given: a list is one object, and records compare lists by identity.
using ItemList = std::shared_ptr<const std::vector<Item>>;
using TextList = std::shared_ptr<const std::vector<std::string>>;

template <class T>
std::shared_ptr<const std::vector<T>> ShareList(std::vector<T> values) {
    return std::make_shared<const std::vector<T>>(std::move(values));
}

// An absent list reads as an empty one.
template <class T>
const std::vector<T>& Elements(const std::shared_ptr<const std::vector<T>>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

}  // namespace Korvane::Platform::Purchases::Domain
