/*
 * Reads a text description of the build's libraries and checks two things against it: that source
 * files include only from libraries their own library stands on, and that the table in a document
 * matches the links. Parse builds the graph and refuses bad input by throwing; the queries then
 * work on it without changing it. CheckIncludes and TableDifferences do not throw for a mismatch
 * but gather messages, so that one run shows them all. Messages name a library by its folder.
 */
#include "Build/LibraryGraph.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Korvane::Tallorin::Build {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The names written in backticks.
std::set<std::string> Quoted(std::string_view cell) {
    std::set<std::string> names;
    // For "`Core`, `Net`" the first pair is at 0 and 5 and gives Core, and the search goes on at
    // 6. A backtick without a partner ends the scan, and a name written twice is kept once.
    for (auto open = cell.find('`'); open != std::string_view::npos; open = cell.find('`', open)) {
        const auto close = cell.find('`', open + 1);
        if (close == std::string_view::npos) break;
        names.emplace(cell.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return names;
}

std::string Join(const std::set<std::string>& names) {
    std::string text;
    // The names A and B give "`A`, `B`", in the sorted order of the set.
    for (const auto& name : names) text += (text.empty() ? "`" : ", `") + name + "`";
    return text;
}

bool InFolder(std::string_view file, std::string_view folder) {
    // The slash after the folder has to match too, so Net holds Net/Url.h but not Network/Url.h.
    return file.size() > folder.size() && file.substr(0, folder.size()) == folder && file[folder.size()] == '/';
}

// The file named by a quoted include, as a path under src/; empty when it names no file there.
std::string Resolve(const fs::path& src, const std::string& includer, const std::string& include) {
    // The includer's own folder is tried before src, as a compiler does for quoted includes. From
    // App/Main.cpp, "../Net/Url.h" becomes App/../Net/Url.h and then Net/Url.h.
    for (const auto& candidate : {fs::path(includer).parent_path() / include, fs::path(include)}) {
        const auto normal = candidate.lexically_normal();
        // A path that still starts with ".." after normalizing leads out of src and is passed
        // over.
        if (normal.empty() || *normal.begin() == "..") continue;
        std::error_code error;
        if (fs::is_regular_file(src / normal, error)) return normal.generic_string();
    }
    return {};
}

// The quoted includes of a file: `#include "X"` at the start of a line, spaces allowed around the '#'.
std::vector<std::string> QuotedIncludes(const fs::path& file) {
    std::vector<std::string> includes;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // This is a plain scan of the text without a preprocessor, so an include inside an
        // inactive #if is listed as well. The views point into line, and each name is copied out
        // before the next line is read.
        auto rest = Trim(line);
        if (rest.empty() || rest.front() != '#') continue;
        rest = Trim(rest.substr(1));
        if (rest.substr(0, 7) != "include") continue;
        rest = Trim(rest.substr(7));
        // Includes in angle brackets drop out here, since only a quote may follow the word.
        if (rest.size() < 2 || rest.front() != '"') continue;
        const auto close = rest.find('"', 1);
        if (close != std::string_view::npos) includes.emplace_back(rest.substr(1, close - 1));
    }
    return includes;
}

}  // namespace

// A line is a kind, a name, a folder and then any number of links, as in "library Net Platform/Net
// Core". A "-" stands for no folder, which only a user may have. Blank lines and lines starting
// with # are skipped but still counted, so the numbers in errors match the text. Cycles are not
// refused here; Cycle finds them.
LibraryGraph LibraryGraph::Parse(std::string_view text) {
    LibraryGraph graph;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const auto words = Words(line);
        if (words.empty() || words.front().front() == '#') continue;
        if (words.size() < 3 || (words[0] != "library" && words[0] != "user")) {
            throw std::runtime_error("line " + std::to_string(number) + " is no target: " + line);
        }
        Target target{words[1],
                      words[2] == "-" ? std::string() : words[2],
                      words[0] == "library",
                      {words.begin() + 3, words.end()}};
        if (target.IsLibrary && target.Folder.empty()) {
            throw std::runtime_error("line " + std::to_string(number) + ": the library " + target.Name +
                                     " has no folder");
        }
        if (graph.Find(target.Name)) throw std::runtime_error("the target " + target.Name + " is written twice");
        graph.targets_.push_back(std::move(target));
    }
    // Links are checked after all lines are read, so a target may link one that is written further
    // down. Linking a user is an error just like linking an unknown name.
    for (const auto& target : graph.targets_) {
        for (const auto& link : target.Links) {
            const auto* linked = graph.Find(link);
            if (!linked || !linked->IsLibrary) {
                throw std::runtime_error(target.Name + " links " + link + ", which is no library of the graph");
            }
        }
    }
    return graph;
}

// The result points into the graph's own list, so it must not be kept longer than the graph; an
// unknown name gives null.
const Target* LibraryGraph::Find(std::string_view name) const {
    const auto found = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.Name == name; });
    return found == targets_.end() ? nullptr : &*found;
}

const Target* LibraryGraph::OwnerOf(std::string_view file) const {
    const Target* owner = nullptr;
    for (const auto& target : targets_) {
        if (target.Folder.empty() || !InFolder(file, target.Folder)) continue;
        // The deepest folder wins: with libraries at Platform and Platform/Http, the file
        // Platform/Http/Url.h belongs to the second, whichever is written first.
        if (!owner || target.Folder.size() > owner->Folder.size()) owner = &target;
    }
    return owner;
}

// Follows links through any number of steps: if A links B and B links C, A stands on both. The
// name itself is not in the result unless a cycle leads back to it, and an unknown name gives an
// empty set.
std::set<std::string> LibraryGraph::StandsOn(std::string_view name) const {
    std::set<std::string> reached;
    std::vector<std::string> pending{std::string(name)};
    while (!pending.empty()) {
        const auto* target = Find(pending.back());
        pending.pop_back();
        if (!target) continue;
        for (const auto& link : target->Links) {
            // A name is queued only when it is first reached, so the walk ends even when the links
            // form a cycle.
            if (reached.insert(link).second) pending.push_back(link);
        }
    }
    return reached;
}

// Searches depth first and returns the first cycle found, with its first label repeated at the
// end, or nothing when there is none. With A linking B, B linking C and C linking B, the path is
// A, B, C when B turns up again, and the result is B, C, B without A.
std::vector<std::string> LibraryGraph::Cycle() const {
    enum class Mark { New, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::vector<std::string> cycle;
    std::function<bool(const Target&)> visit = [&](const Target& target) {
        marks[target.Name] = Mark::OnPath;
        path.push_back(target.Name);
        for (const auto& link : target.Links) {
            // A name not seen before is entered by this lookup with the value zero, which is New;
            // New therefore has to stay the first enumerator.
            const auto mark = marks[link];
            if (mark == Mark::OnPath) {
                const auto start = std::find(path.begin(), path.end(), link);
                for (auto at = start; at != path.end(); ++at) cycle.push_back(Label(*at));
                cycle.push_back(Label(link));
                return true;
            }
            // Parse made sure that each link names a target, so the result of Find can be used
            // without a check.
            if (mark == Mark::New && visit(*Find(link))) return true;
        }
        path.pop_back();
        // Done means that nothing reachable from here closes a cycle, so later visits skip it and
        // each target is walked once.
        marks[target.Name] = Mark::Done;
        return false;
    };
    for (const auto& target : targets_) {
        if (marks[target.Name] == Mark::New && visit(target)) break;
    }
    return cycle;
}

std::string LibraryGraph::Label(std::string_view name) const {
    const auto* target = Find(name);
    return target && target->IsLibrary ? target->Folder : std::string(name);
}

IncludeCheck CheckIncludes(const LibraryGraph& graph, const fs::path& src) {
    IncludeCheck check;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the problems come out in the same order on
    // each run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const auto file = path.lexically_relative(src).generic_string();
        ++check.Files;
        const auto* owner = graph.OwnerOf(file);
        if (!owner) {
            // A file without an owner still counts as a file, but its includes are neither checked
            // nor counted.
            check.Problems.push_back("src/" + file + ": no library of the build holds it");
            continue;
        }
        const auto standsOn = graph.StandsOn(owner->Name);
        for (const auto& include : QuotedIncludes(path)) {
            const auto included = Resolve(src, file, include);
            // An include that names no file under src is no matter of this graph and is left out
            // of the count.
            if (included.empty()) continue;
            ++check.Includes;
            // Including from the same library is always fine, and an indirect link is enough for
            // another one, since StandsOn follows links all the way.
            const auto* target = graph.OwnerOf(included);
            if (!target) {
                check.Problems.push_back("src/" + file + " includes \"" + include + "\" (src/" + included +
                                         "), which no library of the build holds");
            } else if (target != owner && !standsOn.contains(target->Name)) {
                check.Problems.push_back("src/" + file + " includes \"" + include + "\": " + graph.Label(owner->Name) +
                                         " -> " + graph.Label(target->Name) + ", a library " +
                                         graph.Label(owner->Name) + " does not stand on");
            }
        }
    }
    return check;
}

std::vector<std::string> TableDifferences(const LibraryGraph& graph, std::string_view document) {
    std::vector<std::string> differences;
    // The section: from its heading to the next heading of its level.
    std::vector<std::string_view> rows;
    bool inSection = false;
    bool found = false;
    std::size_t start = 0;
    // When the last line has no newline, end becomes the document's size and start then passes it,
    // which ends the loop.
    while (start <= document.size()) {
        auto end = document.find('\n', start);
        if (end == std::string_view::npos) end = document.size();
        const auto line = document.substr(start, end - start);
        start = end + 1;
        // Only headings of the second level match, as "### " has a third # where the space is
        // expected; subsections therefore stay inside the section.
        if (line.substr(0, 3) == "## ") {
            inSection = Trim(line.substr(3)) == "Library graph";
            found = found || inSection;
            continue;
        }
        if (inSection && Trim(line).substr(0, 1) == "|") rows.push_back(Trim(line));
    }
    // Faults in the table's basic form return at once with a single message, because a comparison
    // row by row would mean nothing.
    if (!found) return {"the document has no \"## Library graph\" section"};
    const auto cells = [](std::string_view row) {
        std::vector<std::string> cells;
        // Rows begin with a bar, so the first character can go, and a closing bar is dropped as
        // well; "| a | b |" gives a and b, without empty cells at the ends.
        row = row.substr(1);
        if (!row.empty() && row.back() == '|') row.remove_suffix(1);
        for (auto bar = row.find('|');; bar = row.find('|')) {
            cells.emplace_back(Trim(row.substr(0, bar)));
            if (bar == std::string_view::npos) break;
            row = row.substr(bar + 1);
        }
        return cells;
    };
    if (rows.size() < 2) return {"the \"Library graph\" section has no table"};
    const auto header = cells(rows[0]);
    // Columns are found by their heading, so their order is free and further columns do no harm.
    const auto column = [&](std::string_view name) -> int {
        const auto at = std::find(header.begin(), header.end(), name);
        return at == header.end() ? -1 : static_cast<int>(at - header.begin());
    };
    const int library = column("Library"), holds = column("Holds"), standsOn = column("Stands on"),
              linkedBy = column("Linked by");
    if (library < 0 || holds < 0 || standsOn < 0 || linkedBy < 0) {
        return {"the \"Library graph\" table's columns are not Library, Holds, Stands on and Linked by"};
    }
    std::set<std::string> described;
    // Rows 0 and 1 are the header and the line that separates it from the body.
    for (std::size_t r = 2; r < rows.size(); ++r) {
        const auto row = cells(rows[r]);
        // Equal lengths make the column numbers from the header valid indexes into this row.
        if (static_cast<int>(row.size()) != static_cast<int>(header.size())) {
            differences.push_back("the table's row \"" + std::string(rows[r]) + "\" does not have " +
                                  std::to_string(header.size()) + " cells");
            continue;
        }
        const auto names = Quoted(row[library]);
        const Target* target = nullptr;
        // The cell has to hold exactly one name in backticks; other words beside it are ignored.
        if (names.size() == 1) {
            const auto& folder = *names.begin();
            for (const auto& t : graph.Targets()) {
                if (t.IsLibrary && t.Folder == folder) target = &t;
            }
        }
        if (!target) {
            differences.push_back("the table's row " + row[library] + " names no library of the build");
            continue;
        }
        const auto label = "`" + target->Folder + "`";
        // A second row for the same library is reported and still compared like the first.
        if (!described.insert(target->Name).second) differences.push_back("the table has two rows for " + label);
        if (row[holds].empty()) differences.push_back("the table's row " + label + " says nothing under Holds");
        // Only direct links are expected here, unlike in StandsOn: for A linking B and B linking
        // C, the row of A lists B alone.
        std::set<std::string> built;
        for (const auto& link : target->Links) built.insert(graph.Label(link));
        std::set<std::string> users;
        for (const auto& t : graph.Targets()) {
            // The reverse direction: each target that links this one directly, with users shown by
            // name since they have no library folder to go by.
            if (std::find(t.Links.begin(), t.Links.end(), target->Name) != t.Links.end())
                users.insert(graph.Label(t.Name));
        }
        const auto compare = [&](const std::string& what, const std::set<std::string>& written,
                                 const std::set<std::string>& actual) {
            std::set<std::string> extra, missing;
            // Both inputs must be sorted, which std::set provides. Written A, B against actual B,
            // C gives A as extra and C as missing.
            std::set_difference(written.begin(), written.end(), actual.begin(), actual.end(),
                                std::inserter(extra, extra.end()));
            std::set_difference(actual.begin(), actual.end(), written.begin(), written.end(),
                                std::inserter(missing, missing.end()));
            if (!extra.empty()) {
                differences.push_back("the table's row " + label + " lists under " + what + " " + Join(extra) +
                                      ", which the build does not have");
            }
            if (!missing.empty()) {
                differences.push_back("the table's row " + label + " leaves out of " + what + " " + Join(missing) +
                                      ", which the build has");
            }
        };
        compare("Stands on", Quoted(row[standsOn]), built);
        compare("Linked by", Quoted(row[linkedBy]), users);
    }
    // The rows were checked against the build; this is the other way round, for libraries that no
    // row described. Users need no row.
    for (const auto& target : graph.Targets()) {
        if (target.IsLibrary && !described.contains(target.Name)) {
            differences.push_back("the table has no row for `" + target.Folder + "`");
        }
    }
    return differences;
}

}  // namespace Korvane::Tallorin::Build
