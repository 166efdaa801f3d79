/*
 * Checks how text and record resources are looked up and how the data folder is chosen. The
 * file-backed tests write real files into a temporary folder, open a store on it and ask for paths
 * without an extension. Something that is not there comes back absent, while a record that exists
 * but does not parse throws, and the in-memory store is held to the same split. The data folder
 * test changes environment variables around each call, because the answer depends on them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Platform/Storage/DataDirectory.h"
#include "Platform/Storage/Resources.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TempDirectory.h"

namespace Korvane::Storage {
namespace {

using Testing::ScopedEnv;
using Testing::TempDirectory;

class FileResourcesTest : public ::testing::Test {
protected:
    // Creates the missing parent folders first, since an ofstream does not make them. Binary mode
    // keeps "\r\n" as written, so a loaded text can be compared byte for byte.
    void Write(const std::filesystem::path& relative, const std::string& bytes) {
        auto file = dir_.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    TempDirectory dir_;
};

TEST_F(FileResourcesTest, LoadsTextsAndRecordsByPathWithoutExtension) {
    Write("Translator/Languages/en.txt", "a,\"A\"\r\nb,B");
    Write("Translator/config.json", R"({"FilesPath": "Translator/Languages"})");
    FileResources resources(dir_.Path());

    EXPECT_EQ(resources.LoadText("Translator/Languages/en"), Just(std::string("a,\"A\"\r\nb,B")));
    auto record = resources.LoadRecord("Translator/config");
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["FilesPath"], "Translator/Languages");
    EXPECT_TRUE(resources.LoadText("Translator/Languages/fr").IsAbsent());
    // The file en.txt exists, but a record is looked up as .json, so the same path is absent as a
    // record.
    EXPECT_TRUE(resources.LoadRecord("Translator/Languages/en").IsAbsent());
}

TEST_F(FileResourcesTest, PathsThatLeaveTheResourcesFindNothing) {
    Write("inside/secret.txt", "inside");
    Write("outside.txt", "outside");
    FileResources resources(dir_.Path() / "inside");
    // Shows that the root itself works, so the absences below come from the form of the path and
    // not from an empty store.
    ASSERT_TRUE(resources.LoadText("secret"));
    for (const char* path : {"../outside", "/etc/passwd", "", "a//b", "./secret", "sub/../secret", "..\\outside"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(resources.LoadText(path).IsAbsent());
    }
}

TEST_F(FileResourcesTest, ARecordThatIsNotJsonIsAFormatError) {
    Write("broken.json", "{ not json");
    FileResources resources(dir_.Path());
    EXPECT_THROW(resources.LoadRecord("broken"), ResourceFormatError);
}

TEST(InMemoryResourcesTest, HoldsWhatItWasGiven) {
    InMemoryResources resources;
    resources.AddText("T/en", "text").AddRecord("T/config", R"({"x": 1})").AddRecord("T/bad", "[");
    EXPECT_EQ(resources.LoadText("T/en"), Just(std::string("text")));
    EXPECT_EQ(resources.LoadRecord("T/config").Value()["x"], 1);
    EXPECT_TRUE(resources.LoadText("T/config").IsAbsent());
    // AddRecord took the malformed "[" without complaint; the parse error appears when the record
    // is loaded.
    EXPECT_THROW(resources.LoadRecord("T/bad"), ResourceFormatError);
}

TEST(DefaultResourcesTest, TheShippedFolderHoldsTheTranslatorConfiguration) {
    FileResources resources(FileResources::DefaultRoot());
    EXPECT_TRUE(resources.LoadRecord("Translator/config"));
}

TEST(DataDirectoryTest, TheOptionWinsThenTheXdgFolderThenTheHomeFolder) {
    ScopedEnv home("HOME", "/home/player");
    struct Case {
        const char* xdg;
        Maybe<std::string> option;
        std::filesystem::path expected;
    };
    // A relative XDG folder, an empty one and an unset one all fall back to the home folder, and
    // an empty option counts as no option.
    const Case cases[] = {
        {"/data", std::string("/given"), "/given"},
        {"/data", {}, "/data/tallorin"},
        {"relative/data", {}, "/home/player/.local/share/tallorin"},
        {"", {}, "/home/player/.local/share/tallorin"},
        {nullptr, {}, "/home/player/.local/share/tallorin"},
        {nullptr, std::string(""), "/home/player/.local/share/tallorin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataDirectory(c.option), c.expected);
    }
}

}  // namespace
}  // namespace Korvane::Storage
