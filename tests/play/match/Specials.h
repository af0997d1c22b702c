#pragma once
// Helpers of the specials' board scenarios: the skill hits with the frame on which each landed, counted
// from the act (a frame is 1/60 s; a wait of s seconds takes the first whole frame at or after s).
#include <cmath>
#include <string>
#include <vector>

#include "play/pieces/PieceFixtures.h"
#include "platform/core/Clock.h"
#include "support/BoardHarness.h"

namespace matchtest {

// A fixed board under a roof of holes: no column refills; pieces above emptied cells still fall.
inline std::string Fixed(const std::string& picture, const testsupport::BoardHarness::Sketch& level) {
    return testsupport::BoardHarness::KeysLevel(testsupport::BoardHarness::Roofed(picture), level);
}

// The frame of a wait chain: a wait of s seconds takes ceil(s * 60) frames.
inline int Frames(double seconds) { return int(std::ceil(seconds * 60 - 1e-3)); }

// The hit log from index `from`, each line followed by "@" and its frame counted from t0.
inline std::vector<std::string> TimedHits(const testsupport::BoardHarness& board, double t0, size_t from = 0) {
    std::vector<std::string> out;
    const std::vector<std::string> log = board.HitLog();
    const auto& hits = board.Hits();
    for (size_t i = from; i < hits.size(); ++i)
        out.push_back(log[i] + " @" + std::to_string(int(std::lround((hits[i].time - t0) * 60))));
    return out;
}

// Runs frame by frame until the condition holds (at most `frames` frames); the frame it held on,
// counted from t0, or -1.
template <class F>
int FrameWhen(testsupport::BoardHarness& board, double t0, F condition, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
        if (condition()) return int(std::lround((engine::Clock::Time() - t0) * 60));
        board.game().RunFrames(1);
    }
    return -1;
}

// The text of one cell of the board's picture.
inline std::string Cell(const testsupport::BoardHarness& board, int row, int col) {
    std::vector<std::vector<std::string>> rows(1);
    std::string word;
    for (char ch : board.Picture() + "\n") {
        if (ch == ' ' || ch == '\n') {
            rows.back().push_back(word);
            word.clear();
            if (ch == '\n') rows.emplace_back();
        } else {
            word += ch;
        }
    }
    rows.pop_back();
    return rows.at(rows.size() - 1 - size_t(row)).at(size_t(col));
}

// A two-cell block (anchor, then its right cell) and a blocker that skill hits cannot reach.
inline const std::pair<std::string, std::string> kBlock = {"DataGameObj", "NTM|21|NTM||||100|0|0|0|1|1|1|0|1|||"};
inline const std::pair<std::string, std::string> kWall = piecetest::PieceRow("NK", 20, "0");

} // namespace matchtest
