#pragma once
// The data packer's work: checks the reviewable content folder and writes the data folder the game
// reads, every file wrapped in the serialised single-text record.
//
// Content layout:
//   tables/<table class>.txt    one per configuration table, e.g. tables/DataGameObj.txt -> velmora/velmoraOb.lumo
//   levels/level_<n>.json       level n's layout       -> clevels/c_<n + 20>.lumo
//   tutorials/level_<n>.json    level n's tutorial     -> velmorag/lumog<n + 20>.lumo
//   drops/level_<n>.json        level n's scripted drops -> velmorag/lumod<n + 20>.lumo
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Packs content/ into the data folder.
class DataPacker {
public:
    // Checks every content file; when all pass, writes the data folder (stale packed files are
    // removed) and returns nothing; otherwise writes nothing and returns the problems, each as
    // "<file>:<line>: <message>".
    static std::vector<std::string> Pack(const std::string& contentFolder, const std::string& dataFolder);

    // The problems of a JSON text ("line N: ..."): it must parse strictly and be one object.
    static std::vector<std::string> CheckJson(std::string_view text);
    // A text wrapped in the data-file record.
    static std::string Wrap(std::string_view text);
    // n of a content file name "level_<n>.json" (n from 1, no leading zero), or -1.
    static int LevelOfFileName(const std::string& fileName);
};

} // namespace game
