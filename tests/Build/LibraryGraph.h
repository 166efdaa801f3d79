#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Tallorin::Build {

// A target of the build that stands in the library graph: a library of src/, or a target that links libraries
// (the program, the backend, the tests).
struct Target {
    std::string Name;    // the build's target name
    std::string Folder;  // the folder under src/ that holds its sources; empty when it has none there
    bool IsLibrary = false;
    std::vector<std::string> Links;  // the libraries it links directly
};

// The libraries and their dependencies as the build declares them.
class LibraryGraph {
public:
    // The file the build writes at configure time: one target a line, "library NAME FOLDER LINKS..." or
    // "user NAME FOLDER LINKS..." ("-" for no folder); blank lines and lines starting with '#' are skipped.
    // A malformed line, a repeated name or a link to no library of the file throws std::runtime_error.
    static LibraryGraph Parse(std::string_view text);

    const std::vector<Target>& Targets() const { return targets_; }
    const Target* Find(std::string_view name) const;
    // The target whose folder holds the file (a path under src/): the longest folder the path lies in, so
    // that a sub-folder with a library of its own ("Game/Domain") wins over its parent ("Game").
    const Target* OwnerOf(std::string_view file) const;
    // The libraries the target stands on, directly or through others.
    std::set<std::string> StandsOn(std::string_view name) const;
    // A cycle of links, as the labels along it with the first repeated at the end; empty when there is none.
    std::vector<std::string> Cycle() const;
    // How the documents name a target: a library by its folder, any other target by its name.
    std::string Label(std::string_view name) const;

private:
    std::vector<Target> targets_;
};

struct IncludeCheck {
    // One line per problem: an include that leaves the graph (the file, the include and the two libraries),
    // or a file that no target of the graph holds.
    std::vector<std::string> Problems;
    int Files = 0;     // files of src/ read
    int Includes = 0;  // includes of them resolved to files of src/
};

// Reads every .h and .cpp under src and resolves its quoted includes the way the compiler does: first beside
// the including file, then from src/ (the include root). Includes that name no file of src/ (system and
// third-party headers) are not the graph's business.
IncludeCheck CheckIncludes(const LibraryGraph& graph, const std::filesystem::path& src);

// The differences between the "Library graph" section's table of the architecture document and the build:
// one row per library, its "Library" cell naming the library's folder, "Stands on" the libraries it links
// directly and "Linked by" every target that links it directly, each name in backticks (other words in the
// cells are the reader's and not compared); "Holds" says what it holds.
std::vector<std::string> TableDifferences(const LibraryGraph& graph, std::string_view document);

}  // namespace Korvane::Tallorin::Build
