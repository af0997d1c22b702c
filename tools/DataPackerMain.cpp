// data_packer <content folder> <data folder>: checks the content text and writes the packed data
// folder; prints every problem as "<file>:<line>: <message>" and fails when there is one.
#include <cstdio>
#include <exception>

#include "data/DataPacker.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: data_packer <content folder> <data folder>\n");
        return 2;
    }
    try {
        const auto problems = game::DataPacker::Pack(argv[1], argv[2]);
        for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
        if (!problems.empty()) {
            std::fprintf(stderr, "data_packer: %zu problem(s), nothing packed\n", problems.size());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "data_packer: %s\n", e.what());
        return 1;
    }
    return 0;
}
