// The data folder: whole-file reads in binary, and paths that would leave the folder.
#include "platform/io/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolder;
using engine::FileError;

// Reads files through DataFolder from a temporary tree built anew for each test. SetUp resets the
// engine services, creates the tree and points the root at its "data" folder; TearDown deletes it
// all. The tests add files with Write and then compare the bytes read, or the FileError text.
// DataFolder's root is static, so a test that changes it relies on the next SetUp to set it again.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetEngineServices();
        // A writable array, since mkdtemp replaces the X's in place with the name it chose.
        char tmpl[] = "/tmp/datafolder-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        fs::create_directories(dir_ / "data" / "velmora");
        DataFolder::SetRoot((dir_ / "data").string());
        // It really exists beside the data folder, so "../secret.txt" fails for leaving the folder
        // and not for lack of a file.
        Write(dir_ / "secret.txt", "outside");
        Write(dir_ / "data" / "top.txt", "top");
    }
    void TearDown() override {
        // The error_code form keeps a failed clean-up from throwing.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next line reads it.
    static void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

    fs::path dir_;
};

TEST_F(DataFolderTest, ReadsWholeFilesByteForByte) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // Mark, line ending and 0xff must all come back unchanged: 3 + 4 + 2 + 1 + 1 + 4 = 15 bytes.
    const std::string bytes = std::string("\xEF\xBB\xBFline\r\n\0\xff end", 15);
    Write(dir_ / "data" / "velmora" / "DataGameObj.lumo", bytes);
    Write(dir_ / "data" / "velmora" / "empty.lumo", "");
    EXPECT_EQ(DataFolder::ReadAll("velmora/DataGameObj.lumo"), bytes);
    EXPECT_EQ(DataFolder::ReadAll("./velmora/DataGameObj.lumo"), bytes);
    EXPECT_EQ(DataFolder::ReadAll("velmora/empty.lumo"), "");
    EXPECT_TRUE(DataFolder::Exists("velmora/DataGameObj.lumo"));

    DataFolder::SetRoot((dir_ / "data").string() + "/");  // a root given with its slash
    EXPECT_EQ(DataFolder::ReadAll("top.txt"), "top");
}

TEST_F(DataFolderTest, RefusesPathsThatLeaveTheFolder) {
    fs::create_directories(dir_ / "data" / "sub");
    // Slashes and backslashes both count as separators. The last entry would look like the
    // existing "top.txt" to code that stops at the zero byte.
    const std::vector<std::string> refused = {
        "",
        (dir_ / "data" / "top.txt").string(),  // absolute, though it points inside
        "/etc/passwd",
        "\\velmora\\x.lumo",
        "C:/data/top.txt",
        "..",
        "../secret.txt",
        "sub/../top.txt",  // stays inside, but no ".." is taken at all
        "sub/../../secret.txt",
        "sub\\..\\..\\secret.txt",
        "sub/..\\../secret.txt",
        "sub/..",
        std::string("top.txt\0/../../secret.txt", 25),
    };
    for (const auto& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(DataFolder::Exists(path));
        try {
            DataFolder::ReadAll(path);
            ADD_FAILURE() << "read a refused path";
        } catch (const FileError& e) {
            std::string shown = path.substr(0, path.find('\0'));
            // The message spells a zero byte as a backslash and a 0. The cut text has 7 characters
            // here, so the rest is taken from position 8.
            if (shown.size() < path.size()) shown += "\\0" + path.substr(shown.size() + 1);
            EXPECT_NE(std::string(e.what()).find("\"" + shown + "\""), std::string::npos) << e.what();
        }
    }
    // Names that merely contain dots are ordinary names.
    Write(dir_ / "data" / "..a", "1");
    Write(dir_ / "data" / "sub" / "b..", "2");
    EXPECT_EQ(DataFolder::ReadAll("..a"), "1");
    EXPECT_EQ(DataFolder::ReadAll("sub/b.."), "2");
}

TEST_F(DataFolderTest, MissingOrUnreadableFilesFailNamingThePath) {
    // A folder is no data file, with or without its closing slash, and fails just as a missing
    // name does.
    for (const std::string path : {"velmora/missing.lumo", "velmora", "velmora/"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(DataFolder::Exists(path));
        try {
            DataFolder::ReadAll(path);
            ADD_FAILURE() << "read " << path;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

} // namespace
