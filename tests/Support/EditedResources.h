#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"

namespace Korvane::Testing {

// The shipped resources with the records a test changes: an edited record is a copy of the shipped one with the
// test's change made, a removed one is absent.
class EditedResources final : public Storage::Resources {
public:
    using Edit = std::function<void(nlohmann::json&)>;

    // A null change removes the record.
    EditedResources& Change(std::string path, Edit edit) {
        edits_.insert_or_assign(std::move(path), std::move(edit));
        return *this;
    }

    Maybe<std::string> LoadText(std::string_view path) const override { return shipped_.LoadText(path); }
    Maybe<nlohmann::json> LoadRecord(std::string_view path) const override {
        const auto edit = edits_.find(path);
        if (edit == edits_.end()) return shipped_.LoadRecord(path);
        if (!edit->second) return {};
        auto record = shipped_.LoadRecord(path);
        if (!record) return record;
        nlohmann::json edited = record.Value();
        edit->second(edited);
        return edited;
    }

private:
    Storage::FileResources shipped_{Storage::FileResources::DefaultRoot()};
    std::map<std::string, Edit, std::less<>> edits_;
};

}  // namespace Korvane::Testing
