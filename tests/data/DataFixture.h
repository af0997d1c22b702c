#pragma once
// A throw-away data folder for one test: write packed tables, levels and raw files into it; the
// engine's data folder points at it while the fixture lives.
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

namespace datatest {

// Base of tests that read data files: resets the engine services and owns a private data folder.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes bytes as folder/name of the private data folder.
    void WriteRaw(const std::string& folder, const std::string& name, const std::string& bytes) const;
    // Writes text, wrapped in the data-file record, as folder/name.
    void WritePacked(const std::string& folder, const std::string& name, const std::string& text) const;
    // Writes a table text under the file name its table name gives ("DataGameObj" -> velmora/velmoraOb.lumo).
    void WriteTable(const std::string& tableName, const std::string& text) const;

    std::string folder_ = "";
};

// "h1\nh2\n" followed by the rows joined by line feeds (no final line feed).
std::string TableText(std::initializer_list<std::string> rows);

} // namespace datatest
