#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Error.h"
#include "Platform/Maybe.h"

namespace Korvane::Storage {

// A configuration record that is not a readable JSON document.
class ResourceFormatError final : public Korvane::Error {
public:
    explicit ResourceFormatError(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "ResourceFormatError"; }
};

// The engine's resources, by path without extension ("Translator/config", "Translator/Languages/en").
// A path that is empty, absolute or steps out of the resources ("..") finds nothing.
class Resources {
public:
    virtual ~Resources() = default;
    // A text resource, whole; absent when there is none.
    virtual Maybe<std::string> LoadText(std::string_view path) const = 0;
    // A configuration record; absent when there is none, ResourceFormatError when it cannot be read.
    virtual Maybe<nlohmann::json> LoadRecord(std::string_view path) const = 0;
};

// Resources in a folder: texts in "<path>.txt", records as JSON in "<path>.json".
class FileResources final : public Resources {
public:
    explicit FileResources(std::filesystem::path root);
    // The resources/ folder the program was built with.
    static std::filesystem::path DefaultRoot();

    Maybe<std::string> LoadText(std::string_view path) const override;
    Maybe<nlohmann::json> LoadRecord(std::string_view path) const override;

    const std::filesystem::path& Root() const { return root_; }

private:
    Maybe<std::string> ReadFile(std::string_view path, std::string_view extension) const;
    std::filesystem::path root_;
};

// Resources given by hand, for tests.
class InMemoryResources final : public Resources {
public:
    InMemoryResources& AddText(std::string path, std::string text);
    InMemoryResources& AddRecord(std::string path, std::string json);

    Maybe<std::string> LoadText(std::string_view path) const override;
    Maybe<nlohmann::json> LoadRecord(std::string_view path) const override;

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, std::string, std::less<>> records_;
};

}  // namespace Korvane::Storage
