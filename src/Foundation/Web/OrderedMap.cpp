/*
 * Finds keys by walking the entries from the front, so a lookup takes time linear in the map's
 * size.
 */
#include "Foundation/Web/OrderedMap.h"

#include <algorithm>

namespace Korvane::Web::Client {

void OrderedMap::Set(const std::string& key, std::string value) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (it != entries_.end()) {
        it->second = std::move(value);
    } else {
        entries_.emplace_back(key, std::move(value));
    }
}

Maybe<std::string> OrderedMap::Get(const std::string& key) const {
    for (const auto& [k, v] : entries_) {
        if (k == key) return v;
    }
    return {};
}

// Goes through Get, which copies the value it finds, only to test for presence.
bool OrderedMap::Contains(const std::string& key) const {
    return Get(key).IsPresent();
}

}  // namespace Korvane::Web::Client
