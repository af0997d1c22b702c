// The board harness's view of the planes: their log and the reservations of their target cells.
#include <algorithm>
#include <cctype>

#include "play/match/SkillManager.h"
#include "support/BoardHarness.h"

namespace testsupport {

std::vector<std::string> BoardHarness::PlaneLog() const {
    std::vector<std::string> out;
    for (const PlaneEvent& e : planes_) {
        if (e.what == "launch") continue;
        const std::string cell = std::to_string(int(e.x)) + "," + std::to_string(int(e.y));
        if (e.what.rfind("hit ", 0) == 0) {
            // A blast's id is the bare game millisecond ("0" is the landing's and the boosters' id).
            const std::string id = e.what.substr(4);
            const bool ms = !id.empty() && id != "0" && std::all_of(id.begin(), id.end(), [](unsigned char ch) { return std::isdigit(ch); });
            out.push_back("hit " + cell + " " + (ms ? "ms" : IdForm(id)));
        } else {
            out.push_back(e.what + " " + cell);
        }
    }
    return out;
}

bool BoardHarness::Reserved(int row, int col) const { return skills().CheckFindX(row, col); }

} // namespace testsupport
