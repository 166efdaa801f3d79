#pragma once

namespace Korvane::Generic::DictionaryExtensions {

// The value stored under the key, or the empty value of the value type.
template <class Dictionary, class Key>
typename Dictionary::mapped_type ValueOrDefault(const Dictionary& source, const Key& key) {
    auto it = source.find(key);
    return it == source.end() ? typename Dictionary::mapped_type{} : it->second;
}

}  // namespace Korvane::Generic::DictionaryExtensions
