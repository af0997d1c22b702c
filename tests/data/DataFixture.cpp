/*
 * Gives a test an empty folder of its own under the system's temporary directory and points the
 * engine's data folder at it. Table texts pass down through three writers, which add the file
 * name, then the record wrapping, then put the bytes on disk. The engine services are reset before
 * and after, so neither settings nor the root carry over.
 */
#include "data/DataFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data/DataPacker.h"
#include "data/MyvelmoraData.h"
#include "platform/io/DataFolder.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;

namespace datatest {

void DataFolderTest::SetUp() {
    testsupport::ResetEngineServices();
    static int counter = 0;
    // The process id separates test programs running side by side, the counter the tests within
    // one.
    folder_ = (fs::temp_directory_path() / ("data_tests_" + std::to_string(getpid()) + "_" + std::to_string(++counter)))
                  .string();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    engine::DataFolder::SetRoot(folder_);
}

void DataFolderTest::TearDown() {
    std::error_code ec;
    // With an error_code, a failed removal does not throw out of the teardown.
    fs::remove_all(folder_, ec);
    testsupport::ResetEngineServices();
}

void DataFolderTest::WriteRaw(const std::string& folder, const std::string& name, const std::string& bytes) const {
    fs::create_directories(fs::path(folder_) / folder);
    std::ofstream out(fs::path(folder_) / folder / name, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

void DataFolderTest::WritePacked(const std::string& folder, const std::string& name, const std::string& text) const {
    WriteRaw(folder, name, game::DataPacker::Wrap(text));
}

void DataFolderTest::WriteTable(const std::string& tableName, const std::string& text) const {
    WritePacked("velmora", game::MyvelmoraData::TableFileName(tableName), text);
}

std::string TableText(std::initializer_list<std::string> rows) {
    std::string text = "h1\nh2";
    for (const std::string& row : rows) text += "\n" + row;
    return text;
}

} // namespace datatest
