#pragma once

#include <string>
#include <string_view>

#include "Platform/Error.h"

namespace Korvane::Json {

// Text that is not JSON, not JSON of the expected kind, or nested too deeply to read safely.
class JsonReaderException final : public Korvane::Error {
public:
    explicit JsonReaderException(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "JsonReaderException"; }
};

// A JSON value that does not convert to the type asked for.
class JsonSerializationException final : public Korvane::Error {
public:
    explicit JsonSerializationException(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "JsonSerializationException"; }
};

}  // namespace Korvane::Json

namespace Korvane::Json::Errors {

class DuplicatedKeyInJsonObjectException final : public Korvane::Error {
public:
    explicit DuplicatedKeyInJsonObjectException(const std::string& key)
        : Korvane::Error("Key: " + key + " already present in JsonObject") {}
    std::string_view TypeName() const override { return "DuplicatedKeyInJsonObjectException"; }
};

class ObjectNotFoundException final : public Korvane::Error {
public:
    explicit ObjectNotFoundException(const std::string& key)
        : Korvane::Error("Object for key: " + key + " was not found") {}
    std::string_view TypeName() const override { return "ObjectNotFoundException"; }
};

class InvalidObjectTypeException final : public Korvane::Error {
public:
    explicit InvalidObjectTypeException(const std::string& key)
        : Korvane::Error("Object type is different for key: " + key) {}
    std::string_view TypeName() const override { return "InvalidObjectTypeException"; }
};

}  // namespace Korvane::Json::Errors

namespace Korvane::Json {

// An element index outside a JSON array.
class IndexOutOfRangeException final : public Korvane::Error {
public:
    explicit IndexOutOfRangeException(std::size_t index)
        : Korvane::Error("Index " + std::to_string(index) + " is outside the JSON array") {}
    std::string_view TypeName() const override { return "IndexOutOfRangeException"; }
};

}  // namespace Korvane::Json
