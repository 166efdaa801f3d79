#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Collections/Map.h"
#include "Foundation/Localization/ParameterValue.h"

namespace Korvane::Translation {

using Parameters = Collections::Map<std::string, ParameterValue>;

// Named and positional values of one text in one map; positional values sit under "@%1", "@%2", ...
class MixedParams {
public:
    virtual ~MixedParams() = default;
    virtual std::shared_ptr<Parameters> GetParameters() const = 0;
};

class DefaultMixedParams final : public MixedParams {
public:
    explicit DefaultMixedParams(std::shared_ptr<Parameters> parameters) : parameters_(std::move(parameters)) {}
    std::shared_ptr<Parameters> GetParameters() const override { return parameters_; }

private:
    std::shared_ptr<Parameters> parameters_;
};

// Builds mixed parameters in one chain. What Build() returns shares the builder's map, so values set on
// the builder later are seen through it too.
class MixedParamsBuilder {
public:
    static MixedParamsBuilder NewInstance() { return MixedParamsBuilder(); }

    MixedParamsBuilder& SetNamedValue(const std::string& key, const std::string& value);
    // The first value goes under "@%1"; calling it again overwrites from "@%1" on.
    MixedParamsBuilder& SetPositionalValues(const std::vector<std::string>& values);
    std::shared_ptr<MixedParams> Build() const;

    static std::string positionKeyAt(int i);

private:
    std::shared_ptr<Parameters> map_ = Parameters::Empty();
};

}  // namespace Korvane::Translation
