/*
 * Checks the library graph twice: on small graphs, source folders and documents made up here, and
 * on the project itself through the paths TALLORIN_LIBRARY_GRAPH and TALLORIN_SOURCE_DIR. The
 * made-up cases lean on SmallGraph, whose folders and target names come back in the expected
 * messages, so a change to it moves expectations far below. Include cases are written to a
 * temporary folder that plays the part of src/, and table cases wrap their rows in Document.
 * Problems are compared as whole sentences in a fixed order, so rewording or reordering a message
 * in the checker breaks these tests.
 */
#include "Build/LibraryGraph.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace Korvane::Tallorin::Build {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A file that cannot be opened gives an empty string and no error, so the project tests below
// check for missing content themselves before they trust a result.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A small project: the game's rules below the game, the shell beside them, the program above both.
constexpr const char* SmallGraph = R"(# written by the build
library tallorin_platform Platform
library tallorin_game_domain Game/Domain tallorin_platform
library tallorin_shell Shell tallorin_platform
library tallorin_game Game tallorin_game_domain tallorin_shell

user tallorin App tallorin_game
user tallorin_game_tests - tallorin_game
)";

// A src/ folder of its own for each test, removed afterwards.
class LibraryGraphIncludesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Apart per process: another build tree's run of the same test may be writing its own at the same time.
        root_ = fs::temp_directory_path() / ("tallorin-graph-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown, and its process id can come round again,
        // so a folder of this name may still be there.
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Replaces the whole folder with the given files and returns it, ready to pass as src. The
    // keys are paths under src/, with '/' between the folders. Clearing first matters because one
    // test calls this for case after case: a file left from the case before would add to the count
    // of files and could resolve an include that should find nothing.
    fs::path Write(const std::map<std::string, std::string>& files) {
        fs::remove_all(root_);
        for (const auto& [path, text] : files) {
            // An output stream creates the file but not its folders, so they have to exist first.
            fs::create_directories((root_ / path).parent_path());
            // The unnamed stream is closed at the end of this statement, so the text is on disk
            // before anything reads it.
            std::ofstream(root_ / path) << text;
        }
        return root_;
    }

    fs::path root_;
};

TEST(LibraryGraphTest, ReadsTheTargetsFoldersAndLinksTheBuildWrote) {
    const auto graph = LibraryGraph::Parse(SmallGraph);
    // Four libraries and two users; the comment line and the blank line of SmallGraph count for
    // nothing.
    ASSERT_EQ(graph.Targets().size(), 6u);
    const auto* game = graph.Find("tallorin_game");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsLibrary);
    EXPECT_EQ(game->Folder, "Game");
    EXPECT_THAT(game->Links, ElementsAre("tallorin_game_domain", "tallorin_shell"));
    const auto* tests = graph.Find("tallorin_game_tests");
    ASSERT_NE(tests, nullptr);
    EXPECT_FALSE(tests->IsLibrary);
    // The "-" of the file must not come through as a folder name.
    EXPECT_EQ(tests->Folder, "");
    EXPECT_EQ(graph.Label("tallorin_game_domain"), "Game/Domain");
    EXPECT_EQ(graph.Label("tallorin_game_tests"), "tallorin_game_tests");
    // The program links tallorin_game alone; the other three are reached through it, the platform
    // by two ways but listed once. The target itself is not part of the set.
    EXPECT_EQ(graph.StandsOn("tallorin"),
              (std::set<std::string>{"tallorin_game", "tallorin_game_domain", "tallorin_shell", "tallorin_platform"}));
}

TEST(LibraryGraphTest, RefusesAFileThatDescribesNoGraph) {
    // The last text is the subtle one: the name it links does stand in the file, but as a user, so
    // finding the name is not enough to accept a link.
    const char* files[] = {
        "library tallorin_platform\n",                                            // no folder
        "library tallorin_platform -\n",                                          // a library outside src/
        "target tallorin_platform Platform\n",                                    // no kind of target
        "library tallorin_platform Platform\nlibrary tallorin_platform Shell\n",  // twice
        "library tallorin_shell Shell tallorin_platform\n",                       // links no library of the file
        "library tallorin_shell Shell\nuser tallorin App\nlibrary tallorin_x X tallorin\n",  // links a program
    };
    for (const auto* text : files) {
        SCOPED_TRACE(text);
        EXPECT_THROW(LibraryGraph::Parse(text), std::runtime_error);
    }
}

TEST(LibraryGraphTest, AFileBelongsToTheLibraryOfTheLongestFolderItLiesIn) {
    const auto graph = LibraryGraph::Parse(SmallGraph);
    // A path under src/ and the name of its owner, or null where no target may claim it.
    // "Game/Domain/Rules.h" lies in both "Game" and "Game/Domain" and goes to the longer one,
    // while "Gamepad/Pad.h" merely starts with the same letters as "Game".
    const std::pair<const char*, const char*> cases[] = {
        {"Game/Board.h", "tallorin_game"},
        {"Game/Domain/Rules.h", "tallorin_game_domain"},
        {"Game/DomainNotes.h", "tallorin_game"},  // a folder is matched whole, not as a prefix of a name
        {"App/main.cpp", "tallorin"},
        {"Gamepad/Pad.h", nullptr},
        {"Orphan/Thing.h", nullptr},
    };
    for (const auto& [file, owner] : cases) {
        SCOPED_TRACE(file);
        const auto* found = graph.OwnerOf(file);
        if (owner) {
            // Fatal, because the next line reads through the pointer.
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->Name, owner);
        } else {
            EXPECT_EQ(found, nullptr);
        }
    }
}

TEST(LibraryGraphTest, FindsACycleAmongTheDeclaredLinks) {
    EXPECT_THAT(LibraryGraph::Parse(SmallGraph).Cycle(), IsEmpty());
    // Shell links Game further down the file, so a link may name a library declared later. The
    // cycle is expected to start at Shell, the first of its members in the file, and to leave out
    // Platform and Game/Domain, which are linked from it but lead nowhere back.
    const auto cyclic = LibraryGraph::Parse(
        "library tallorin_platform Platform\n"
        "library tallorin_shell Shell tallorin_platform tallorin_game\n"
        "library tallorin_game_domain Game/Domain tallorin_platform\n"
        "library tallorin_game Game tallorin_game_domain tallorin_shell\n");
    EXPECT_THAT(cyclic.Cycle(), ElementsAre("Shell", "Game", "Shell"));
    // A library that links itself is the shortest cycle: its label, then the same label as the
    // repeated end.
    EXPECT_THAT(LibraryGraph::Parse("library tallorin_shell Shell tallorin_shell\n").Cycle(),
                ElementsAre("Shell", "Shell"));
}

struct IncludeCase {
    const char* name;
    // The path under src/ and the text of each file. Being a map, it holds a path once at most.
    std::map<std::string, std::string> files;
    // The expected messages in order. They name files as "src/..." although the folder on disk has
    // another name.
    std::vector<std::string> problems;
};

TEST_F(LibraryGraphIncludesTest, NamesTheFileTheIncludeAndBothLibrariesOfEveryIncludeThatLeavesTheGraph) {
    const auto graph = LibraryGraph::Parse(SmallGraph);
    // Two cases need a closer look. In the one about precedence, "Game/Touch.h" from Shell/Menu.h
    // finds Shell/Game/Touch.h beside it and stays inside Shell, while "../Game/Touch.h" from
    // Shell/View.cpp leads to src/Game/Touch.h and is reported. In the one about the orphan,
    // Orphan/Thing.h is reported once as a file without a library, and its own include of
    // Shell/Menu.h adds no second problem.
    const IncludeCase cases[] = {
        {"own library, a library below, and one below that",
         {{"Platform/Rx.h", ""},
          {"Game/Domain/Rules.h", "#include \"Platform/Rx.h\"\n"},
          {"Game/Board.h", "#include \"Game/Domain/Rules.h\"\n#include \"Platform/Rx.h\"\n"},
          {"Game/Board.cpp", "#include \"Game/Board.h\"\n"}},
         {}},
        {"a lower library includes a higher one",
         {{"Shell/Pager.h", "#pragma once\n#include <vector>\n  #  include \"Game/Touch.h\"  // the pager's touches\n"},
          {"Game/Touch.h", ""}},
         {"src/Shell/Pager.h includes \"Game/Touch.h\": Shell -> Game, a library Shell does not stand on"}},
        {"a sub-folder library includes its parent",
         {{"Game/Domain/Rules.h", "#include \"Game/Board.h\"\n"}, {"Game/Board.h", ""}},
         {"src/Game/Domain/Rules.h includes \"Game/Board.h\": Game/Domain -> Game, a library Game/Domain does not "
          "stand on"}},
        {"an include beside the including file comes before one from src/",
         {{"Shell/Game/Touch.h", ""},
          {"Shell/Menu.h", "#include \"Game/Touch.h\"\n"},
          {"Game/Touch.h", ""},
          {"Shell/View.cpp", "#include \"../Game/Touch.h\"\n"}},
         {"src/Shell/View.cpp includes \"../Game/Touch.h\": Shell -> Game, a library Shell does not stand on"}},
        {"system and third-party headers are not the graph's",
         {{"Shell/Log.cpp", "#include <string>\n#include \"fmt/format.h\"\n#include \"gtest/gtest.h\"\n"}},
         {}},
        {"the program stands on what it links",
         {{"App/main.cpp", "#include \"Game/Board.h\"\n#include \"Shell/Menu.h\"\n"},
          {"Game/Board.h", ""},
          {"Shell/Menu.h", "#include \"App/Options.h\"\n"},
          {"App/Options.h", ""}},
         {"src/Shell/Menu.h includes \"App/Options.h\": Shell -> tallorin, a library Shell does not stand on"}},
        {"a file no library holds",
         {{"Orphan/Thing.h", "#include \"Shell/Menu.h\"\n"}, {"Shell/Menu.h", "#include \"Orphan/Thing.h\"\n"}},
         {"src/Orphan/Thing.h: no library of the build holds it",
          "src/Shell/Menu.h includes \"Orphan/Thing.h\" (src/Orphan/Thing.h), which no library of the build holds"}},
        {"commented lines and other directives are no includes",
         {{"Shell/Menu.h", "// #include \"Game/Board.h\"\n#define X \"Game/Board.h\"\n#import \"Game/Board.h\"\n"},
          {"Game/Board.h", ""}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto check = CheckIncludes(graph, Write(c.files));
        EXPECT_THAT(check.Problems, ElementsAreArray(c.problems));
        // Files without includes and files that no library holds are counted too.
        EXPECT_EQ(check.Files, static_cast<int>(c.files.size()));
    }
}

// The table of the small project, as the document writes it.
std::string Document(const std::string& rows) {
    // The prose after the rows and the "Streams" section with the same header are there to be
    // ignored: reading must stop where the table ends and must not take up a table of another
    // section.
    return "# Architecture\n\n## Library graph\n\nWhat stands on what.\n\n"
           "| Library | Holds | Stands on | Linked by |\n"
           "| --- | --- | --- | --- |\n" +
           rows + "\nThe program links `Game` only.\n\n## Streams\n\n| Library | Holds | Stands on | Linked by |\n";
}
// Platform links nothing, so its "Stands on" cell holds plain words without backticks, which are
// not compared. Game is absent from "Linked by" because it reaches Platform only through
// Game/Domain and Shell.
const std::string PlatformRow =
    "| `Platform` | the platform layer | the system's libraries | `Game/Domain`, `Shell` |\n";
const std::string DomainRow = "| `Game/Domain` | the rules | `Platform` | `Game` |\n";
const std::string ShellRow = "| `Shell` | popups | `Platform` | `Game` |\n";
// The program appears as `tallorin` although it has the folder App: only libraries go by their
// folder.
const std::string GameRow =
    "| `Game` | the game screen | `Game/Domain`, `Shell` | `tallorin`, `tallorin_game_tests` |\n";

TEST(LibraryGraphTest, TheTableMatchesWhenEveryLibraryHasItsRowAsBuilt) {
    const auto graph = LibraryGraph::Parse(SmallGraph);
    EXPECT_THAT(TableDifferences(graph, Document(PlatformRow + DomainRow + ShellRow + GameRow)), IsEmpty());
    // Rows in any order; a trailing bar may be left out.
    EXPECT_THAT(TableDifferences(graph, Document(GameRow + ShellRow +
                                                 "| `Game/Domain` | rules | `Platform` | `Game`\n" + PlatformRow)),
                IsEmpty());
}

TEST(LibraryGraphTest, NamesEachDifferenceBetweenTheTableAndTheBuild) {
    const auto graph = LibraryGraph::Parse(SmallGraph);
    // Each row is compared with the build and not with the other rows. When Shell's row names
    // `Game/Domain` instead of `Platform`, the rows of those two stay right and only Shell's gives
    // differences. A row with a missing cell does not count as its library's row, hence the second
    // message about `Shell`. Where the section, the table or the right columns are missing, that
    // one message stands alone, without a complaint for each library.
    const struct {
        const char* name;
        std::string document;
        std::vector<std::string> differences;
    } cases[] = {
        {"a library without a row", Document(PlatformRow + DomainRow + GameRow), {"the table has no row for `Shell`"}},
        {"a row of no library",
         Document(PlatformRow + DomainRow + ShellRow + GameRow + "| `Audio` | sounds | | |\n"),
         {"the table's row `Audio` names no library of the build"}},
        {"two rows of one library",
         Document(PlatformRow + DomainRow + ShellRow + GameRow + ShellRow),
         {"the table has two rows for `Shell`"}},
        {"a dependency the build does not declare, and one it does left out",
         Document(PlatformRow + DomainRow + "| `Shell` | popups | `Game/Domain` | `Game` |\n" + GameRow),
         {"the table's row `Shell` lists under Stands on `Game/Domain`, which the build does not have",
          "the table's row `Shell` leaves out of Stands on `Platform`, which the build has"}},
        {"a target that links it left out",
         Document(PlatformRow + DomainRow + ShellRow +
                  "| `Game` | the game screen | `Game/Domain`, `Shell` | `tallorin` |\n"),
         {"the table's row `Game` leaves out of Linked by `tallorin_game_tests`, which the build has"}},
        {"nothing said of what it holds",
         Document(PlatformRow + DomainRow + "| `Shell` |  | `Platform` | `Game` |\n" + GameRow),
         {"the table's row `Shell` says nothing under Holds"}},
        {"a row missing a cell",
         Document(PlatformRow + DomainRow + "| `Shell` | popups | `Platform` |\n" + GameRow),
         {"the table's row \"| `Shell` | popups | `Platform` |\" does not have 4 cells",
          "the table has no row for `Shell`"}},
        {"no section", "# Architecture\n\n## Layers\n", {"the document has no \"## Library graph\" section"}},
        {"a section without a table",
         "## Library graph\n\nProse only.\n",
         {"the \"Library graph\" section has no table"}},
        {"other columns",
         "## Library graph\n\n| Library | Depends on |\n| --- | --- |\n| `Shell` | `Platform` |\n",
         {"the \"Library graph\" table's columns are not Library, Holds, Stands on and Linked by"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(TableDifferences(graph, c.document), ElementsAreArray(c.differences));
    }
}

// The project itself: the graph the build wrote when it was configured, src/ and docs/ARCHITECTURE.md.
class ProjectLibraryGraphTest : public ::testing::Test {
protected:
    // Parsed afresh for each test. A malformed file throws here, which gtest reports as a failure
    // of the test that was about to run.
    void SetUp() override { graph_ = LibraryGraph::Parse(ReadFile(TALLORIN_LIBRARY_GRAPH)); }
    LibraryGraph graph_;
    // The root of the project, with src/ and docs/ below it.
    const fs::path project_ = TALLORIN_SOURCE_DIR;
};

TEST_F(ProjectLibraryGraphTest, EveryIncludeOfSrcStaysWithinTheDeclaredGraph) {
    // Without this, a graph file that was not written would show up as a flood of files that no
    // library holds.
    ASSERT_NE(graph_.Find("tallorin_platform"), nullptr) << "the build wrote no graph to " << TALLORIN_LIBRARY_GRAPH;
    const auto check = CheckIncludes(graph_, project_ / "src");
    // Guards against passing because nothing was read, for instance with a wrong source folder.
    ASSERT_GT(check.Includes, 0) << "no include of src/ was read";
    // One failure per problem, so a single run lists them all.
    for (const auto& problem : check.Problems) ADD_FAILURE() << problem;
}

TEST_F(ProjectLibraryGraphTest, TheDeclaredGraphHasNoCycle) {
    const auto cycle = graph_.Cycle();
    std::string path;
    // Joins the labels for the message: Shell, Game, Shell becomes "Shell -> Game -> Shell".
    for (const auto& library : cycle) path += (path.empty() ? "" : " -> ") + library;
    EXPECT_TRUE(cycle.empty()) << "the libraries link in a cycle: " << path;
}

TEST_F(ProjectLibraryGraphTest, TheArchitectureDocumentsTableDescribesTheBuild) {
    const auto document = ReadFile(project_ / "docs" / "ARCHITECTURE.md");
    // An empty text is what ReadFile returns for a document that is missing.
    ASSERT_FALSE(document.empty());
    for (const auto& difference : TableDifferences(graph_, document)) ADD_FAILURE() << difference;
}

}  // namespace
}  // namespace Korvane::Tallorin::Build
