/*
 * Looks resources up by relative path, in a folder or in maps filled by hand. Both kinds pass the
 * path through IsSafePath before the lookup and report a refused path as absent, just like a
 * missing resource. Records then go through ParseRecord, which turns a JSON error into
 * ResourceFormatError; in-memory records are parsed at each load, so a malformed one is accepted
 * when added.
 */
#include "Platform/Storage/Resources.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Korvane::Storage {
namespace {

// Resource paths are relative and stay inside the resources.
bool IsSafePath(std::string_view path) {
    // A null character would end the file name early in the system call and drop the extension
    // appended after it.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound includes path.size() so that a trailing slash is refused: for "a/" the first
    // segment ends at 1, start becomes 2, and the segment there is empty. For "a" start also
    // becomes 2, which is past the size of 1, and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

nlohmann::json ParseRecord(std::string_view path, const std::string& text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw ResourceFormatError("The resource " + std::string(path) + " is not a readable record: " + e.what());
    }
}

}  // namespace

FileResources::FileResources(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path FileResources::DefaultRoot() {
    return TALLORIN_RESOURCES_DIR;
}

Maybe<std::string> FileResources::ReadFile(std::string_view path, std::string_view extension) const {
    if (!IsSafePath(path)) return {};
    std::filesystem::path file = root_ / std::filesystem::path(std::string(path) + std::string(extension));
    std::error_code error;
    // A folder of that name counts as absent. The error_code overload makes a failed lookup false
    // instead of an exception.
    if (!std::filesystem::is_regular_file(file, error)) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Maybe<std::string> FileResources::LoadText(std::string_view path) const {
    return ReadFile(path, ".txt");
}

Maybe<nlohmann::json> FileResources::LoadRecord(std::string_view path) const {
    return ReadFile(path, ".json").Select([&](const std::string& text) { return ParseRecord(path, text); });
}

InMemoryResources& InMemoryResources::AddText(std::string path, std::string text) {
    texts_.insert_or_assign(std::move(path), std::move(text));
    return *this;
}

InMemoryResources& InMemoryResources::AddRecord(std::string path, std::string json) {
    records_.insert_or_assign(std::move(path), std::move(json));
    return *this;
}

Maybe<std::string> InMemoryResources::LoadText(std::string_view path) const {
    if (!IsSafePath(path)) return {};
    auto it = texts_.find(path);
    if (it == texts_.end()) return {};
    return it->second;
}

Maybe<nlohmann::json> InMemoryResources::LoadRecord(std::string_view path) const {
    if (!IsSafePath(path)) return {};
    auto it = records_.find(path);
    if (it == records_.end()) return {};
    return ParseRecord(path, it->second);
}

}  // namespace Korvane::Storage
