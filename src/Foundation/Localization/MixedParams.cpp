/*
 * Fills one shared map with named and positional values, then wraps that same map, uncopied, as
 * mixed parameters.
 */
#include "Foundation/Localization/MixedParams.h"

namespace Korvane::Translation {

MixedParamsBuilder& MixedParamsBuilder::SetNamedValue(const std::string& key, const std::string& value) {
    map_->Put(key, value);
    return *this;
}

MixedParamsBuilder& MixedParamsBuilder::SetPositionalValues(const std::vector<std::string>& values) {
    // Indexes start at 0 but keys at 1, so values[0] goes under "@%1" and values[1] under "@%2".
    for (std::size_t i = 0; i < values.size(); ++i) map_->Put(positionKeyAt(static_cast<int>(i) + 1), values[i]);
    return *this;
}

std::shared_ptr<MixedParams> MixedParamsBuilder::Build() const {
    return std::make_shared<DefaultMixedParams>(map_);
}

std::string MixedParamsBuilder::positionKeyAt(int i) {
    return "@%" + std::to_string(i);
}

}  // namespace Korvane::Translation
